// The battle scene controller: troops by position, rank geometry, the action queue and its
// pacing, and the operations through which scripts stage an action.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/scene/BattleSceneSysShared.h"
#include "host/math/Vector3.h"
#include "host/object/ScriptComponent.h"
#include "host/render/Camera.h"

class BattleRole;
class BattleCamera;
class BattleLoading;
class UIBattleHPWnd;
class UIBattleWnd;
namespace battle::report {
class groundinfo;
}

class BattleSceneSys : public host::ScriptComponent, public BattleSceneSysShared {
  HOST_CLASS(BattleSceneSys, host::ScriptComponent, "BattleSceneSys")

 public:
  using BattleClassPtr = std::shared_ptr<BattleClass>;
  using RolePtr = std::shared_ptr<BattleRole>;
  using ObjectPtr = std::shared_ptr<host::GameObject>;
  using Callback = std::function<void()>;

  // The current scene; set when a battle is entered and never cleared.
  static inline std::weak_ptr<BattleSceneSys> pBattleSceneSys;
  static std::shared_ptr<BattleSceneSys> Current() { return pBattleSceneSys.lock(); }

  ObjectPtr mGameObjectMap;
  ObjectPtr mBiuBiuBiu;
  ObjectPtr mDuangDuangDuang;
  std::weak_ptr<UIBattleWnd> mUIBattleWnd;
  std::shared_ptr<BattleCamera> mBattleCamera;
  std::shared_ptr<BattleLoading> mBattleLoading;
  std::shared_ptr<host::Transform> sSelf;
  std::shared_ptr<host::Transform> sOther;
  int32_t MaxNum = 0;
  std::map<std::string, ObjectPtr> ResourceRole;
  std::map<std::string, ObjectPtr> ResourceEffect;
  float addx = 2;
  float addxx = 2;
  host::Vector3 majorDoorplateOffsetsSelf;
  static inline bool isRePlayer = false;
  bool isInAction = false;
  bool isCamInAckAction = false;
  bool isFirstGoin = false;
  std::map<int32_t, RolePtr> NPCDic;
  std::map<int32_t, std::shared_ptr<UIBattleHPWnd>> PlayerUIList;
  std::map<int32_t, RolePtr> ActionOverDic;
  std::vector<RolePtr> NPCSelfList;
  std::vector<RolePtr> NPCOtherList;
  std::vector<BattleClassPtr> mBattleMainList;
  std::shared_ptr<battle::report::groundinfo> sgroundinfo;
  std::map<int32_t, float> herohp;
  int32_t index = 0;
  int32_t EffectChain = 0;
  Callback DieOverback;
  Callback Sorting;
  bool isRead = true;

  // The camera the rig shows through; null without a rig.
  std::shared_ptr<host::Camera> ScenesCamera() const;
  bool GetIsRePlayer() const { return isRePlayer; }
  RolePtr FindRole(int32_t position) const;

  // Set-up and loading.
  void InitData(const std::shared_ptr<UIBattleWnd>& window,
                const std::shared_ptr<std::vector<uint8_t>>& bytes);
  void DoClear();
  void DoInitData();
  bool BuildStartRole(const std::string& id);
  bool BuildStartEffect(const std::string& id);
  void BuildEndRole(const std::string& id, const ObjectPtr& obj);
  void BuildEndEffect(const std::string& id, const ObjectPtr& obj);
  void BGLoadOver();
  void LoadOver();
  int32_t GetHeroId(int32_t position) const;
  int32_t Getmonster(int32_t position) const;
  static int32_t GetHeroIdByPos(int32_t position);
  static bool TagIsMonster(int32_t tag) { return (tag & 1) == 1; }
  static int32_t TagIsAwake(int32_t tag) { return (tag & 2) == 2 ? 1 : 0; }

  // Opening.
  void OpenBattle();
  void CameraStartMoveOver();

  // Ranks.
  host::Vector3 GetVector3byRanks(int32_t rank) const;
  host::Vector3 GetVector3byNowPos(int32_t position) const;
  void InitPos(int32_t position, host::Vector3 target, Callback callback);
  // Walks every troop to its rank, front first; only the first mover carries the callback.
  void RanksSorting(const Callback& callback);

  // Templates.
  ObjectPtr GetResourceRole(const std::string& id);
  ObjectPtr GetResourceEffect(const std::string& id);
  void AddResourceRole(const std::string& id, ObjectPtr obj) { ResourceRole[id] = std::move(obj); }
  void AddResourceEffect(const std::string& id, ObjectPtr obj) {
    ResourceEffect[id] = std::move(obj);
  }
  ObjectPtr BuildResourceEffect(const std::string& id);
  void RoleAddAnimation(const ObjectPtr& obj, const ObjectPtr& templ);

  // Pacing.
  BattleClassPtr GetMainBattle() const;
  void SetisInAction(bool v) { isInAction = v; }
  void AddNilHitAction();
  void WatchOver();
  bool GetNextAction();
  int32_t GetTlement() const;
  // The last battle's operation and report bytes, and caching it as a report.
  static std::shared_ptr<std::vector<uint8_t>> GetBattleBytes();
  static std::shared_ptr<std::vector<uint8_t>> GetBattleReport();
  static void SaveReport(int64_t reportId);
  void Settlement();
  void ReInitRanksPosition(const std::string& name);
  void SetRanksSorting(const std::string& name);
  // One frame's pacing: plates, the start and the end of an action.
  void Step();

  // Staging.
  void HitAction1(int32_t sign, const std::string& clip);
  void HitAction2(int32_t sign, const std::string& clip, const std::string& clip1, int32_t position,
                  float time);
  void GetHitAll(int32_t sign, const std::string& clip);
  void GetHitOne(int32_t position, int32_t sign, const std::string& clip);
  void Do_Hit();
  void SetBowEffectAll(float time1, float time2, const ObjectPtr& obj, const ObjectPtr& obj1,
                       int32_t sign, const std::string& callback, float Arc, float Arc1, float Spe,
                       float Spe1);
  void DoAddEffect(float delay, int32_t effectId, const ObjectPtr& obj, int32_t sign,
                   int32_t position, int32_t HeroType, int32_t TalentType, int32_t DummyPoint);
  void DoRemoveEffect(float delay, int32_t effectId, int32_t position);
  // Hands each change record to scripts; a null list does nothing.
  void SetMainChange(const ChangeList* list);
  void SetChange6(int32_t key);
  void SetChange7(int32_t key);
  void SetXMLData(int32_t AttackType, int32_t MoveStyle);
  void SetAllAnimAction(const std::string& clip);
  void SetAnimAction(int32_t position, int32_t sign, const std::string& clip, bool turn);
  void SetMoveAction(int32_t position, host::Vector3 point, float time, const std::string& callback,
                     int32_t ease);
  void ChangeHP(int32_t position, int32_t value);
  void ShowSoldierChange(int32_t position, int32_t number, bool dying);
  int32_t GetSoldierNum(int32_t position, int32_t troops);
  void SetMaxNumber(int32_t position, int32_t number);
  void SetXSpacing(int32_t position, float spacing);
  RolePtr GetHitData();
  static float GetMoveTimeFromTo(host::Vector3 a, host::Vector3 b);
  float GetMoveTimeFromToByHitid(host::Vector3 point);
  host::Vector3 BattleGetHitFront();
  host::Vector3 BattleGetHit();
  host::Vector3 BattleGetHitAfter();
  void DoStartAtkExById(const ObjectPtr& obj, int32_t position, bool flag, float time);
  void AddOtherAction(int32_t position) { (void)position; }
  void ShowReport(int32_t sign);
  void CameraMoveformId(int32_t position);
  void CameraMoveformVec(float time, host::Vector3 point, std::function<void()> callback);

  // The camera of the window layer that plates are placed in (the map's 2D camera, set when
  // the battle is built); without one plates take screen points.
  static inline std::weak_ptr<host::Camera> WindowCamera;
  // A world point seen through the battle camera, as a point of the window layer.
  static host::Vector3 WindowPointOver(const std::shared_ptr<host::Camera>& camera,
                                       host::Vector3 world);

  // Text over a troop: the battle window shows it; scenes without a window drop it.
  std::function<void(int32_t position, const std::string& text, float delay)> mShowText;
  void ShowHPChange(int32_t position, int32_t amount);
  void FlyWorld(int32_t position, const std::string& text, float delay);

  static void DeclareFields(host::FieldBuilder<BattleSceneSys>& f);

 protected:
  void Update() override;

 private:
  // The current action, or null after the warning every staging operation gives.
  BattleClassPtr ActionOrWarn() const;
  host::Routine DelayedAddEffect(float delay, int32_t effectId, ObjectPtr obj, int32_t sign,
                                 int32_t position, int32_t HeroType, int32_t TalentType,
                                 int32_t DummyPoint);
  host::Routine DelayedRemoveEffect(float delay, int32_t effectId, int32_t position);
  void PlacePlates();
};

// Log lines of the battle's diagnostic switch.
void BattleLogLine(const std::string& text);
