// Report replay into the driver's state, the report cache and the text account of a battle.
#include <cmath>

#include "battle/InterCmdCtrl.h"
#include "battle/InterCmdCtrlLog.h"
#include "battle/bdll.h"
#include "host/system/Log.h"

using host::lua::Any;

namespace {

// The driver's maps live in static members; scripts get them as objects without owning them.
template <class T>
Any Borrowed(T& value) {
  // The aliasing constructor with an empty owner gives a non-null pointer that never deletes its
  // target. The value must therefore outlive every use scripts make of the object.
  return Any::FromObject(std::shared_ptr<T>(std::shared_ptr<void>{}, &value));
}

}  // namespace

// Replay steps shared by the start and the run to the end.
class InterCmdCtrlReplay {
 public:
  // True only when a result event was reached and End has run; no open battle, a corrupt event or
  // steps that run out give false.
  static bool RunToEnd(InterCmdCtrl::ActionList& list, int64_t id);
  // Needs the battle still open, since it steps through the closing events and copies the report
  // bytes, and it closes the battle when done.
  static void End(const ::revent& over, int64_t id);
};

// The list and the dictionary are copied, so clearing the driver's own for the next battle leaves
// the cache intact. Their elements, the set-up, the result and the extras are shared pointers, so
// edits inside those objects show in both. An entry with the same identifier is replaced.
void InterCmdCtrl::SaveReport(int64_t id) {
  auto data = std::make_shared<BattleAllReportData>();
  data->Reportid = id;
  data->mReportGroundinfo = mBattleSaveGroundinfo;
  data->mReportSaveList = mBattleSaveList;
  data->mReportChangeDic = mBattleChangeDic;
  data->mReportOverDate = mBattleOverDate;
  data->mReportExtraDate = mBattleExtraDate;
  pBattleAllReportDataDic[id] = data;
}

// Covers just what SaveReport stores: saveindex, the skill table and the raw report bytes keep
// their current values.
void InterCmdCtrl::RestoreReport(const BattleAllReportData& data) {
  mBattleSaveGroundinfo = data.mReportGroundinfo;
  mBattleSaveList = data.mReportSaveList;
  mBattleChangeDic = data.mReportChangeDic;
  mBattleOverDate = data.mReportOverDate;
  mBattleExtraDate = data.mReportExtraDate;
}

// Rewinds the report and takes its set-up even when it is cached, which also rebuilds
// pSelfSkillDic for the viewer. A cached report then replaces the driver's records; otherwise the
// replay runs to its result within this call, and End caches it.
void InterCmdCtrl::ShowReportGroundinfo(const Bytes& bytes, int64_t id) {
  if (g != 0) mClear();
  g = battle::bdll::rewind(bytes);
  if (g == 0) {
    battlelog::Warning("Error");
    AbnormalEnd();
    return;
  }
  mBattleSaveList.clear();
  mBattleChangeDic.clear();
  saveindex = 0;
  s_steps = 0;
  ::revent ev{};
  bool stepped = Step(ev);
  if (ev.type != 1) {
    // The log line starts with 0 when the step succeeded and 1 when it did not.
    host::Log::Error(std::to_string(stepped ? 0 : 1) +
                     "step.type Error = " + std::to_string(ev.type));
    AbnormalEnd();
    return;
  }
  std::shared_ptr<battle::report::groundinfo> setUp;
  TakeGroundinfo(ev, setUp);
  if (!setUp) {
    AbnormalEnd();
    mClear();
    return;
  }
  auto hit = pBattleAllReportDataDic.find(id);
  // A null entry counts as a miss and is replayed.
  if (hit != pBattleAllReportDataDic.end() && hit->second) {
    RestoreReport(*hit->second);
    battlelog::Info("已存在的战报id = " + std::to_string(id));
    // The cached state is complete: the rewound battle is not stepped, so it is not kept open.
    mClear();
    return;
  }
  // Holds the place with an empty report during the run; SaveReport replaces it once End is
  // reached.
  pBattleAllReportDataDic[id] = std::make_shared<BattleAllReportData>();
  // Only a working queue: the actions outlive it through mBattleSaveList.
  ActionList list;
  if (!InterCmdCtrlReplay::RunToEnd(list, id)) {
    // A replay that never reached its result must not be served later as an empty report.
    pBattleAllReportDataDic.erase(id);
    AbnormalEnd();
    if (g != 0) mClear();
  }
}

// Runs all the way to the result in one call, not to a single action. With no battle open it warns
// and leaves the list as it was.
void InterCmdCtrl::ShowReportNextAction(ActionList& list, int64_t id) {
  InterCmdCtrlReplay::RunToEnd(list, id);
}

bool InterCmdCtrlReplay::RunToEnd(InterCmdCtrl::ActionList& list, int64_t id) {
  if (InterCmdCtrl::g == 0) {
    battlelog::Warning("战斗已结束");
    return false;
  }
  bool more = true;
  while (more) {
    ::revent ev{};
    // The answer is acted on only after the switch, so an event that arrives with the last step is
    // still handled. A step refused by the cap has type 0, is logged below and ends the loop.
    more = InterCmdCtrl::Step(ev);
    battlelog::Warning("￥￥￥￥￥￥￥￥￥￥  回合+1  type = " + std::to_string(ev.type));
    auto corrupt = [&] {
      host::Log::Error("corrupt replay event of type " + std::to_string(ev.type) + ", " +
                       std::to_string(ev.size) + " bytes");
      return false;
    };
    switch (ev.type) {
      case 2: {
        auto a = std::make_shared<battle::report::attack>();
        if (a->_parse(ev.ptr, ev.size) < 0) return corrupt();
        if (!InterCmdCtrl::IsAtk) battlelog::Mirror(*a);
        InterCmdCtrl::DoNextAction(a, list);
        break;
      }
      case 7: {
        auto s = std::make_shared<battle::report::sing>();
        if (s->_parse(ev.ptr, ev.size) < 0) return corrupt();
        if (!InterCmdCtrl::IsAtk) s->atk = battlelog::MirrorSlot(s->atk);
        InterCmdCtrl::DoNextActionSing(s, list);
        break;
      }
      case 8: {
        battle::report::roundopen r;
        if (r._parse(ev.ptr, ev.size) < 0) return corrupt();
        // Set before the round's attacks arrive, because DoNextAction copies it into each action.
        InterCmdCtrl::saveindex = r.round;
        battlelog::Warning("￥-------------  回合+1  round = " + std::to_string(r.round));
        break;
      }
      // Skipped without a script call, whereas the live loop tells UIBattleWnd about it.
      case 5:
        break;
      case 3:
        End(ev, id);
        return true;
      // An unknown event is logged and passed over here, while the live loop ends the battle on
      // it.
      default:
        host::Log::Warning("step.type Error = " + std::to_string(ev.type));
        break;
    }
  }
  return false;
}

void InterCmdCtrlReplay::End(const ::revent& overEvent, int64_t id) {
  // A new map leaves the one shared with an earlier cached report unchanged.
  InterCmdCtrl::mBattleExtraDate = std::make_shared<InterCmdCtrl::ExtraMap>();
  // Sent once before the loop, so items from several award events add up, and scripts get the
  // clear even if no award follows.
  InterCmdCtrl::CallScript()("UIBattleWnd", "ClearNowBattleAward", {});
  // Runs until a step reports the end, and handles the event of that last step too. The cap in
  // Step bounds it.
  for (bool more = true; more;) {
    ::revent tail{};
    more = InterCmdCtrl::Step(tail);
    if (tail.type == 10) {
      battle::report::award aw;
      if (aw._parse(tail.ptr, tail.size) >= 0 && aw.list)
        for (auto& item : *aw.list)
          if (item)
            InterCmdCtrl::CallScript()("UIBattleWnd", "AddNowBattleAward",
                                       {item->id, item->count, !aw.atk});
    } else if (tail.type == 9) {
      battle::report::extra ex;
      if (ex._parse(tail.ptr, tail.size) >= 0)
        (*InterCmdCtrl::mBattleExtraDate)[ex.type] = ex.value;
    }
  }
  auto o = std::make_shared<battle::report::over>();
  if (o->_parse(overEvent.ptr, overEvent.size) < 0) {
    host::Log::Error("corrupt replay result event of " + std::to_string(overEvent.size) + " bytes");
    o = nullptr;
  } else if (!InterCmdCtrl::IsAtk) {
    battlelog::Mirror(*o);
  }
  InterCmdCtrl::mBattleOverDate = o;
  InterCmdCtrl::pBattleReport = InterCmdCtrl::CopyOut(&battle::bdll::report);
  InterCmdCtrl::pBattleBytes = InterCmdCtrl::CopyOut(&battle::bdll::operation);
  // Comes after the result and the extras are set, because it caches whatever the driver holds at
  // this moment.
  InterCmdCtrl::SaveReport(id);
  InterCmdCtrl::mClear();
}

// Sends scripts a whole battle as text in a fixed order: clear, extras, then the actions under
// their round headings, and finally show and run.
void InterCmdCtrl::GetInterCmdText(const std::shared_ptr<battle::report::groundinfo>& groundinfo,
                                   const ActionList& list, const ChangeDic& changeDic) {
  // A new map of starting troops by position, so the set-up keeps its own numbers. The same map
  // goes with each action, so what scripts change in it carries over to the next.
  auto troops = std::make_shared<std::map<int32_t, float>>();
  if (groundinfo) {
    for (auto* side : {&groundinfo->atk, &groundinfo->def})
      if (*side)
        for (auto& h : **side)
          if (h) (*troops)[h->pos] = h->troops;
  }
  CallScript()("UIReportWnd", "BattleTextClear", {});
  // Scripts may have set the record to nil.
  if (mBattleExtraDate)
    for (auto [key, value] : *mBattleExtraDate)
      CallScript()("UIReportWnd", "BattleTextStart", {key, value});
  // Starts below the usual round numbers so that the first action opens a heading. Actions with
  // saveindex 1, 1, 2 give two headings, before the first and the third.
  int32_t previous = -1;
  // Lent, not copied, so changeDic has to stay alive as long as scripts use it.
  auto changes = Borrowed(const_cast<ChangeDic&>(changeDic));
  auto troopsArg = Any::FromObject(troops);
  for (auto& action : list) {
    if (!action) continue;
    if (action->saveindex != previous) {
      battlelog::Info("叮叮叮叮叮  回合数 + 1 当前回合 = " + std::to_string(action->saveindex));
      CallScript()("UIReportWnd", "BattleTextAddUp", {action->saveindex});
      previous = action->saveindex;
    }
    CallScript()("MainBattle", "ReadSaveClass",
                 {Any::FromObject(action), action->saveindex, changes, troopsArg});
  }
  CallScript()("UIReportWnd", "BattleTextShow", {});
  CallScript()("UIReportWnd", "DoText", {});
}

// Passes each change to DoNewChange, then follows troop numbers in herohp, which must hold the
// values from before these changes. Hero identifiers come from the driver's saved set-up, so that
// has to belong to the same battle.
void InterCmdCtrl::DoTextChange(const std::shared_ptr<BattleClass>& action,
                                const std::vector<std::shared_ptr<battle::report::change>>& changes,
                                const ChangeDic& changeDic, std::map<int32_t, float>& herohp,
                                const std::string& module, bool) {
  auto actionArg = Any::FromObject(action);
  auto dicArg = Borrowed(const_cast<ChangeDic&>(changeDic));
  for (auto& c : changes) {
    if (!c) continue;
    CallScript()("UIBattleWnd", "DoNewChange", {actionArg, Any::FromObject(c), dicArg, module});
    // Only these types under id 114 update herohp or produce a troop line.
    bool troopsChange =
        c->id == 114 && (c->type == 1 || c->type == 2 || c->type == 9 || c->type == 12);
    auto it = herohp.find(c->hero);
    // A hero missing from the map gets no troop line and is not added.
    if (!troopsChange || it == herohp.end()) continue;
    int32_t hid = GetHidByPosid(c->hero);
    // An exact comparison, so a change within the same whole number is still reported, with a
    // difference of 0.
    if (it->second != c->value) {
      float old = it->second;
      // Stored at once, so the next change to this hero is measured from the new value.
      it->second = c->value;
      // Both ends are rounded down first, so the difference fits whole troop counts: 100.6 to 99.2
      // gives 99 - 100 = -1.
      float diff = std::floor(c->value) - std::floor(old);
      // An unchanged value takes one of the branches below instead, where type 12 has its own
      // script call and the other types also log a warning.
      CallScript()(module, "BattleTextHPChange", {c->hero, hid, c->value, diff, sChangeDataElem});
    } else if (c->type == 12) {
      CallScript()(module, "BattleTextHPChangeShowErrorNoChange", {c->hero, hid});
    } else {
      CallScript()(module, "BattleTextHPChangeShowError",
                   {c->hero, hid, c->value, 0.0, sChangeDataElem});
      battlelog::Warning(
          std::to_string(action ? action->saveindex : 0) + "本次血量变化前和变化后一致 elem = " +
          std::to_string(c->elem) + "  hero = " + std::to_string(c->hero) +
          "  phase = " + std::to_string(c->phase) + "  id = " + std::to_string(c->id) +
          "  value = " + std::to_string(c->value) + "  type = " + std::to_string(c->type));
    }
  }
}

void InterCmdCtrl::DoTextChangeError(const std::shared_ptr<BattleClass>& action,
                                     const std::string& module) {
  // Reports only a skill that hit nobody: a missing action, one with hits, skill 0 and a sing are
  // passed over. The null test has to come first.
  if (!action || !action->hitid.empty() || action->skill == 0 || action->IsSing != 0) return;
  CallScript()(module, "BattleTextElementErrorEnd",
               {GetHidByPosid(action->atkid), action->atkid, action->skill});
}
