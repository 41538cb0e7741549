// The driver's lookups by position, hero tags and the change records scripts keep.
#include "battle/InterCmdCtrl.h"

#include "host/system/Log.h"

using battle::report::groundinfo;
using battle::report::heroinfo;

namespace {

// Answers questions about heroes by position and builds change records, without stepping the
// battle. The position lookups scan one side through FindIn, which skips null entries and returns
// the first match; GetHidByPosid reads the driver's saved set-up, while GetGroundinfoOneData and
// Getmonster use the one passed in.
std::shared_ptr<heroinfo> FindIn(const host::lua::Array<std::shared_ptr<heroinfo>>& side,
                                 int32_t pos) {
  if (!side) return nullptr;
  for (auto& h : *side)
    if (h && h->pos == pos) return h;
  return nullptr;
}

}  // namespace

std::shared_ptr<InterCmdCtrl::BattleChange> InterCmdCtrl::GetChangeById(int32_t id) {
  // A miss leaves the dictionary unchanged.
  auto it = mBattleChangeDic.find(id);
  if (it != mBattleChangeDic.end()) return it->second;
  host::Log::Warning("不存在的id" + std::to_string(id));
  return nullptr;
}

int32_t InterCmdCtrl::GetHidByPosid(int32_t pos) {
  if (!mBattleSaveGroundinfo) return 0;
  auto h = FindIn(pos > 2 ? mBattleSaveGroundinfo->def : mBattleSaveGroundinfo->atk, pos);
  // An empty position and a missing set-up both give 0.
  return h ? h->heroid : 0;
}

int32_t InterCmdCtrl::GetHeroTagIsMonsterOrIsAwake(int32_t tag, int32_t herotag) {
  return (tag & herotag) == herotag ? 2 : 1;
}

std::shared_ptr<heroinfo> InterCmdCtrl::GetGroundinfoOneData(
    int32_t pos, const std::shared_ptr<groundinfo>& sinfo) {
  if (!sinfo) return nullptr;
  // Sides split between 2 and 3, as in GetHidByPosid.
  return FindIn(pos < 3 ? sinfo->atk : sinfo->def, pos);
}

int32_t InterCmdCtrl::Getmonster(int32_t pos, const std::shared_ptr<groundinfo>& sinfo) {
  auto h = GetGroundinfoOneData(pos, sinfo);
  // Tag 2 gives (2 & 1) + 1 = 1.
  return h ? (h->tag & 1) + 1 : 0;
}

// The record is not entered in mBattleChangeDic; storing it is up to the caller.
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
  return NewBattleChange(atk, skill, std::move(mChange));
}

void InterCmdCtrl::Newlistchange(std::map<int32_t, BattleSceneSysShared::ChangeList>& list,
                                 int32_t key) {
  // Replaces a list already under the key.
  list[key] = {};
}
