// Report replay and its cache against a scripted simulator, and a live battle replayed on the
// built-in one.
#include <gtest/gtest.h>

#include "battle/InterCmdCtrl.h"
#include "host/battlelib/Simulator.h"
#include "host/battlelib/WireWriter.h"
#include "host/system/LogCapture.h"
#include "tests/battle/BattleFixture.h"

using battletest::DriverTest;
using battletest::Sim;

namespace {

class ReplayTest : public DriverTest {
 protected:
  // A whole report: set-up, round, attack, charge, commander pause, end, awards and one extra. The
  // attack and the charge are the two that become saved actions. The extra comes after the awards,
  // so it is reached only if the replay reads through all of them.
  void PushReport(int awards = 1) {
    Push(1, SetUpBytes());
    Push(8, RoundBytes(1));
    Push(2, AttackBytes(0, 0, {3}));
    // Charged by position 3, which a defending viewer must see as 2.
    battle::report::sing s;
    s.atk = 3;
    s.skill = 8;
    Push(7, battletest::Encode(s));
    Push(5, {});
    Push(3, OverBytes(1, {0, 3}));
    for (int i = 0; i < awards; ++i) Push(10, AwardBytes(false, 7, i));
    Push(9, ExtraBytes(1, 2));
  }
};

}  // namespace

// Shows the same report twice: the first showing fills the cache under its id and calls scripts,
// the second must restore the driver's state from the cache without calling them.
TEST_F(ReplayTest, SecondShowingIsServedFromTheCache) {
  PushReport();
  InterCmdCtrl::ShowReportGroundinfo(Input(), 77);
  ASSERT_EQ(InterCmdCtrl::mBattleSaveList.size(), 2u);
  EXPECT_EQ(InterCmdCtrl::Handle(), 0);
  auto entry = InterCmdCtrl::pBattleAllReportDataDic.at(77);
  EXPECT_EQ(entry->Reportid, 77);
  // These compare shared pointers, so the cache must hold the very objects the driver exposes, not
  // equal copies.
  EXPECT_EQ(entry->mReportSaveList, InterCmdCtrl::mBattleSaveList);
  EXPECT_EQ(entry->mReportOverDate, InterCmdCtrl::mBattleOverDate);
  EXPECT_EQ(entry->mReportExtraDate, InterCmdCtrl::mBattleExtraDate);
  EXPECT_EQ(*entry->mReportExtraDate, (InterCmdCtrl::ExtraMap{{1, 2}}));
  // Comes from the round event, which set the round to 1 before the attack was saved.
  EXPECT_EQ(InterCmdCtrl::mBattleSaveList[0]->saveindex, 1);
  size_t firstCalls = calls.size();
  EXPECT_EQ(calls.back(), "UIBattleWnd.AddNowBattleAward(7, 0, true)");

  // Emptied so that the comparison below passes only if the cache hit fills it again.
  InterCmdCtrl::mBattleSaveList.clear();
  // A hit still rewinds the simulator, so the script needs its events once more.
  PushReport();
  InterCmdCtrl::ShowReportGroundinfo(Input(), 77);
  EXPECT_EQ(Sim().rewinds, 2);
  EXPECT_EQ(calls.size(), firstCalls);  // no script call the second time
  EXPECT_EQ(InterCmdCtrl::mBattleSaveList, entry->mReportSaveList);
  EXPECT_EQ(InterCmdCtrl::mBattleSaveGroundinfo, entry->mReportGroundinfo);
  EXPECT_EQ(InterCmdCtrl::Handle(), 0);  // the hit is not left open
}

TEST_F(ReplayTest, DefendingViewerSeesMirroredChargesAndResults) {
  InterCmdCtrl::IsAtk = false;
  PushReport();
  InterCmdCtrl::ShowReportGroundinfo(Input(), 5);
  ASSERT_EQ(InterCmdCtrl::mBattleSaveList.size(), 2u);
  // Positions mirror as 5 minus the position: the attacker at 0 appears at 5, the charging hero at
  // 3 appears at 2, and so does the statistics entry for 3.
  EXPECT_EQ(InterCmdCtrl::mBattleSaveList[0]->atkid, 5);
  EXPECT_EQ(InterCmdCtrl::mBattleSaveList[1]->atkid, 2);
  EXPECT_EQ(InterCmdCtrl::mBattleSaveList[1]->IsSing, 1);
  EXPECT_EQ((*InterCmdCtrl::mBattleOverDate->statistics)[1]->id, 2);
}

// The live path stops after ten further events, but a replay must read all 25 awards. The award
// list is cleared once, before them.
TEST_F(ReplayTest, EveryAwardAfterTheEndIsHandedOn) {
  PushReport(25);
  InterCmdCtrl::ShowReportGroundinfo(Input(), 6);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "UIBattleWnd.ClearNowBattleAward()"), 1);
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                          [](const std::string& c) {
                            return c.rfind("UIBattleWnd.AddNowBattleAward", 0) == 0;
                          }),
            25);
}

// The script runs dry before an end event, so the replay must give up without leaving a
// half-filled cache entry.
TEST_F(ReplayTest, AReplayThatNeverEndsLeavesNoEmptyCacheEntry) {
  Push(1, SetUpBytes());
  Push(8, RoundBytes(1));
  Push(2, AttackBytes(0, 0, {3}));
  host::LogCapture log(true);
  InterCmdCtrl::ShowReportGroundinfo(Input(), 9);
  EXPECT_EQ(InterCmdCtrl::pBattleAllReportDataDic.count(9), 0u);
  EXPECT_EQ(InterCmdCtrl::Handle(), 0);
  // SetUp put an object here, so null proves that the replay dropped the earlier result.
  EXPECT_FALSE(InterCmdCtrl::mBattleOverDate);
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "step.type Error = 0"));
}

TEST_F(ReplayTest, FailedRewindsAndWrongFirstEventsStopThere) {
  // First the rewind itself fails, then it succeeds but the first event is a round instead of a
  // set-up. Both use id 1, so the empty cache at the end covers both attempts.
  Sim().refuse = true;
  InterCmdCtrl::ShowReportGroundinfo(Input(), 1);
  EXPECT_EQ(InterCmdCtrl::Handle(), 0);
  Sim().refuse = false;
  Push(8, RoundBytes(1));
  host::LogCapture log(true);
  InterCmdCtrl::ShowReportGroundinfo(Input(), 1);
  EXPECT_TRUE(log.Contains(host::LogType::Error, "0step.type Error = 8"));
  EXPECT_TRUE(InterCmdCtrl::pBattleAllReportDataDic.empty());
}

TEST_F(ReplayTest, TextAccountWithoutAnExtraRecordStartsWithNoExtraLines) {
  PushReport();
  InterCmdCtrl::ShowReportGroundinfo(Input(), 3);
  InterCmdCtrl::mBattleExtraDate = nullptr;  // what a script assigning nil leaves
  // Drops the calls made by the replay, so that front and back below belong to the text account.
  calls.clear();
  InterCmdCtrl::GetInterCmdText(InterCmdCtrl::mBattleSaveGroundinfo, InterCmdCtrl::mBattleSaveList,
                                InterCmdCtrl::mBattleChangeDic);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), "UIReportWnd.BattleTextClear()");
  EXPECT_EQ(calls.back(), "UIReportWnd.DoText()");
  // With the extra record present this account contains BattleTextStart(1, 2), so its absence here
  // comes from the missing record alone.
  for (const auto& c : calls) EXPECT_EQ(c.find("BattleTextStart"), std::string::npos) << c;
}

TEST_F(ReplayTest, TextAccountWalksRoundsAndReportsTroopChanges) {
  PushReport();
  InterCmdCtrl::ShowReportGroundinfo(Input(), 3);
  calls.clear();
  argsSeen.clear();
  InterCmdCtrl::GetInterCmdText(InterCmdCtrl::mBattleSaveGroundinfo, InterCmdCtrl::mBattleSaveList,
                                InterCmdCtrl::mBattleChangeDic);
  // The start line carries the extra's type and value, the next one the round, and the two
  // ReadSaveClass calls are the saved attack and charge.
  EXPECT_EQ(calls, (std::vector<std::string>{
                       "UIReportWnd.BattleTextClear()", "UIReportWnd.BattleTextStart(1, 2)",
                       "UIReportWnd.BattleTextAddUp(1)",
                       "MainBattle.ReadSaveClass(BattleSceneSys.BattleClass, 1, "
                       "HostStd.Collections.Generic.Map_int32_InterCmdCtrl_BattleChange, "
                       "HostStd.Collections.Generic.Map_int32_float32)",
                       "MainBattle.ReadSaveClass(BattleSceneSys.BattleClass, 1, "
                       "HostStd.Collections.Generic.Map_int32_InterCmdCtrl_BattleChange, "
                       "HostStd.Collections.Generic.Map_int32_float32)",
                       "UIReportWnd.BattleTextShow()", "UIReportWnd.DoText()"}));
  // Fourth call, fourth argument: the troop map passed to the script. Hero 4 was not attacked, so
  // it still has the 500 it was set up with.
  auto* troops = argsSeen[3][3].AsObject<InterCmdCtrl::HeroHpMap>();
  ASSERT_TRUE(troops);
  EXPECT_FLOAT_EQ(troops->at(4), 500.0f);
}

TEST_F(ReplayTest, TextChangesReportFlooredDifferences) {
  Push(1, SetUpBytes());
  // Run first because the text lines show hero ids, which are looked up by position in this ground
  // information: 4 gives 14, 1 gives 11, 2 gives 12.
  InterCmdCtrl::mGetGroundinfo(Input(), false);
  auto action = std::make_shared<BattleSceneSysShared::BattleClass>();
  auto make = [](int hero, int type, int id, float value) {
    auto c = std::make_shared<battle::report::change>();
    c->hero = hero;
    c->type = type;
    c->id = id;
    c->value = value;
    return c;
  };
  InterCmdCtrl::HeroHpMap hp{{4, 1000.7f}, {1, 30.0f}, {2, 8.0f}};
  // A static that reappears as the last argument of the lines below, so it is put back to 0
  // straight after the call.
  InterCmdCtrl::sChangeDataElem = 6;
  InterCmdCtrl::DoTextChange(
      action,
      {make(4, 1, 114, 950.2f), make(4, 3, 114, 1.0f), make(1, 12, 114, 30.0f),
       make(2, 2, 114, 8.0f), make(5, 1, 114, 3.0f)},
      {}, hp, "UIReportText", false);
  InterCmdCtrl::sChangeDataElem = 0;
  std::vector<std::string> text;
  for (auto& c : calls)
    if (c.rfind("UIBattleWnd.DoNewChange", 0) != 0) text.push_back(c);
  EXPECT_EQ(std::count_if(
                calls.begin(), calls.end(),
                [](const std::string& c) { return c.rfind("UIBattleWnd.DoNewChange", 0) == 0; }),
            5);
  EXPECT_EQ(text,
            (std::vector<std::string>{"UIReportText.BattleTextHPChange(4, 14, 950.200012, -50, 6)",
                                      "UIReportText.BattleTextHPChangeShowErrorNoChange(1, 11)",
                                      "UIReportText.BattleTextHPChangeShowError(2, 12, 8, 0, 6)"}));
  // The map is updated in place, so the next change for hero 4 starts from 950.2.
  EXPECT_FLOAT_EQ(hp.at(4), 950.2f);

  calls.clear();
  action->skill = 12;
  action->atkid = 3;
  // Called once with no hit recorded and once with one; the two calls together may yield a single
  // line. Position 3 is shown as hero 13.
  InterCmdCtrl::DoTextChangeError(action, "UIReportText");
  action->hitid.push_back(4);
  InterCmdCtrl::DoTextChangeError(action, "UIReportText");
  EXPECT_EQ(calls, (std::vector<std::string>{"UIReportText.BattleTextElementErrorEnd(13, 3, 12)"}));
}

// Plays a battle on the real simulator, then feeds the report it produced back in and expects the
// same actions. It runs without the driver fixture, so it saves and restores the script caller and
// clears the cache itself.
TEST(LiveAndReplay, BuiltInSimulatorReplaysTheLiveBattle) {
  using host::battlelib::WireWriter;
  auto hero = [](int pos, float troops, int master, int skill, float speed) {
    WireWriter h;
    h.Int(1, pos)
        .Int(2, 100 + pos)
        .Float(3, troops)
        .Int(4, master)
        .Float(7, speed)
        .Int(9, 5)
        .Int(11, skill);
    return h.Bytes();
  };
  WireWriter g;
  g.Int(2, 6)
      .Array(3, {hero(0, 500, 9001, 301, 3), hero(2, 700, 0, 0, 1)})
      .Array(4, {hero(4, 650, 0, 302, 2)});
  g.Int(6, 1);
  auto input = host::lua::Bytes::Of(host::battlelib::MakeBattleInput(11, 0, g.Bytes()));
  auto saved = InterCmdCtrl::CallScript();
  std::vector<std::string> live, replay;
  // The recorder writes through this pointer, so redirecting it is enough to separate the replay's
  // calls from the live ones.
  auto* sink = &live;
  InterCmdCtrl::CallScript() = [&](const std::string& m, const std::string& f,
                                   const InterCmdCtrl::ScriptArgs&) {
    sink->push_back(m + "." + f);
  };
  ASSERT_TRUE(InterCmdCtrl::mGetGroundinfo(input, false));
  InterCmdCtrl::ActionList queue;
  // Null marks the end, so this drains the battle until the end event has been handled.
  while (InterCmdCtrl::mGetNextAction(queue)) {
  }
  ASSERT_TRUE(InterCmdCtrl::mBattleOverDate);
  EXPECT_NE(InterCmdCtrl::mBattleOverDate->result, 2);
  EXPECT_EQ(InterCmdCtrl::mBattleExtraDate->count(1), 1u);
  ASSERT_TRUE(InterCmdCtrl::pBattleReport);
  std::vector<int> liveActions;
  // Packs attacker and skill into one number for comparison: position 4 with skill 302 gives
  // 40302. This is unambiguous while skills stay below 10000.
  for (auto& a : InterCmdCtrl::mBattleSaveList) liveActions.push_back(a->atkid * 10000 + a->skill);
  // Keeps the report alive in a local, whatever the replay does to the driver's static.
  auto report = InterCmdCtrl::pBattleReport;

  sink = &replay;
  InterCmdCtrl::ShowReportGroundinfo(report, 1234);
  std::vector<int> replayed;
  for (auto& a : InterCmdCtrl::mBattleSaveList) replayed.push_back(a->atkid * 10000 + a->skill);
  EXPECT_EQ(replayed, liveActions);
  EXPECT_EQ(InterCmdCtrl::Handle(), 0);
  // Counts battles inside the simulator, so a handle the driver forgot without stopping would show
  // here.
  EXPECT_EQ(host::battlelib::OpenBattleCount(), 0u);
  EXPECT_EQ(InterCmdCtrl::pBattleAllReportDataDic.at(1234)->mReportSaveList.size(),
            liveActions.size());
  // The recorder refers to locals of this test and must not outlive it.
  InterCmdCtrl::CallScript() = saved;
  InterCmdCtrl::pBattleAllReportDataDic.clear();
}
