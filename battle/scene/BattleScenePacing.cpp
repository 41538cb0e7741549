// Pacing of the battle's actions: start, end detection, the death pass, the closing re-rank,
// the next action and the settlement.
#include <algorithm>

#include "battle/InterCmdCtrl.h"
#include "battle/report/wirep.h"
#include "battle/roles/BattleRole.h"
#include "battle/scene/BattleCamera.h"
#include "battle/scene/BattleSceneSys.h"
#include "battle/scene/UIBattleHPWnd.h"
#include "host/object/Transform.h"
#include "host/system/Log.h"
#include "host/tween/TransformTweens.h"
#include "script/LuaComponent.h"

using HostQuarnFramework::Runtime::LuaComponent;

namespace {
// Plays the queue mBattleMainList one action at a time, with MainBattle script calls between the
// phases. Step brings the camera to the front action's attacker, calls DoStartAction, then waits
// until the troops in ActionOverDic are at rest before calling BackAction. Scripts then have the
// death pass in ReInitRanksPosition, the closing re-rank in SetRanksSorting, which drops the
// finished action, and GetNextAction to learn whether the battle is over. The phases share three
// gates: isInAction holds back the next action, while isCamInAckAction and EffectChain hold back
// the end of the current one.
bool AtRest(const BattleRole& r) {
  return !r.ActionHeroIng && !r.ActionSoldierIng && !r.TextSoldierIng && !r.ActionDieIng;
}

// The script function name, or the warning scripts get for a missing one.
BattleSceneSys::Callback ScriptCall(const std::string& name) {
  // The name is captured by value, so the callback can outlive the caller's string. An empty name
  // is noticed when the callback runs, not when it is made.
  return [name] {
    if (name.empty()) {
      host::Log::Warning("Back is null" + name);
      return;
    }
    LuaComponent::CallMethod("MainBattle", name, {});
  };
}
}  // namespace

BattleSceneSys::BattleClassPtr BattleSceneSys::GetMainBattle() const {
  if (mBattleMainList.empty()) {
    BattleLogLine("没有下回合数据");
    return nullptr;
  }
  return mBattleMainList.front();
}

void BattleSceneSys::Step() {
  PlacePlates();
  if (!isInAction && !mBattleMainList.empty()) {
    // Set before any other work, so the following frames do not start the same action again while
    // the camera travels.
    isInAction = true;
    bool travelling = false;
    auto action = mBattleMainList.front();
    if (auto role = FindRole(action->atkid)) {
      isCamInAckAction = true;
      BattleLogLine("镜头准备移动至出手方");
      const host::Vector3 at = role->TransformPtr()->GetPosition();
      const host::Vector3 rig =
          mBattleCamera ? mBattleCamera->TransformPtr()->GetPosition() : host::Vector3();
      // Distances up to 1 count as already there. With the rig at (0,0,0) and the attacker at
      // (3,4,0) the distance is 5, so the camera travels for 0.3 seconds and DoStartAction waits
      // for its arrival.
      if (mBattleCamera && (at - rig).Magnitude() > 1) {
        BattleLogLine("镜头开始移动,");
        travelling = true;
        std::weak_ptr<BattleSceneSys> weak = SharedAs<BattleSceneSys>();
        mBattleCamera->CameraMoveformVec(0.3f, at, [weak] {
          auto self = weak.lock();
          // An arrival is dropped once the scene is gone or the flag has been cleared, so it
          // cannot start an action nobody waits for.
          if (!self || host::Object::IsNull(self) || !self->isCamInAckAction) return;
          BattleLogLine("镜头移动至攻击者,进入战斗阶段");
          LuaComponent::CallMethod("MainBattle", "DoStartAction", {});
          self->isCamInAckAction = false;
        });
      } else {
        BattleLogLine("镜头就在原地");
      }
    }
    // Covers a missing attacker, a missing camera and a camera that is already close: no arrival
    // callback will come, so the action starts in this frame.
    if (!travelling) {
      LuaComponent::CallMethod("MainBattle", "DoStartAction", {});
      isCamInAckAction = false;
    }
  }
  if (!ActionOverDic.empty() && EffectChain <= 0 && !isCamInAckAction) {
    // A destroyed troop counts as at rest; otherwise its frozen flags would keep the action open.
    const bool rest = std::all_of(ActionOverDic.begin(), ActionOverDic.end(), [](const auto& kv) {
      return host::Object::IsNull(kv.second) || AtRest(*kv.second);
    });
    if (rest) {
      BattleLogLine(
          "--------------------<color=#FF0000>--本轮观察者动作完毕--</color>-----------------");
      // Emptied before the script call, so BackAction is called once per round of watchers and
      // entries added during that call survive.
      ActionOverDic.clear();
      LuaComponent::CallMethod("MainBattle", "BackAction", {});
    }
  }
}

void BattleSceneSys::AddNilHitAction() {
  auto action = GetMainBattle();
  if (!action) return;
  // Without watchers Step would never see a filled ActionOverDic and so never call BackAction; the
  // script goes straight to DieAction instead.
  if (action->watchid.empty()) {
    BattleLogLine("当前没有查询者");
    ActionOverDic.clear();
    LuaComponent::CallMethod("MainBattle", "DieAction", {});
    return;
  }
  for (const auto& [position, flag] : action->watchid) {
    if (auto role = FindRole(position)) {
      BattleLogLine("添加行动中的队伍" + std::to_string(position));
      ActionOverDic[position] = role;
    } else {
      host::Log::Warning("不能存在的队伍" + std::to_string(position));
    }
  }
}

// Clears the hero and soldier flags of the watched troops. TextSoldierIng and ActionDieIng stay as
// they are, so Step still waits for those two.
void BattleSceneSys::WatchOver() {
  auto action = GetMainBattle();
  if (!action) return;
  for (const auto& [position, flag] : action->watchid) {
    if (auto role = FindRole(position)) {
      role->ActionHeroIng = false;
      role->ActionSoldierIng = false;
    }
  }
}

// True means the battle has no further action. A replay judges by what is left in the queue, while
// a live battle asks InterCmdCtrl and hands it the queue.
bool BattleSceneSys::GetNextAction() {
  if (isRePlayer) {
    BattleLogLine(mBattleMainList.empty() ? "是录像,且回合结束" : "是录像,进入下个回合");
    return mBattleMainList.empty();
  }
  if (InterCmdCtrl::mGetNextAction(mBattleMainList)) return false;
  BattleLogLine("战斗结束！ dll 没有下回合数据");
  return true;
}

// Gives 2 when no result record exists, whereas Settlement makes no script call at all in that
// case.
int32_t BattleSceneSys::GetTlement() const {
  auto over = InterCmdCtrl::mBattleOverDate;
  return over ? over->result : 2;
}

std::shared_ptr<std::vector<uint8_t>> BattleSceneSys::GetBattleBytes() {
  return InterCmdCtrl::pBattleBytes.Data();
}

std::shared_ptr<std::vector<uint8_t>> BattleSceneSys::GetBattleReport() {
  return InterCmdCtrl::pBattleReport.Data();
}

void BattleSceneSys::SaveReport(int64_t reportId) {
  InterCmdCtrl::SaveReport(reportId);
}

void BattleSceneSys::Settlement() {
  auto over = InterCmdCtrl::mBattleOverDate;
  if (!over) return;
  const int32_t result = over->result;
  BattleLogLine("战斗结算#############" + std::to_string(result));
  LuaComponent::CallMethod("MainBattle", "Settlement", {result, isRePlayer});
}

void BattleSceneSys::ReInitRanksPosition(const std::string& name) {
  // Stored before the troops are examined, because each path below ends by running DieOverback.
  DieOverback = ScriptCall(name);
  // The dead are gathered first and removed afterwards, since erasing from the lists inside
  // collect would invalidate its loop.
  std::vector<int32_t> dead;
  auto collect = [&](const std::vector<RolePtr>& list, const char* text) {
    for (const auto& r : list) {
      if (host::Object::IsNull(r) || r->Hp > 0) continue;
      BattleLogLine(text + std::to_string(r->Playerid));
      dead.push_back(r->Playerid);
      auto plate = PlayerUIList.find(r->Playerid);
      if (plate != PlayerUIList.end() && !host::Object::IsNull(plate->second))
        plate->second->Die();
      else
        host::Log::Error("有人死于非命: id = " + std::to_string(r->Playerid));
    }
  };
  collect(NPCSelfList, "己方队伍死亡");
  collect(NPCOtherList, "敌方队伍死亡");
  if (dead.empty()) {
    BattleLogLine("没有死亡,前中后排无更新,进入结束回合");
    if (DieOverback) DieOverback();
    return;
  }
  // Set with the first rise, so a pass with several deaths attaches a single continuation and the
  // script is called back once.
  bool given = false;
  for (int32_t position : dead) {
    auto& list = position < 3 ? NPCSelfList : NPCOtherList;
    for (size_t i = list.size(); i-- > 0;) {
      if (!list[i] || list[i]->Playerid != position) continue;
      auto role = list[i];
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      auto tr = role->GetTransform();
      auto rise = host::DOMove(tr, tr->GetPosition() + host::Vector3(0, 3, 0), 0.01f);
      rise->SetEase(host::Ease::Linear);
      if (!given) {
        given = true;
        BattleLogLine("死亡动画播放完成,进入整理队伍阶段");
        std::weak_ptr<BattleSceneSys> weakScene = SharedAs<BattleSceneSys>();
        std::weak_ptr<host::GameObject> weakObj = role->GetGameObject();
        // Shared by both copies of finish: completion and kill can each fire for the same tween,
        // and only the first may continue the pass.
        auto once = std::make_shared<bool>(false);
        auto finish = [weakScene, weakObj, once] {
          if (*once) return;
          *once = true;
          if (auto o = weakObj.lock(); o && !host::Object::IsNull(o)) host::Object::Destroy(o);
          auto self = weakScene.lock();
          if (self && !host::Object::IsNull(self) && self->DieOverback) self->DieOverback();
        };
        // A troop destroyed before its rise ends still hands the pass on.
        rise->OnComplete(finish).OnKill(finish);
      }
      break;
    }
    NPCDic.erase(position);
  }
  // No rise was started, so no tween will run the continuation and it has to be called here.
  if (!given) {
    BattleLogLine("有人死亡,但没有位置更新,进入结束回合");
    if (DieOverback) DieOverback();
  }
}

void BattleSceneSys::SetRanksSorting(const std::string& name) {
  std::weak_ptr<BattleSceneSys> weak = SharedAs<BattleSceneSys>();
  Sorting = [weak, name] {
    auto self = weak.lock();
    if (!self || host::Object::IsNull(self)) return;
    // The finished action leaves the queue before the name is checked, so it goes even without a
    // script to call. The script receives true if that was the last one: a queue of 1 becomes 0
    // and passes true, a queue of 2 passes false.
    if (!self->mBattleMainList.empty()) self->mBattleMainList.erase(self->mBattleMainList.begin());
    if (name.empty()) {
      host::Log::Warning("Back is null" + name);
      return;
    }
    LuaComponent::CallMethod("MainBattle", name, {self->mBattleMainList.empty()});
    BattleLogLine("整理完毕，剩余战斗队列 = " + std::to_string(self->mBattleMainList.size()));
  };
  RanksSorting(Sorting);
}
