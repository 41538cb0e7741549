// Report window: text account of a cached report, result cards and the lookups scripts ask for.
#include "battle/UIReportWnd.h"

#include "battle/InterCmdCtrlLog.h"
#include "host/system/Log.h"

using battle::report::heroinfo;

namespace {

// Searches the attackers before the defenders and returns the first match, so an attacker wins
// when both sides have one. Missing sides and null entries are skipped.
template <class Match>
std::shared_ptr<heroinfo> FirstHero(const std::shared_ptr<battle::report::groundinfo>& g,
                                    Match match) {
  if (!g) return nullptr;
  for (auto* side : {&g->atk, &g->def})
    if (*side)
      for (auto& h : **side)
        if (h && match(*h)) return h;
  return nullptr;
}

}  // namespace

// Selects a cached report by id and has its text produced. An unknown id or an empty cache entry
// is logged and leaves the previously selected report in place.
void UIReportWnd::InitData(int64_t id) {
  auto it = InterCmdCtrl::pBattleAllReportDataDic.find(id);
  if (it == InterCmdCtrl::pBattleAllReportDataDic.end() || !it->second) {
    host::Log::Error("id Error = " + std::to_string(id));
    return;
  }
  // Shares the cached object instead of copying it, so whatever RestoreReport changes is seen
  // through the cache too.
  mBattleAllReportData = it->second;
  InterCmdCtrl::RestoreReport(*mBattleAllReportData);
  InterCmdCtrl::GetInterCmdText(mBattleAllReportData->mReportGroundinfo,
                                mBattleAllReportData->mReportSaveList,
                                mBattleAllReportData->mReportChangeDic);
}

void UIReportWnd::ShowReportGroundinfo(const host::lua::Bytes& bytes, int64_t id) {
  InterCmdCtrl::ShowReportGroundinfo(bytes, id);
}

// Reads the controller's shared battle-over data, not the report chosen by InitData. Without that
// data the answer is 2.
int32_t UIReportWnd::GetTlement() {
  return InterCmdCtrl::mBattleOverDate ? InterCmdCtrl::mBattleOverDate->result : 2;
}

// Returns -1 both when there is no data and when the id is absent, so a stored -1 looks the same
// to the caller.
int32_t UIReportWnd::GetExtraDate(int32_t id) {
  if (!InterCmdCtrl::mBattleExtraDate) return -1;
  auto it = InterCmdCtrl::mBattleExtraDate->find(id);
  return it == InterCmdCtrl::mBattleExtraDate->end() ? -1 : it->second;
}

int32_t UIReportWnd::Getmonster(int32_t pos) {
  if (!mBattleAllReportData) return 0;
  return InterCmdCtrl::Getmonster(pos, mBattleAllReportData->mReportGroundinfo);
}

// Finds the hero at a position. A miss returns 0 and logs a warning with the report id, or with 0
// when no report is selected.
int32_t UIReportWnd::GetHeroId(int32_t pos) {
  auto h = mBattleAllReportData ? FirstHero(mBattleAllReportData->mReportGroundinfo,
                                            [&](const heroinfo& x) { return x.pos == pos; })
                                : nullptr;
  if (h) return h->heroid;
  battlelog::Warning(std::to_string(mBattleAllReportData ? mBattleAllReportData->Reportid : 0) +
                     " Hid Error = " + std::to_string(pos));
  return 0;
}

// The reverse lookup: if several heroes share the id, the first one in FirstHero's order gives the
// position.
int32_t UIReportWnd::Getmonsterposid(int32_t hid) {
  auto h = mBattleAllReportData ? FirstHero(mBattleAllReportData->mReportGroundinfo,
                                            [&](const heroinfo& x) { return x.heroid == hid; })
                                : nullptr;
  if (h) return h->pos;
  battlelog::Warning(std::to_string(mBattleAllReportData ? mBattleAllReportData->Reportid : 0) +
                     " Hid Error = " + std::to_string(hid));
  return 0;
}

void UIReportWnd::SetResultUIData() {
  if (!mBattleAllReportData || !mBattleAllReportData->mReportOverDate) return;
  auto& setUp = mBattleAllReportData->mReportGroundinfo;
  // Comes before the statistics check, so the script hears of a missing or empty defending side
  // even if no cards follow.
  if (setUp && (!setUp->def || setUp->def->empty()))
    InterCmdCtrl::CallScript()("UIReportWnd", "NoDefFunction", {});
  auto& stats = mBattleAllReportData->mReportOverDate->statistics;
  if (!stats) return;
  for (auto& s : *stats) {
    if (!s) continue;
    // Hero details come from the controller's saved set-up, not this window's report. An entry
    // whose hero is not found there gets no card.
    auto h = InterCmdCtrl::GetGroundinfoOneData(s->id, InterCmdCtrl::mBattleSaveGroundinfo);
    if (!h) continue;
    // The script receives these values by position, so their order must stay in step with
    // SetResultCardData.
    InterCmdCtrl::CallScript()(
        "UIReportWnd", "SetResultCardData",
        {s->id, h->heroid, s->phurt, s->mhurt, s->heal, s->skillcount, s->troops, s->hurttroops,
         s->maxtroops, h->arm, h->level, h->advance, h->tag, h->exp, h->slot1, h->slot2, h->slot3});
  }
}

void UIReportWnd::SetAddarmAndrace() {
  if (!mBattleAllReportData || !mBattleAllReportData->mReportOverDate) return;
  auto& stats = mBattleAllReportData->mReportOverDate->statistics;
  if (!stats) return;
  for (auto& s : *stats) {
    if (!s) continue;
    auto h = InterCmdCtrl::GetGroundinfoOneData(s->id, InterCmdCtrl::mBattleSaveGroundinfo);
    if (!h) continue;
    // Makes one script call per property, arm properties first. A hero with two arm properties and
    // one race property causes three calls.
    for (auto [props, func] :
         {std::pair{&h->armprops, "Addarmprops"}, std::pair{&h->raceprops, "Addraceprops"}}) {
      if (!*props) continue;
      for (auto& p : **props)
        if (p)
          InterCmdCtrl::CallScript()("UIReportWnd", func,
                                     {s->id, h->arm, p->id, h->heroid, p->val});
    }
  }
}

// Sets only the lower offset and keeps x. A length of 15 gives -1 and 20 gives -6; anything below
// 15 leaves the target as it was.
void UIReportWnd::DoLong(int32_t longe, const std::shared_ptr<host::RectTransform>& target) {
  if (longe < 15 || !target) return;
  auto min = target->GetOffsetMin();
  target->SetOffsetMin({min.x, static_cast<float>(14 - longe)});
}
