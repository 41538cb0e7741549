// The process-wide battle driver: runs the simulator, turns its events into queued actions in the
// viewer's positions, keeps the last battle's results and caches replayed reports.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/report/wirep.h"
#include "battle/scene/BattleSceneSysShared.h"
#include "host/lua/Any.h"
#include "host/lua/Containers.h"
#include "host/object/ScriptComponent.h"

class InterCmdCtrl : public host::ScriptComponent {
  HOST_CLASS(InterCmdCtrl, host::ScriptComponent, "InterCmdCtrl")

 public:
  using BattleClass = BattleSceneSysShared::BattleClass;
  using ActionList = std::vector<std::shared_ptr<BattleClass>>;
  using Bytes = host::lua::Bytes;

  enum class ChangeType : int32_t {
    CHANGE_SKILL = 1,
    CHANGE_BUFF = 2,
    CHANGE_ATTACH = 3,
    CHANGE_ATTACHDELAY = 4,
    CHANGE_ATTACHREAL = 5,
    CHANGE_DETACH = 6,
    CHANGE_DETACHREPLACE = 7,
    CHANGE_ATTACHFAIL = 8,
    CHANGE_BUFFFAIL = 11,
  };
  enum class HeroTag : int32_t { TAG_ISMONSTER = 1, TAG_ISAWAKE = 2 };

  // A change that scripts record by identifier.
  class BattleChange {
   public:
    int32_t mAtkid = 0;
    int32_t mSkill = 0;
    std::shared_ptr<battle::report::change> mChange;
  };
  using ChangeDic = std::map<int32_t, std::shared_ptr<BattleChange>>;
  using ExtraMap = std::map<int32_t, int32_t>;
  using HeroHpMap = std::map<int32_t, float>;

  // One cached report.
  class BattleAllReportData {
   public:
    int64_t Reportid = 0;
    std::shared_ptr<battle::report::groundinfo> mReportGroundinfo =
        std::make_shared<battle::report::groundinfo>();
    ActionList mReportSaveList;
    ChangeDic mReportChangeDic;
    std::shared_ptr<battle::report::over> mReportOverDate =
        std::make_shared<battle::report::over>();
    std::shared_ptr<ExtraMap> mReportExtraDate = std::make_shared<ExtraMap>();
  };

  static inline bool IsAtk = true;
  static inline std::map<int64_t, std::shared_ptr<BattleAllReportData>> pBattleAllReportDataDic;
  static inline std::shared_ptr<battle::report::groundinfo> mBattleSaveGroundinfo =
      std::make_shared<battle::report::groundinfo>();
  static inline ActionList mBattleSaveList;
  static inline ChangeDic mBattleChangeDic;
  // Null after a battle that ended abnormally, so no earlier result is presented as its own.
  static inline std::shared_ptr<battle::report::over> mBattleOverDate =
      std::make_shared<battle::report::over>();
  // Set by a refused start, a corrupt or stray event or a runaway battle, until the next
  // battle starts or ends: its settlement still reaches the scripts, with kAbnormalResult.
  static inline bool mAbnormalEnd = false;
  static constexpr int32_t kAbnormalResult = 2;
  static inline std::shared_ptr<ExtraMap> mBattleExtraDate = std::make_shared<ExtraMap>();
  static inline Bytes pBattleBytes;
  static inline Bytes pBattleReport;
  static inline int32_t saveindex = 0;
  static inline std::map<int32_t, std::shared_ptr<battle::report::heroinfo>> pSelfSkillDic;
  static inline int32_t sChangeDataElem = 0;

  // The calls into scripts, by module and function; CallMethod of the script host unless a test
  // puts a recorder in its place.
  using ScriptArgs = std::vector<host::lua::Any>;
  using ScriptCaller =
      std::function<void(const std::string&, const std::string&, const ScriptArgs&)>;
  static ScriptCaller& CallScript();

  // A simulator that never ends must not hang the main thread: steps per battle are capped.
  static inline int64_t MaxStepsPerBattle = 1000000;

  static std::shared_ptr<battle::report::groundinfo> mGetGroundinfo(const Bytes& groundinfo,
                                                                    bool isRepalyer);
  static std::shared_ptr<battle::report::attack> mGetNextAction(ActionList& list);
  static bool mSetskill(int32_t id);
  static bool mSetmanual(int32_t sign);
  static void mClear();
  static Bytes GetBattleByReport();
  static Bytes GetBattleBytes();
  static std::shared_ptr<BattleChange> GetChangeById(int32_t id);
  static int32_t GetHidByPosid(int32_t pos);
  static int32_t GetHeroTagIsMonsterOrIsAwake(int32_t tag, int32_t herotag);
  static int32_t Getmonster(int32_t pos, const std::shared_ptr<battle::report::groundinfo>& sinfo);
  static std::shared_ptr<battle::report::heroinfo> GetGroundinfoOneData(
      int32_t pos, const std::shared_ptr<battle::report::groundinfo>& sinfo);
  static std::shared_ptr<BattleChange> NewBattleChange(
      int32_t atk, int32_t skill, std::shared_ptr<battle::report::change> mChange);
  static std::shared_ptr<BattleChange> ChangeBattleChange(
      const std::shared_ptr<BattleChange>& sBattleChange, int32_t atk, int32_t skill,
      std::shared_ptr<battle::report::change> mChange);
  static void Newlistchange(std::map<int32_t, BattleSceneSysShared::ChangeList>& list, int32_t key);
  void JumpBattle();

  // Report replay, cache and text account.
  static void SaveReport(int64_t id);
  static void ShowReportGroundinfo(const Bytes& bytes, int64_t id);
  static void ShowReportNextAction(ActionList& list, int64_t id);
  static void GetInterCmdText(const std::shared_ptr<battle::report::groundinfo>& groundinfo,
                              const ActionList& list, const ChangeDic& changeDic);
  static void DoTextChange(const std::shared_ptr<BattleClass>& action,
                           const std::vector<std::shared_ptr<battle::report::change>>& changes,
                           const ChangeDic& changeDic, std::map<int32_t, float>& herohp,
                           const std::string& module, bool iserror);
  static void DoTextChangeError(const std::shared_ptr<BattleClass>& action,
                                const std::string& module);
  // Makes the driver's state that of a cached report.
  static void RestoreReport(const BattleAllReportData& data);

  // The running battle's handle (0: none), for the scene and tests.
  static intptr_t Handle() { return g; }

 private:
  friend class InterCmdCtrlReplay;
  static void DoNextAction(const std::shared_ptr<battle::report::attack>& attack, ActionList& list);
  static void DoNextActionSing(const std::shared_ptr<battle::report::sing>& sing, ActionList& list);
  static void TakeGroundinfo(const ::revent& ev, std::shared_ptr<battle::report::groundinfo>& out);
  static void BattleEnd(const ::revent& ev);
  static void AbnormalEnd();
  static bool Step(::revent& ev);
  static Bytes CopyOut(int32_t (*fill)(intptr_t, ::revent*));

  static inline intptr_t g = 0;
  static inline int64_t s_steps = 0;
};

HOST_LUA_CLASS(InterCmdCtrl::BattleChange, "InterCmdCtrl.BattleChange", void)
HOST_LUA_CLASS(InterCmdCtrl::BattleAllReportData, "InterCmdCtrl.BattleAllReportData", void)
