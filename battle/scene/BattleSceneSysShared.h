// The battle scene's members that every battle class reads: the queued action record and the log
// switches.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "host/lua/TypeInfo.h"

namespace battle::report {
class change;
}

// BattleSceneSys derives from this, so these read as BattleSceneSys::BattleClass and
// BattleSceneSys::BattleLog wherever the scene class itself is not needed.
class BattleSceneSysShared {
 public:
  using ChangePtr = std::shared_ptr<battle::report::change>;
  using ChangeList = std::vector<ChangePtr>;

  // One queued battle action. The driver's queue and its saved list hold the same objects, so
  // what scripts write into one is seen again on replay.
  class BattleClass {
   public:
    int atkid = 0;
    int saveindex = 0;
    std::vector<int> hitid;
    std::map<int, bool> watchid;
    int skill = 0;
    int IsSing = 0;
    int rankstypes = 0;
    ChangeList ChangeListDBuffFirst;
    ChangeList ChangeListDBuffFirsts;
    ChangeList ChangeList2;
    ChangeList ChangeList3;
    ChangeList ChangeList4;
    ChangeList ChangeList5;
    std::map<int, ChangeList> ChangeList6;
    std::map<int, ChangeList> ChangeList7;
    ChangeList ChangeList7List;
  };

  static inline bool BattleLog = false;
  static inline bool BattleLog1 = true;
};

// UIBattleWnd derives from this for the battle speed, which outlives any one battle.
class UIBattleWndShared {
 public:
  static inline float NowSpeed = 0.0f;
  // The factor waits are scaled by, so they shrink at higher speeds; 0 while no speed is set.
  static float GetNowSpeedFloat();
};

HOST_LUA_CLASS(BattleSceneSysShared::BattleClass, "BattleSceneSys.BattleClass", void)
