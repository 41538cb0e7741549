// Action pacing: start with or without camera travel, end detection, deaths, re-ranking,
// next action and settlement.
#include <gtest/gtest.h>

#include "battle/scene/BattleTestScene.h"

namespace {

// Steps the scene through the life of an action and checks what it reports to the scripts at each
// stage. Action queues a record, Step starts it or looks for its end, and re-ranking removes it
// from the queue before the next one is fetched. Work that takes time ends in a named script call,
// so the tests run the clock and then compare the recorded calls. Later groups cover the report
// bytes and passes whose troop is destroyed while they run.
class BattleScenePacing : public battletest::BattleTestScene {};

TEST_F(BattleScenePacing, ActionWithoutActingTroopStartsAtOnce) {
  Action(1, {4});
  ClearCalls();
  scene->Step();
  EXPECT_TRUE(scene->isInAction);
  EXPECT_FALSE(scene->isCamInAckAction);
  // No troop stands at position 1, so there is nothing for the camera to travel to and the start
  // is reported within the same step.
  EXPECT_EQ(Calls(), std::vector<std::string>{"MainBattle.DoStartAction"});
}

TEST_F(BattleScenePacing, CameraTravelsToTheActorFirstEvenWhenOnlyDepthDiffers) {
  auto role = AddTroop(1, 500);
  Run(3);
  camera->InitData(nullptr);  // moves enabled without an opening
  camera->mBattleSceneSys = scene;
  auto rig = camera->TransformPtr();
  // The rig already has the actor's x and differs in z alone. A distance test on x only would skip
  // the travel and start the action at once.
  rig->SetPosition({role->TransformPtr()->GetPosition().x, 1, -10});
  Action(1, {4});
  ClearCalls();
  scene->Step();
  EXPECT_TRUE(scene->isCamInAckAction);
  EXPECT_EQ(CountCalls("MainBattle.DoStartAction"), 0u);
  Run(0.1);
  EXPECT_EQ(CountCalls("MainBattle.DoStartAction"), 1u);
  EXPECT_FALSE(scene->isCamInAckAction);
}

TEST_F(BattleScenePacing, ActionEndsWhenEveryParticipantRestsAndNoEffectIsPending) {
  auto a = AddTroop(1, 500);
  auto b = AddTroop(4, 500);
  auto action = Action(1, {4});
  action->watchid = {{1, true}, {4, true}};
  scene->isInAction = true;
  scene->Step();
  EXPECT_EQ(CountCalls("MainBattle.BackAction"), 0u);  // nothing to wait for yet
  // Only after this call does the scene have participants to watch; the step before it must not
  // take an empty list for a finished action.
  scene->AddNilHitAction();
  b->ActionHeroIng = true;
  // A raised flag and a pending effect both hold the action here. They are released one after the
  // other, which shows that either is enough to delay the end.
  scene->EffectChain = 1;
  scene->Step();
  EXPECT_EQ(CountCalls("MainBattle.BackAction"), 0u);
  scene->WatchOver();
  EXPECT_FALSE(b->ActionHeroIng);
  scene->Step();
  EXPECT_EQ(CountCalls("MainBattle.BackAction"), 0u);  // the chained effect holds it
  // A negative counter stands for no pending effect, so the next step may finish the action.
  scene->EffectChain = -1;
  scene->Step();
  EXPECT_EQ(CountCalls("MainBattle.BackAction"), 1u);
  EXPECT_TRUE(scene->ActionOverDic.empty());
  (void)a;
}

TEST_F(BattleScenePacing, NoWatchedTroopAsksForTheDieAction) {
  Action(1, {4});
  ClearCalls();
  scene->AddNilHitAction();
  // The record's watchid was left empty, so no troop could ever signal an end and the scripts are
  // asked at once.
  EXPECT_EQ(Calls(), std::vector<std::string>{"MainBattle.DieAction"});
}

TEST_F(BattleScenePacing, DeathPassDestroysTheFirstDeadAndLiftsTheOthers) {
  auto a = AddTroop(0, 500);
  auto b = AddTroop(1, 500);
  AddTroop(4, 500);
  Run(3);
  a->Hp = 0;
  b->Hp = 0;
  const float y = b->TransformPtr()->GetPosition().y;
  ClearCalls();
  scene->ReInitRanksPosition("DeadDone");
  // Dead troops leave the dictionary before any time passes, while their objects are dealt with
  // during the run.
  EXPECT_EQ(scene->NPCDic.count(0) + scene->NPCDic.count(1), 0u);
  Run(0.1);
  EXPECT_EQ(Calls(), std::vector<std::string>{"MainBattle.DeadDone"});
  EXPECT_TRUE(host::Object::IsNull(a->GetGameObject()));
  EXPECT_FALSE(host::Object::IsNull(b->GetGameObject()));
  EXPECT_NEAR(b->TransformPtr()->GetPosition().y, y + 3, 1e-3);
  ClearCalls();
  // Nobody is dead any more, so the call comes back without a run in between.
  scene->ReInitRanksPosition("None");
  EXPECT_EQ(Calls(), std::vector<std::string>{"MainBattle.None"});
}

TEST_F(BattleScenePacing, ClosingReRankRetiresTheActionAndReportsAnEmptyQueue) {
  auto own = AddTroop(0, 500);  // the only own troop closes up to rank 2
  Action(0, {4});
  ClearCalls();
  scene->SetRanksSorting("Sorted");
  Run(1.0);
  // The argument true says that the queue is empty: the only action was removed by this re-rank.
  EXPECT_EQ(Calls(), std::vector<std::string>{"MainBattle.Sorted|true"});
  EXPECT_TRUE(scene->mBattleMainList.empty());
  EXPECT_NEAR(own->TransformPtr()->GetPosition().x, scene->GetVector3byRanks(2).x, 1e-4);
}

TEST_F(BattleScenePacing, SettlementAndReplayNeedNoSimulator) {
  InterCmdCtrl::mBattleOverDate->result = 1;
  EXPECT_EQ(scene->GetTlement(), 1);
  ClearCalls();
  scene->Settlement();
  EXPECT_EQ(Calls(), std::vector<std::string>{"MainBattle.Settlement|1|false"});
  // Without a result record the outcome reads as 2, and the settlement sends nothing to the
  // scripts.
  InterCmdCtrl::mBattleOverDate = nullptr;
  EXPECT_EQ(scene->GetTlement(), 2);
  ClearCalls();
  scene->Settlement();
  EXPECT_TRUE(Calls().empty());
  EXPECT_TRUE(scene->GetNextAction());  // no simulator runs
  BattleSceneSys::isRePlayer = true;
  Action(1, {4});
  // In a replay the return value depends on the queue: false while an action is waiting, true once
  // it is empty.
  EXPECT_FALSE(scene->GetNextAction());
  scene->mBattleMainList.clear();
  EXPECT_TRUE(scene->GetNextAction());
  // The replay flag is static and would otherwise reach the next test.
  BattleSceneSys::isRePlayer = false;
}

TEST_F(BattleScenePacing, OpeningReRanksTroopsFrontFirstThenStarts) {
  auto rear = AddTroop(0, 500);
  auto front = AddTroop(2, 500);
  // The scene keeps its lists front rank first.
  scene->NPCSelfList = {front, rear};
  ClearCalls();
  scene->OpenBattle();
  EXPECT_TRUE(scene->isFirstGoin);
  Run(3.0);
  EXPECT_FALSE(scene->isFirstGoin);
  // Ranks fill from the front without gaps: the troop from 2 takes rank 2, and the one from 0
  // moves up to rank 1.
  EXPECT_NEAR(front->TransformPtr()->GetPosition().x, scene->GetVector3byRanks(2).x, 1e-4);
  EXPECT_NEAR(rear->TransformPtr()->GetPosition().x, scene->GetVector3byRanks(1).x, 1e-4);
  EXPECT_EQ(CountCalls("UIBattleWnd.UIReady|true"), 1u);
  EXPECT_EQ(CountCalls("MainBattle.StartAction|true"), 1u);
}

TEST_F(BattleScenePacing, RankPointsSpreadFromTheSideAnchors) {
  // Each side has three ranks 2 apart around its anchor: -4 gives -6, -4 and -2, and 4 gives 2, 4
  // and 6.
  const float want[] = {-6, -4, -2, 2, 4, 6};
  for (int i = 0; i < 6; ++i) {
    auto p = scene->GetVector3byRanks(i);
    EXPECT_FLOAT_EQ(p.x, want[i]) << i;
    EXPECT_FLOAT_EQ(p.y, 1);
  }
}

}  // namespace

namespace {

class BattleSceneReport : public battletest::BattleTestScene {};

TEST_F(BattleSceneReport, BytesComeFromTheDriver) {
  InterCmdCtrl::pBattleBytes = host::lua::Bytes::Of({1, 2});
  InterCmdCtrl::pBattleReport = host::lua::Bytes::Of({3});
  ASSERT_NE(BattleSceneSys::GetBattleBytes(), nullptr);
  EXPECT_EQ(*BattleSceneSys::GetBattleBytes(), (std::vector<uint8_t>{1, 2}));
  EXPECT_EQ(*BattleSceneSys::GetBattleReport(), (std::vector<uint8_t>{3}));
  // Both buffers are static, so they are emptied for later tests.
  InterCmdCtrl::pBattleBytes = {};
  InterCmdCtrl::pBattleReport = {};
}

}  // namespace

namespace {

class BattleSceneStalls : public battletest::BattleTestScene {};

TEST_F(BattleSceneStalls, DeathPassGoesOnWhenTheDeadTroopIsDestroyedMidRise) {
  auto a = AddTroop(0, 500);
  AddTroop(4, 500);
  a->Hp = 0;
  ClearCalls();
  scene->ReInitRanksPosition("DeadDone");
  // The object goes before the first frame of the pass. The script call must still come, or the
  // battle would wait for it forever.
  host::Object::DestroyImmediate(a->GetGameObject());
  Run(0.1);
  EXPECT_EQ(Calls(), std::vector<std::string>{"MainBattle.DeadDone"});
}

TEST_F(BattleSceneStalls, ReRankGoesOnWhenTheMovingTroopIsDestroyed) {
  auto own = AddTroop(0, 500);
  Action(0, {4});
  scene->isInAction = true;
  ClearCalls();
  scene->SetRanksSorting("Sorted");
  host::Object::DestroyImmediate(own->GetGameObject());
  Run(1.0);
  EXPECT_EQ(Calls(), std::vector<std::string>{"MainBattle.Sorted|true"});
}

TEST_F(BattleSceneStalls, ClearingDropsThePlatesWithTheirObjects) {
  auto window = MakeWindow();
  scene->InitData(window, nullptr);
  auto plateObj = Node("plate", window->GetGameObject()->FindChild("NPCList"));
  scene->PlayerUIList[1] = plateObj->AddComponent<UIBattleHPWnd>();
  scene->DoClear();
  EXPECT_TRUE(scene->PlayerUIList.empty());
  // Clearing has to destroy the plate object as well as drop its map entry.
  EXPECT_TRUE(host::Object::IsNull(plateObj));
}

}  // namespace
