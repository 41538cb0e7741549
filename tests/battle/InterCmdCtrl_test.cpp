// The live battle driver against a scripted simulator: positions, queued actions, script calls and
// the end.
#include "battle/InterCmdCtrl.h"
#include "battle/InterCmdCtrlLog.h"

#include <gtest/gtest.h>

#include "host/system/LogCapture.h"
#include "tests/battle/BattleFixture.h"

using battletest::DriverTest;
using battletest::Sim;

TEST_F(DriverTest, DefendingViewerGetsTheSidesSwappedAndMirrored) {
  // With the viewer defending, the simulator's defenders become the viewer's attackers, and each
  // position p becomes 5 - p.
  InterCmdCtrl::IsAtk = false;
  Push(1, SetUpBytes());
  auto g = InterCmdCtrl::mGetGroundinfo(Input(), false);
  ASSERT_TRUE(g);
  ASSERT_EQ(g->atk->size(), 3u);
  std::vector<int> atkPos, atkIds, defPos;
  for (auto& h : *g->atk) atkPos.push_back(h->pos), atkIds.push_back(h->heroid);
  for (auto& h : *g->def) defPos.push_back(h->pos);
  // The former defenders at 3, 4 and 5 keep their list order, so their new positions run downwards
  // while the hero ids run upwards.
  EXPECT_EQ(atkPos, (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(atkIds, (std::vector<int>{13, 14, 15}));
  EXPECT_EQ(defPos, (std::vector<int>{5, 4, 3}));
  // Only the viewer's own side is collected. Hero 14 has a master and moved from 4 to 1; the enemy
  // hero with a master is left out.
  ASSERT_EQ(InterCmdCtrl::pSelfSkillDic.size(), 1u);
  EXPECT_EQ(InterCmdCtrl::pSelfSkillDic.at(1)->heroid, 14);
  EXPECT_EQ(InterCmdCtrl::mBattleSaveGroundinfo, g);
  EXPECT_EQ(InterCmdCtrl::GetHidByPosid(0), 15);
  EXPECT_EQ(InterCmdCtrl::GetHidByPosid(5), 10);
  // An unoccupied position gives 0 instead of failing.
  EXPECT_EQ(InterCmdCtrl::GetHidByPosid(9), 0);
}

TEST_F(DriverTest, AttackReachesScriptsInTheViewersPositions) {
  InterCmdCtrl::IsAtk = false;
  Push(1, SetUpBytes());
  // Attacker 4 and target 1 swap under the mirroring: 5 - 4 = 1 and 5 - 1 = 4.
  Push(2, AttackBytes(4, 0, {1}));
  InterCmdCtrl::mGetGroundinfo(Input(), false);
  InterCmdCtrl::ActionList queue;
  auto a = InterCmdCtrl::mGetNextAction(queue);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->atk, 1);
  EXPECT_EQ((*a->changes)[0]->hero, 4);
  ASSERT_EQ(queue.size(), 1u);
  EXPECT_EQ(queue[0]->atkid, 1);
  EXPECT_TRUE(queue[0]->watchid.empty());  // a plain attack watches nobody yet
  EXPECT_EQ(InterCmdCtrl::mBattleSaveList.back(), queue[0]);
  // No round event was sent, so the round is still 0.
  EXPECT_EQ(calls, (std::vector<std::string>{"MainBattle.Addwatchid(0, battle.report.attack, "
                                             "battle.report.change, BattleSceneSys.BattleClass)",
                                             "MainBattle.Savechange(battle.report.attack, "
                                             "battle.report.change, BattleSceneSys.BattleClass)"}));
  // Compares addresses: the script must get the queued action itself, so that what it adds there
  // is seen by whoever plays the queue.
  EXPECT_EQ(argsSeen[0][3].AsObject<BattleSceneSysShared::BattleClass>(), queue[0].get());
}

TEST_F(DriverTest, RoundAndCommanderPauseAreSteppedOverInOneCall) {
  Push(1, SetUpBytes());
  Push(8, RoundBytes(3));
  Push(5, {});
  Push(2, AttackBytes(0, 701, {3, 4}));
  InterCmdCtrl::mGetGroundinfo(Input(), false);
  int before = Sim().steps;
  InterCmdCtrl::ActionList queue;
  ASSERT_TRUE(InterCmdCtrl::mGetNextAction(queue));
  // Round, pause and attack are three steps taken within one call, since the first two produce no
  // action of their own.
  EXPECT_EQ(Sim().steps - before, 3);
  EXPECT_EQ(InterCmdCtrl::saveindex, 3);
  ASSERT_EQ(queue.size(), 1u);
  EXPECT_EQ(queue[0]->saveindex, 3);
  // An attack with a skill watches its own attacker from the start, unlike the plain attack in the
  // test above.
  EXPECT_EQ(queue[0]->watchid, (std::map<int, bool>{{0, true}}));
  // One call for the pause, then two per target. All the Addwatchid calls come before the first
  // Savechange.
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0], "UIBattleWnd.SetNextSkill()");
  EXPECT_EQ(calls[1].rfind("MainBattle.Addwatchid(3,", 0), 0u);
  EXPECT_EQ(calls[2].rfind("MainBattle.Addwatchid", 0), 0u);
  EXPECT_EQ(calls[3].rfind("MainBattle.Savechange", 0), 0u);
}

TEST_F(DriverTest, ChargeQueuesASingActionAndAnswersAnEmptyAttack) {
  InterCmdCtrl::IsAtk = false;
  battle::report::sing s;
  s.atk = 3;
  s.skill = 42;
  Push(1, SetUpBytes());
  Push(7, battletest::Encode(s));
  InterCmdCtrl::mGetGroundinfo(Input(), false);
  InterCmdCtrl::ActionList queue;
  auto a = InterCmdCtrl::mGetNextAction(queue);
  ASSERT_TRUE(a);
  // The returned attack is only a non-null signal to continue and keeps position 0; the real
  // attacker, 5 - 3 = 2, is in the queued action.
  EXPECT_EQ(a->atk, 0);
  EXPECT_FALSE(a->changes);
  ASSERT_EQ(queue.size(), 1u);
  EXPECT_EQ(queue[0]->IsSing, 1);
  EXPECT_EQ(queue[0]->atkid, 2);
  EXPECT_EQ(queue[0]->skill, 42);
  EXPECT_TRUE(calls.empty());
}

TEST_F(DriverTest, EndReadsAtMostTenMoreEventsThenStops) {
  InterCmdCtrl::IsAtk = false;
  Push(1, SetUpBytes());
  Push(3, OverBytes(1, {0, 4}));
  for (int i = 0; i < 12; ++i) Push(10, AwardBytes(true, 1000 + i, 2));
  InterCmdCtrl::mGetGroundinfo(Input(), false);
  InterCmdCtrl::ActionList queue;
  EXPECT_FALSE(InterCmdCtrl::mGetNextAction(queue));
  // Twelve awards were pushed and two remain, so ten were read after the end event.
  EXPECT_EQ(Sim().events.size(), 2u);
  EXPECT_EQ(InterCmdCtrl::Handle(), 0);
  EXPECT_EQ(Sim().stopped.size(), 1u);
  // Here each award brings its own clear followed by its add, so ten awards make twenty calls. A
  // replay clears only once.
  ASSERT_EQ(calls.size(), 20u);
  EXPECT_EQ(calls[0], "UIBattleWnd.ClearNowBattleAward()");
  EXPECT_EQ(calls[1], "UIBattleWnd.AddNowBattleAward(1000, 2, false)");
  ASSERT_TRUE(InterCmdCtrl::mBattleOverDate);
  EXPECT_EQ(InterCmdCtrl::mBattleOverDate->result, 1);
  // Statistics are mirrored as well: id 0 becomes 5.
  EXPECT_EQ((*InterCmdCtrl::mBattleOverDate->statistics)[0]->id, 5);
  // Both buffers must be fetched from the simulator before the battle is stopped, because the
  // native calls need the handle.
  EXPECT_EQ(*InterCmdCtrl::pBattleReport, Sim().report);
  EXPECT_EQ(*InterCmdCtrl::pBattleBytes, Sim().operation);
}

TEST_F(DriverTest, ImmediateEndCallsNoAwardsAndKeepsExtrasEmpty) {
  Push(1, SetUpBytes());
  Push(3, OverBytes(0, {}));
  InterCmdCtrl::mGetGroundinfo(Input(), false);
  InterCmdCtrl::ActionList queue;
  EXPECT_FALSE(InterCmdCtrl::mGetNextAction(queue));
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(InterCmdCtrl::mBattleExtraDate->empty());
  EXPECT_EQ(InterCmdCtrl::Handle(), 0);

  host::LogCapture log(true);
  // Asking again after the end is harmless and silent; the warning appears only once BattleLog is
  // switched on.
  EXPECT_FALSE(InterCmdCtrl::mGetNextAction(queue));
  EXPECT_FALSE(log.Contains("战斗已结束"));
  BattleSceneSysShared::BattleLog = true;
  EXPECT_FALSE(InterCmdCtrl::mGetNextAction(queue));
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "战斗已结束"));
}

TEST_F(DriverTest, ExtrasAreKeptByTypeTheLaterWinning) {
  Push(1, SetUpBytes());
  Push(3, OverBytes(1, {}));
  Push(9, ExtraBytes(1, 4));
  Push(9, ExtraBytes(2, 300));
  Push(9, ExtraBytes(1, 5));
  InterCmdCtrl::mGetGroundinfo(Input(), false);
  InterCmdCtrl::ActionList queue;
  InterCmdCtrl::mGetNextAction(queue);
  // Type 1 arrived with 4 and then 5, and the later value replaced the earlier one.
  EXPECT_EQ(*InterCmdCtrl::mBattleExtraDate, (InterCmdCtrl::ExtraMap{{1, 5}, {2, 300}}));
}

TEST_F(DriverTest, FailedStartsLeaveNoEarlierResultAndNoOpenBattle) {
  // A finished battle first, so there is an earlier result to lose.
  Push(1, SetUpBytes());
  Push(3, OverBytes(1, {}));
  InterCmdCtrl::mGetGroundinfo(Input(), false);
  InterCmdCtrl::ActionList queue;
  InterCmdCtrl::mGetNextAction(queue);
  ASSERT_TRUE(InterCmdCtrl::mBattleOverDate);

  Push(8, RoundBytes(1));  // not a set-up
  host::LogCapture log(true);
  EXPECT_FALSE(InterCmdCtrl::mGetGroundinfo(Input(), false));
  EXPECT_TRUE(log.Contains(host::LogType::Error, "step.type Error = 8"));
  // The old result is dropped when a start is attempted, so a failed start can't be mistaken for
  // the previous battle's outcome.
  EXPECT_FALSE(InterCmdCtrl::mBattleOverDate);
  intptr_t open = InterCmdCtrl::Handle();
  // The simulator did open a battle, only its first event was wrong, so the handle stays set until
  // the next start or clear.
  EXPECT_NE(open, 0);
  Push(1, SetUpBytes());
  EXPECT_TRUE(InterCmdCtrl::mGetGroundinfo(Input(), false));
  EXPECT_EQ(Sim().stopped.back(), open);  // the stray battle is stopped before the next start

  Sim().refuse = true;
  EXPECT_FALSE(InterCmdCtrl::mGetGroundinfo(Input(), false));
  // A refused start leaves nothing to stop, unlike the wrong first event above.
  EXPECT_EQ(InterCmdCtrl::Handle(), 0);
}

TEST_F(DriverTest, CorruptOrStrayEventsEndTheActionsWithoutAResult) {
  struct Row {
    int32_t type;
    std::vector<uint8_t> bytes;
  };
  // An attack and a charge that can't be decoded, an event type the driver doesn't act on, and a
  // second set-up in mid-battle.
  for (Row r : {Row{2, {1, 0, 0, 4, 0}}, Row{7, {9}}, Row{4, {}}, Row{1, SetUpBytes()}}) {
    Push(1, SetUpBytes());
    Push(r.type, r.bytes);
    InterCmdCtrl::mGetGroundinfo(Input(), false);
    InterCmdCtrl::ActionList queue;
    // Created after the set-up, so it counts only what the next action logs: one line, at either
    // level.
    host::LogCapture log(true);
    EXPECT_FALSE(InterCmdCtrl::mGetNextAction(queue)) << r.type;
    EXPECT_TRUE(queue.empty());
    EXPECT_FALSE(InterCmdCtrl::mBattleOverDate);
    EXPECT_EQ(log.Count(host::LogType::Warning) + log.Count(host::LogType::Error), 1u) << r.type;
  }
}

TEST_F(DriverTest, ASimulatorThatNeverEndsIsCapped) {
  Push(1, SetUpBytes());
  // More rounds than the lowered cap, and no end event, so only the cap can stop the loop in time.
  for (int i = 0; i < 50; ++i) Push(8, RoundBytes(i));
  auto saved = InterCmdCtrl::MaxStepsPerBattle;
  InterCmdCtrl::MaxStepsPerBattle = 20;
  InterCmdCtrl::mGetGroundinfo(Input(), false);
  host::LogCapture log(true);
  InterCmdCtrl battle;
  battle.JumpBattle();
  // Restored before the checks, because the limit is static and would shorten later battles.
  InterCmdCtrl::MaxStepsPerBattle = saved;
  // Twenty steps for the cap and one for reading the set-up.
  EXPECT_LE(Sim().steps, 21);
  EXPECT_TRUE(log.Contains(host::LogType::Error, "did not end"));
}

TEST_F(DriverTest, CommanderSkillAndManualSwitchReachTheRunningBattle) {
  EXPECT_FALSE(InterCmdCtrl::mSetskill(9001));
  EXPECT_FALSE(InterCmdCtrl::mSetmanual(1));
  EXPECT_FALSE(InterCmdCtrl::GetBattleByReport());  // no native call without a battle
  Push(1, SetUpBytes());
  InterCmdCtrl::mGetGroundinfo(Input(), false);
  EXPECT_TRUE(InterCmdCtrl::mSetskill(9001));
  host::LogCapture log(true);
  EXPECT_FALSE(InterCmdCtrl::mSetskill(5));
  // The 7 is the simulator's return code for a refused skill.
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "技能设置失败7"));
  EXPECT_TRUE(InterCmdCtrl::mSetmanual(1));
  // A single entry also proves that the earlier call, made without a battle, never reached the
  // simulator. The second argument is sent as 0.
  EXPECT_EQ(Sim().manual, (std::vector<std::pair<int32_t, int32_t>>{{1, 0}}));
  // The operation bytes can be fetched while the battle is still running.
  EXPECT_EQ(*InterCmdCtrl::GetBattleBytes(), Sim().operation);
}

TEST(InterCmdCtrlLookups, HeroTagsMonstersAndChanges) {
  struct Row {
    int tag, herotag, expected;
  };
  // The rows fit one rule: 2 once tag reaches herotag, otherwise 1. So 3 against 2 gives 2, equal
  // zeros give 2, and 2 against 3 gives 1.
  for (Row r : {Row{3, 2, 2}, Row{1, 2, 1}, Row{0, 0, 2}, Row{7, 0, 2}, Row{2, 3, 1}})
    EXPECT_EQ(InterCmdCtrl::GetHeroTagIsMonsterOrIsAwake(r.tag, r.herotag), r.expected)
        << r.tag << "," << r.herotag;

  auto g = std::make_shared<battle::report::groundinfo>();
  auto h = std::make_shared<battle::report::heroinfo>();
  h->pos = 4;
  h->tag = 3;
  g->def = host::lua::Array<std::shared_ptr<battle::report::heroinfo>>::Of({h});
  EXPECT_EQ(InterCmdCtrl::Getmonster(4, g), 2);
  h->tag = 2;
  EXPECT_EQ(InterCmdCtrl::Getmonster(4, g), 1);
  // Zero means there is no such hero, whether the position is empty or the whole ground
  // information is null.
  EXPECT_EQ(InterCmdCtrl::Getmonster(1, g), 0);
  EXPECT_EQ(InterCmdCtrl::Getmonster(4, nullptr), 0);
  EXPECT_EQ(InterCmdCtrl::GetGroundinfoOneData(4, g), h);

  auto change = std::make_shared<battle::report::change>();
  auto old = InterCmdCtrl::NewBattleChange(1, 2, change);
  // Returns a new object and leaves the old one as it was, so holders of the old pointer see no
  // change.
  auto fresh = InterCmdCtrl::ChangeBattleChange(old, 3, 4, nullptr);
  EXPECT_NE(fresh, old);
  EXPECT_EQ(old->mAtkid, 1);
  EXPECT_EQ(old->mChange, change);
  EXPECT_EQ(fresh->mSkill, 4);

  InterCmdCtrl::mBattleChangeDic[7] = old;
  EXPECT_EQ(InterCmdCtrl::GetChangeById(7), old);
  host::LogCapture log(true);
  EXPECT_FALSE(InterCmdCtrl::GetChangeById(8));
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "不存在的id8"));
  InterCmdCtrl::mBattleChangeDic.clear();

  std::map<int32_t, BattleSceneSysShared::ChangeList> lists;
  InterCmdCtrl::Newlistchange(lists, 5);
  // Checked with count first, because the indexing below would itself create the entry.
  ASSERT_EQ(lists.count(5), 1u);
  EXPECT_TRUE(lists[5].empty());
}

// Positions come from the report: one at the edge of the integer range mirrors without
// overflowing (it wraps), and the ordinary ones as before.
TEST(BattleMirror, PositionsAtTheIntegerEdgesWrapInsteadOfOverflowing) {
  // The mirrored position is 5 - pos in 32 bits. For INT32_MIN that is 5 + 2^31, which wraps to
  // INT32_MIN + 5. For INT32_MAX the result still fits, as -2147483642, which is INT32_MIN + 6.
  struct Case {
    int32_t pos, mirrored;
  } cases[] = {
      {0, 5},
      {5, 0},
      {3, 2},
      {INT32_MIN, INT32_MIN + 5},
      {INT32_MIN + 4, INT32_MIN + 1},
      {INT32_MAX, INT32_MIN + 6},
  };
  for (const auto& c : cases) {
    auto h = std::make_shared<battle::report::heroinfo>();
    h->pos = c.pos;
    battle::report::groundinfo g;
    g.atk = host::lua::Array<std::shared_ptr<battle::report::heroinfo>>::Of({h});
    battlelog::Mirror(g);
    ASSERT_TRUE(g.def);
    // The hero was placed among the attackers and is read from the defenders, since mirroring
    // swaps the sides as well.
    EXPECT_EQ((*g.def)[0]->pos, c.mirrored) << c.pos;
    battle::report::attack a;
    a.atk = c.pos;
    // The attack overload has to follow the same arithmetic, or attackers and heroes would no
    // longer match up.
    battlelog::Mirror(a);
    EXPECT_EQ(a.atk, c.mirrored) << c.pos;
  }
}
