// The live battle: start, stepping to the next action, the end of the battle, and the lookups by
// position, hero tags and the change records scripts keep.
#include "battle/InterCmdCtrl.h"

#include <cstring>

#include "battle/InterCmdCtrlLog.h"
#include "battle/bdll.h"
#include "host/system/Log.h"
#include "script/LuaComponent.h"

using battle::report::attack;
using battle::report::groundinfo;
using battle::report::heroinfo;

namespace battlelog {

// Drives one battle at a time through the static handle g, where 0 means that none is open.
// mGetGroundinfo opens a battle and takes its set-up event; mGetNextAction is then called until it
// returns null, and each non-null answer has queued one action and stored it in mBattleSaveList. A
// result event goes to BattleEnd, which gathers the closing data and stops the simulator, while
// failures go through AbnormalEnd. Positions in parsed events are mirrored when IsAtk is false, so
// saved state and scripts see the viewer's side.
void Info(const std::string& text) {
  if (BattleSceneSysShared::BattleLog) host::Log::Info(text);
}
void Warning(const std::string& text) {
  if (BattleSceneSysShared::BattleLog) host::Log::Warning(text);
}

// Sides and positions have to change together: a hero of def at 4 lands in atk at 5 - 4 = 1. That
// keeps atk at 0 to 2 and def at 3 to 5, the split the position lookups rely on.
void Mirror(groundinfo& g) {
  std::swap(g.atk, g.def);
  for (auto* side : {&g.atk, &g.def}) {
    if (!*side) continue;
    for (auto& h : **side)
      if (h) h->pos = battlelog::MirrorSlot(h->pos);
  }
}

// The attacker and the hero of each change are turned together, or a change would point at the
// opposite side.
void Mirror(attack& a) {
  a.atk = battlelog::MirrorSlot(a.atk);
  if (!a.changes) return;
  for (auto& c : *a.changes)
    if (c) c->hero = battlelog::MirrorSlot(c->hero);
}

void Mirror(battle::report::over& o) {
  if (!o.statistics) return;
  for (auto& s : *o.statistics)
    if (s) s->id = battlelog::MirrorSlot(s->id);
}

}  // namespace battlelog

InterCmdCtrl::ScriptCaller& InterCmdCtrl::CallScript() {
  // Built on the first call and handed out by reference, so assigning to CallScript() redirects
  // the later script calls made through it.
  static ScriptCaller caller = [](const std::string& module, const std::string& func,
                                  const ScriptArgs& args) {
    HostQuarnFramework::Runtime::LuaComponent::CallMethod(module, func, args);
  };
  return caller;
}

// The event is zeroed first, so a step refused by the cap leaves type 0, which callers handle as
// unexpected. With a cap of 1000000, call 1000001 since the start is the first one refused.
bool InterCmdCtrl::Step(::revent& ev) {
  ev = ::revent{};
  if (++s_steps > MaxStepsPerBattle) {
    host::Log::Error("battle did not end within " + std::to_string(MaxStepsPerBattle) + " steps");
    return false;
  }
  return battle::bdll::step(g, &ev) == 0;
}

// Leaves g alone: the battle stays open until mClear or the next start stops it.
void InterCmdCtrl::AbnormalEnd() {
  mBattleOverDate = nullptr;
  mAbnormalEnd = true;
}

// On a parse failure neither `out` nor the saved set-up is touched, so callers pass a null pointer
// and test it afterwards.
void InterCmdCtrl::TakeGroundinfo(const ::revent& ev, std::shared_ptr<groundinfo>& out) {
  auto g = std::make_shared<groundinfo>();
  if (g->_parse(ev.ptr, ev.size) < 0) {
    host::Log::Error("corrupt battle set-up event of " + std::to_string(ev.size) + " bytes");
    return;
  }
  // Has to precede the skill table: only after mirroring is atk the viewer's side and h->pos a
  // viewer's position.
  if (!IsAtk) battlelog::Mirror(*g);
  mBattleSaveGroundinfo = g;
  pSelfSkillDic.clear();
  if (g->atk) {
    for (auto& h : *g->atk) {
      if (!h || h->master <= 0) continue;
      pSelfSkillDic[h->pos] = h;
      battlelog::Info(std::to_string(h->pos) + "添加指挥官技能" + std::to_string(h->master));
    }
  }
  out = g;
}

std::shared_ptr<groundinfo> InterCmdCtrl::mGetGroundinfo(const Bytes& bytes, bool) {
  // A battle left open by a failed start or a stray event is stopped, not leaked.
  if (g != 0) mClear();
  g = battle::bdll::start(bytes);
  if (g == 0) {
    battlelog::Warning("Error");
    AbnormalEnd();
    return nullptr;
  }
  host::Log::Info("清除数据,重新获取获取Groundinfo");
  // Reached only once the simulator has accepted the start, so a refused start keeps the previous
  // battle's records.
  mBattleSaveList.clear();
  mBattleChangeDic.clear();
  saveindex = 0;
  s_steps = 0;
  ::revent ev{};
  Step(ev);
  // The first event must be the set-up; a step that fills nothing leaves type 0 and is caught here
  // as well.
  if (ev.type != 1) {
    host::Log::Error("step.type Error = " + std::to_string(ev.type));
    AbnormalEnd();
    return nullptr;
  }
  std::shared_ptr<groundinfo> result;
  TakeGroundinfo(ev, result);
  if (result)
    mAbnormalEnd = false;
  else
    AbnormalEnd();
  return result;
}

// Loops past events that yield no action and returns at the first attack, sing or end. Null covers
// both a normal end and a failure; mAbnormalEnd tells them apart.
std::shared_ptr<attack> InterCmdCtrl::mGetNextAction(ActionList& list) {
  for (;;) {
    if (g == 0) {
      battlelog::Warning("战斗已结束");
      return nullptr;
    }
    ::revent ev{};
    // Only the step cap ends the battle here. A nonzero simulator code alone does not, and the
    // event that came with it is still handled below.
    if (!Step(ev) && s_steps > MaxStepsPerBattle) {
      AbnormalEnd();
      return nullptr;
    }
    battlelog::Info("---------------下回合数据" + std::to_string(ev.type));
    auto corrupt = [&] {
      host::Log::Error("corrupt battle event of type " + std::to_string(ev.type) + ", " +
                       std::to_string(ev.size) + " bytes");
      AbnormalEnd();
      return nullptr;
    };
    switch (ev.type) {
      case 2: {
        auto a = std::make_shared<attack>();
        if (a->_parse(ev.ptr, ev.size) < 0) return corrupt();
        if (!IsAtk) battlelog::Mirror(*a);
        DoNextAction(a, list);
        return a;
      }
      case 7: {
        auto s = std::make_shared<battle::report::sing>();
        if (s->_parse(ev.ptr, ev.size) < 0) return corrupt();
        if (!IsAtk) s->atk = battlelog::MirrorSlot(s->atk);
        DoNextActionSing(s, list);
        // The sing itself is in the queued action; the empty attack only tells the caller to go
        // on, as null would stop JumpBattle.
        return std::make_shared<attack>();
      }
      case 8: {
        battle::report::roundopen r;
        if (r._parse(ev.ptr, ev.size) < 0) return corrupt();
        battlelog::Info("---------------开始第" + std::to_string(r.round) + "回合数据");
        // Stamps the actions that follow until another round opens.
        saveindex = r.round;
        continue;
      }
      case 5:
        CallScript()("UIBattleWnd", "SetNextSkill", {});
        battlelog::Info("---释放指挥官技能回合");
        continue;
      case 3:
        BattleEnd(ev);
        return nullptr;
      default:
        host::Log::Warning("step.type Error = " + std::to_string(ev.type));
        AbnormalEnd();
        return nullptr;
    }
  }
}

void InterCmdCtrl::DoNextAction(const std::shared_ptr<attack>& a, ActionList& list) {
  auto action = std::make_shared<BattleClass>();
  action->saveindex = saveindex;
  action->atkid = a->atk;
  action->skill = a->skill;
  action->IsSing = 0;
  if (a->skill != 0) {
    battlelog::Info(std::to_string(saveindex) + "<color=#FF00FF>添加攻击观察者id" +
                    std::to_string(a->atk) + " skillid = " + std::to_string(a->skill) + "</color>");
    action->watchid[a->atk] = true;
  }
  battlelog::Info("攻击方 = " + std::to_string(a->atk) + "释放技能 =" + std::to_string(a->skill));
  auto actionArg = host::lua::Any::FromObject(action);
  auto attackArg = host::lua::Any::FromObject(a);
  if (a->changes) {
    // Every change is announced through Addwatchid before the first Savechange, hence two loops
    // instead of one.
    for (auto& c : *a->changes)
      CallScript()("MainBattle", "Addwatchid",
                   {saveindex, attackArg, host::lua::Any::FromObject(c), actionArg});
    for (auto& c : *a->changes)
      CallScript()("MainBattle", "Savechange",
                   {attackArg, host::lua::Any::FromObject(c), actionArg});
  }
  battlelog::Info(std::to_string(a->atk) + "出手 skill = " + std::to_string(a->skill));
  // Both lists share one object, so an edit made through either shows in the other.
  list.push_back(action);
  mBattleSaveList.push_back(action);
}

void InterCmdCtrl::DoNextActionSing(const std::shared_ptr<battle::report::sing>& s,
                                    ActionList& list) {
  auto action = std::make_shared<BattleClass>();
  action->saveindex = saveindex;
  action->atkid = s->atk;
  action->skill = s->skill;
  action->IsSing = 1;
  list.push_back(action);
  mBattleSaveList.push_back(action);
}

// Copies the filled buffer, so the result no longer depends on simulator memory once the battle is
// stopped. No battle, a negative size or a null pointer with a positive size gives empty bytes.
InterCmdCtrl::Bytes InterCmdCtrl::CopyOut(int32_t (*fill)(intptr_t, ::revent*)) {
  if (g == 0) return {};
  ::revent ev{};
  fill(g, &ev);
  if (ev.size < 0 || (!ev.ptr && ev.size > 0)) return {};
  return Bytes::Of(std::vector<uint8_t>(ev.ptr, ev.ptr + ev.size));
}

void InterCmdCtrl::BattleEnd(const ::revent& ev) {
  auto o = std::make_shared<battle::report::over>();
  if (o->_parse(ev.ptr, ev.size) < 0) {
    host::Log::Error("corrupt battle result event of " + std::to_string(ev.size) + " bytes");
    o = nullptr;
  } else if (!IsAtk) {
    battlelog::Mirror(*o);
  }
  mBattleOverDate = o;
  mAbnormalEnd = o == nullptr;
  // Both copies need an open handle, so they come before mClear.
  pBattleReport = CopyOut(&battle::bdll::report);
  pBattleBytes = CopyOut(&battle::bdll::operation);
  // A new map instead of a clear: SaveReport shares the pointer, and clearing would empty the
  // cached report too.
  mBattleExtraDate = std::make_shared<ExtraMap>();
  // Reads at most ten closing events, stopping early when a step reports an end.
  for (int i = 0; i < 10; ++i) {
    ::revent tail{};
    if (!Step(tail)) break;
    if (tail.type == 10) {
      battle::report::award aw;
      if (aw._parse(tail.ptr, tail.size) < 0) continue;
      // Sent only after the award has parsed, so a corrupt one does not clear what scripts already
      // hold.
      CallScript()("UIBattleWnd", "ClearNowBattleAward", {});
      if (aw.list)
        for (auto& item : *aw.list)
          if (item)
            CallScript()("UIBattleWnd", "AddNowBattleAward", {item->id, item->count, !aw.atk});
    } else if (tail.type == 9) {
      battle::report::extra ex;
      if (ex._parse(tail.ptr, tail.size) >= 0) (*mBattleExtraDate)[ex.type] = ex.value;
    }
  }
  mClear();
}

void InterCmdCtrl::mClear() {
  if (g != 0) {
    battle::bdll::stop(g);
    // Zeroing the handle keeps a second call from stopping the same battle twice.
    g = 0;
  } else {
    battlelog::Warning("战斗已结束");
  }
}

bool InterCmdCtrl::mSetskill(int32_t id) {
  if (g == 0) {
    battlelog::Warning("战斗已结束");
    return false;
  }
  // Code 0 is success; another code is logged and returned as false.
  int32_t code = battle::bdll::setskill(g, id);
  if (code == 0) {
    battlelog::Info("Add 技能设置成功" + std::to_string(id));
    return true;
  }
  host::Log::Warning("技能设置失败" + std::to_string(code));
  return false;
}

bool InterCmdCtrl::mSetmanual(int32_t sign) {
  if (g == 0) {
    battlelog::Warning("战斗已结束");
    return false;
  }
  // True tells the caller only that a battle was open and the sign was passed on.
  battle::bdll::setmanual(g, sign, 0);
  return true;
}

// Works only while the battle is open; after the end, pBattleReport has the bytes.
InterCmdCtrl::Bytes InterCmdCtrl::GetBattleByReport() {
  return CopyOut(&battle::bdll::report);
}

InterCmdCtrl::Bytes InterCmdCtrl::GetBattleBytes() {
  return CopyOut(&battle::bdll::operation);
}

// Drops only the caller's queue: the actions still go to the scripts and mBattleSaveList.
void InterCmdCtrl::JumpBattle() {
  ActionList discard;
  while (mGetNextAction(discard)) {
  }
}

namespace {

std::shared_ptr<heroinfo> FindIn(const host::lua::Array<std::shared_ptr<heroinfo>>& side,
                                 int32_t pos) {
  if (!side) return nullptr;
  for (auto& h : *side)
    if (h && h->pos == pos) return h;
  return nullptr;
}

}  // namespace

std::shared_ptr<InterCmdCtrl::BattleChange> InterCmdCtrl::GetChangeById(int32_t id) {
  auto it = mBattleChangeDic.find(id);
  // Uses find, as operator[] would add a null record for an unknown identifier.
  if (it != mBattleChangeDic.end()) return it->second;
  host::Log::Warning("不存在的id" + std::to_string(id));
  return nullptr;
}

int32_t InterCmdCtrl::GetHidByPosid(int32_t pos) {
  if (!mBattleSaveGroundinfo) return 0;
  // Position 2 is looked up in atk and 3 in def.
  auto h = FindIn(pos > 2 ? mBattleSaveGroundinfo->def : mBattleSaveGroundinfo->atk, pos);
  return h ? h->heroid : 0;
}

int32_t InterCmdCtrl::GetHeroTagIsMonsterOrIsAwake(int32_t tag, int32_t herotag) {
  // Gives 2 only if all bits of herotag are set: tag 3 with herotag 2 gives 2, tag 1 with herotag
  // 2 gives 1.
  return (tag & herotag) == herotag ? 2 : 1;
}

std::shared_ptr<heroinfo> InterCmdCtrl::GetGroundinfoOneData(
    int32_t pos, const std::shared_ptr<groundinfo>& sinfo) {
  if (!sinfo) return nullptr;
  return FindIn(pos < 3 ? sinfo->atk : sinfo->def, pos);
}

int32_t InterCmdCtrl::Getmonster(int32_t pos, const std::shared_ptr<groundinfo>& sinfo) {
  auto h = GetGroundinfoOneData(pos, sinfo);
  // 0 means no hero there; otherwise the lowest tag bit picks 1 or 2, so tag 3 gives 2.
  return h ? (h->tag & 1) + 1 : 0;
}

std::shared_ptr<InterCmdCtrl::BattleChange> InterCmdCtrl::NewBattleChange(
    int32_t atk, int32_t skill, std::shared_ptr<battle::report::change> mChange) {
  auto c = std::make_shared<BattleChange>();
  c->mAtkid = atk;
  c->mSkill = skill;
  c->mChange = std::move(mChange);
  return c;
}

std::shared_ptr<InterCmdCtrl::BattleChange> InterCmdCtrl::ChangeBattleChange(
    const std::shared_ptr<BattleChange>&, int32_t atk, int32_t skill,
    std::shared_ptr<battle::report::change> mChange) {
  // Returns a new record and leaves the passed one as it was, so the caller must keep the result.
  return NewBattleChange(atk, skill, std::move(mChange));
}

void InterCmdCtrl::Newlistchange(std::map<int32_t, BattleSceneSysShared::ChangeList>& list,
                                 int32_t key) {
  list[key] = {};
}
