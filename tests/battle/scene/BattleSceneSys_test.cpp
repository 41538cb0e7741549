// Entering a battle (the set-up record, loading behind the bar, troop creation and opening) and
// the pacing of its actions: start with or without camera travel, end detection, deaths,
// re-ranking, next action and settlement.
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/scene/BattleTestScene.h"
#include "host/system/LogCapture.h"

namespace {

// Takes a battle from its set-up record through loading, troop creation and opening to its
// settlement, and then paces single actions. The fixture stores a record with three heroes in
// InterCmdCtrl, where InitData finds it when it gets no bytes of its own. DoInitData then requests
// the resources, LoadOver builds the troops and OpenBattle starts the fight, so the calls must
// come in that order. The later groups skip all this and place troops by hand.
class BattleSceneSetup : public battletest::BattleTestScene {
 protected:
  void SetUp() override {
    BattleTestScene::SetUp();
    auto gi = std::make_shared<battle::report::groundinfo>();
    gi->mround = 12;
    // Hero takes position, hero id and strength. Own heroes stand at 0 and 2 and the enemy at 4,
    // which leaves the other positions free for the tests of missing heroes.
    gi->atk = host::lua::Array<std::shared_ptr<battle::report::heroinfo>>::Of(
        {Hero(0, 10, 500), Hero(2, 12, 800)});
    gi->def = host::lua::Array<std::shared_ptr<battle::report::heroinfo>>::Of({Hero(4, 14, 600)});
    gi->skills = host::lua::Array<int32_t>::Of({301, 302});
    gi->masterpoint0 = 33;
    InterCmdCtrl::mBattleSaveGroundinfo = gi;
    window = MakeWindow();
  }
  void TearDown() override {
    // The record is static, so an empty one replaces it; otherwise the next test would enter a
    // battle with these heroes.
    InterCmdCtrl::mBattleSaveGroundinfo = std::make_shared<battle::report::groundinfo>();
    BattleTestScene::TearDown();
  }
  std::shared_ptr<UIBattleWnd> window;
};

TEST_F(BattleSceneSetup, FirstEntryLoadsBehindTheBarAndOpensWhenEverythingArrived) {
  // Null bytes select the stored record. Its mround of 12 becomes MaxNum, and the strength of each
  // hero is filed under its position.
  scene->InitData(window, nullptr);
  EXPECT_EQ(scene->MaxNum, 12);
  EXPECT_FLOAT_EQ(scene->herohp[2], 800);
  EXPECT_TRUE(scene->isInAction);
  ClearCalls();
  scene->DoInitData();
  auto calls = Calls();
  // The entries below are read by index, so a shorter list has to stop the test here.
  ASSERT_GE(calls.size(), 6u);
  EXPECT_EQ(calls[0], "MainBattle.BuildEffect|301");
  EXPECT_EQ(calls[2], "MainBattle.BuildRole|10|0|2");
  // Two effects and three heroes are requested first, which puts the map at index 5.
  EXPECT_EQ(calls[5].rfind("UIBattleWnd.SetBattleMap", 0), 0u);
  // Only the first request for a model counts as a new load. A repeated id, \"0\" and an empty id
  // are refused, so they do not add to what the bar waits for.
  EXPECT_TRUE(scene->BuildStartRole("10"));
  EXPECT_FALSE(scene->BuildStartRole("10"));
  EXPECT_FALSE(scene->BuildStartRole("0"));
  EXPECT_FALSE(scene->BuildStartRole(""));
  Run(1);
  EXPECT_TRUE(scene->NPCDic.empty());  // nothing has arrived yet
  scene->BGLoadOver();
  Run(1);
  EXPECT_TRUE(scene->NPCDic.empty());  // half the loads: the bar stops at half
  // Two loads are open, the background and model 10. One has arrived, so the bar stops at 1 / 2.
  EXPECT_NEAR(scene->mBattleLoading->mSlider->GetValue(), 0.5f, 1e-4);
  auto model = host::GameObject::Create("model");
  scene->BuildEndRole("10", model);
  ASSERT_NE(scene->GetResourceRole("10"), nullptr);
  // The stored template is renamed to its id, two spaces, a colon and the model's own name.
  EXPECT_EQ(scene->GetResourceRole("10")->GetName(), "10  :model");
  // The last load has arrived, so the bar can fill and the troops are built without a further call
  // from the test.
  Run(0.5);
  EXPECT_EQ(scene->NPCDic.size(), 3u);
}

TEST_F(BattleSceneSetup, LoadingBarRunsOnRealTime) {
  scene->InitData(window, nullptr);
  scene->DoInitData();
  scene->BGLoadOver();
  // With the time scale at 0, scaled time stands still. The bar must fill all the same, or a
  // paused game could never finish loading.
  engine->SetTimeScale(0);
  Run(0.6);
  EXPECT_EQ(scene->NPCDic.size(), 3u);
  engine->SetTimeScale(1);
}

TEST_F(BattleSceneSetup, TroopsAreBuiltRearFirstAndListedFrontFirst) {
  scene->InitData(window, nullptr);
  ClearCalls();
  // LoadOver is called directly, which leaves out the bar and its waiting time.
  scene->LoadOver();
  ASSERT_EQ(scene->NPCSelfList.size(), 2u);
  // The list runs from the front rank back, so position 2 comes before 0 although the troops are
  // built in the opposite order.
  EXPECT_EQ(scene->NPCSelfList[0]->Playerid, 2);
  EXPECT_EQ(scene->NPCSelfList[1]->Playerid, 0);
  EXPECT_EQ(scene->NPCDic[2]->GetGameObject()->GetName(), "2");
  EXPECT_EQ(scene->NPCDic[2]->TransformPtr()->ParentPtr(), scene->sSelf.get());
  EXPECT_EQ(scene->NPCDic[4]->Hp, 600);
  EXPECT_EQ(CountCalls("UIBattleWnd.CloneHeroIcon"), 3u);
  EXPECT_EQ(CountCalls("UIBattleWnd.UpDataHPData"), 1u);
  auto calls = Calls();
  std::vector<std::string> plates;
  for (auto& c : calls)
    if (c.rfind("UIBattleWnd.CloneNPC", 0) == 0) plates.push_back(c);
  // Plates follow the order of the lists, own side first, and not the order in which the troops
  // were built.
  EXPECT_EQ(plates, (std::vector<std::string>{"UIBattleWnd.CloneNPC|2", "UIBattleWnd.CloneNPC|0",
                                              "UIBattleWnd.CloneNPC|4"}));
  // Own heroes at 0 and 2: after the opening the one from 2 holds rank 2, the one from 0 rank 1.
  scene->OpenBattle();
  EXPECT_FALSE(window->GetGameObject()->FindChild("Loading")->ActiveSelf());
  Run(3.2);
  EXPECT_NEAR(scene->NPCDic[2]->TransformPtr()->GetPosition().x, scene->GetVector3byRanks(2).x,
              1e-4);
  EXPECT_NEAR(scene->NPCDic[0]->TransformPtr()->GetPosition().x, scene->GetVector3byRanks(1).x,
              1e-4);
  EXPECT_EQ(CountCalls("MainBattle.StartAction|true"), 1u);
}

TEST_F(BattleSceneSetup, LaterEntrySkipsLoadingAndKeepsTemplateObjects) {
  // A hidden loading panel is what makes this a later entry.
  window->GetGameObject()->FindChild("Loading")->SetActive(false);
  auto kept = host::GameObject::Create("kept");
  kept->TransformPtr()->SetParent(root->FindChild("RoleList")->TransformPtr());
  scene->AddResourceRole("5", kept);
  scene->InitData(window, nullptr);
  // The map of templates is emptied, but the object under RoleList lives on and can be used again.
  EXPECT_TRUE(scene->ResourceRole.empty());
  EXPECT_FALSE(host::Object::IsNull(kept));
  // No bar runs this time, so all three troops exist as soon as the call returns.
  scene->DoInitData();
  EXPECT_EQ(scene->NPCDic.size(), 3u);
}

TEST_F(BattleSceneSetup, RefusedSetUpOpensAnEmptyBattle) {
  host::LogCapture log(true);
  auto bytes = std::make_shared<std::vector<uint8_t>>(std::vector<uint8_t>{1, 2, 3});
  scene->InitData(window, bytes);
  // Even refused bytes must leave a record behind, because the steps that follow read it.
  ASSERT_NE(scene->sgroundinfo, nullptr);
  window->GetGameObject()->FindChild("Loading")->SetActive(false);
  scene->DoInitData();
  EXPECT_TRUE(scene->NPCDic.empty());
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "Error!!! 没有创建角色"));
}

TEST_F(BattleSceneSetup, ARefusedBattleStillSettlesOnceForTheScripts) {
  host::LogCapture log(true);
  InterCmdCtrl::mBattleOverDate->result = 1;  // an earlier battle's result is not replayed
  scene->InitData(window, std::make_shared<std::vector<uint8_t>>(std::vector<uint8_t>{1, 2, 3}));
  // The abnormal result 2 has replaced the 1 set above.
  EXPECT_EQ(scene->GetTlement(), 2);
  ClearCalls();
  scene->Settlement();
  EXPECT_EQ(Calls(), std::vector<std::string>{"MainBattle.Settlement|2|false"});
  ClearCalls();
  // A second settlement sends nothing, so the scripts cannot settle the same battle twice.
  scene->Settlement();
  EXPECT_TRUE(Calls().empty());
}

// The simulator hands over a set-up and one action, then an event that does not decode: the
// battle ends there and the scripts still get their settlement, once, with the abnormal result.
TEST_F(BattleSceneSetup, ABattleCorruptMidwayStillSettlesOnceForTheScripts) {
  // The destructor puts the real module back even when a failed ASSERT leaves the test early.
  struct Scripted {
    Scripted() { battletest::InstallScripted(); }
    ~Scripted() { host::battlelib::NativeModule::Restore("battle"); }
  } simulator;
  host::LogCapture log(true);
  battle::report::groundinfo setup = *InterCmdCtrl::mBattleSaveGroundinfo;
  battle::report::attack first;
  first.atk = 2;
  // The number beside each event is its type: 1 carries the set-up and 2 an action. They are
  // handed out in the order in which they are added.
  battletest::Sim().events.emplace_back(1, battletest::Encode(setup));
  battletest::Sim().events.emplace_back(2, battletest::Encode(first));
  battletest::Sim().events.emplace_back(2, std::vector<uint8_t>{0x0a, 0x7f, 0x01});
  scene->InitData(window, std::make_shared<std::vector<uint8_t>>(std::vector<uint8_t>{1, 2, 3}));
  // Reading the set-up alone must not end the battle; otherwise the two calls below would not show
  // where it breaks.
  ASSERT_FALSE(InterCmdCtrl::mAbnormalEnd);
  EXPECT_FALSE(scene->GetNextAction());  // the first action plays
  // True means that no further action follows. The same value marks an ordinary end, so the log
  // and the result are needed to tell them apart.
  EXPECT_TRUE(scene->GetNextAction());   // the broken one ends the battle
  EXPECT_TRUE(log.Contains(host::LogType::Error, "corrupt battle event of type 2"));
  EXPECT_EQ(scene->GetTlement(), 2);
  ClearCalls();
  scene->Settlement();
  EXPECT_EQ(Calls(), std::vector<std::string>{"MainBattle.Settlement|2|false"});
  ClearCalls();
  scene->Settlement();
  EXPECT_TRUE(Calls().empty());
  // A handle that is still open is cleared here, while the scripted module is installed; its
  // destructor runs only after this line.
  if (InterCmdCtrl::Handle() != 0) InterCmdCtrl::mClear();
}

TEST_F(BattleSceneSetup, HeroLookupsAndTags) {
  scene->InitData(window, nullptr);
  EXPECT_EQ(scene->GetHeroId(2), 12);
  // No hero stands at 5, and the lookup answers 0 instead of failing.
  EXPECT_EQ(scene->GetHeroId(5), 0);
  // The static lookup needs no scene object and finds the same heroes by position.
  EXPECT_EQ(BattleSceneSys::GetHeroIdByPos(4), 14);
  EXPECT_EQ(scene->Getmonster(4), 1);
  EXPECT_EQ(scene->Getmonster(5), 0);
  EXPECT_TRUE(BattleSceneSys::TagIsMonster(3));
  EXPECT_EQ(BattleSceneSys::TagIsAwake(1), 0);
  EXPECT_EQ(BattleSceneSys::TagIsAwake(2), 1);
}

TEST_F(BattleSceneSetup, TemplateLookupsWarnForUnknownIds) {
  host::LogCapture log(true);
  EXPECT_EQ(scene->GetResourceEffect("9"), nullptr);
  // Asking for a copy of an unknown effect gives null and a warning of its own, different from
  // that of the plain lookup.
  EXPECT_EQ(scene->BuildResourceEffect("9"), nullptr);
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "Id Error = 9"));
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "特效资源加载异常 id = 9"));
  auto fx = host::GameObject::Create("fx");
  fx->SetActive(false);
  scene->AddResourceEffect("9", fx);
  auto copy = scene->BuildResourceEffect("9");
  ASSERT_NE(copy, nullptr);
  // The template is inactive, but the copy made from it has to be switched on.
  EXPECT_TRUE(copy->ActiveSelf());
  EXPECT_FALSE(scene->BuildStartEffect("3"));  // no loading panel before a battle is entered
}

}  // namespace

namespace {

// These tests need no set-up record: AddTroop fills the positions and Action fills the queue.
class BattleScenePacing : public battletest::BattleTestScene {};

TEST_F(BattleScenePacing, ActionWithoutActingTroopStartsAtOnce) {
  Action(1, {4});
  ClearCalls();
  scene->Step();
  EXPECT_TRUE(scene->isInAction);
  EXPECT_FALSE(scene->isCamInAckAction);
  EXPECT_EQ(Calls(), std::vector<std::string>{"MainBattle.DoStartAction"});
}

TEST_F(BattleScenePacing, CameraTravelsToTheActorFirstEvenWhenOnlyDepthDiffers) {
  auto role = AddTroop(1, 500);
  Run(3);
  camera->InitData(nullptr);  // moves enabled without an opening
  camera->mBattleSceneSys = scene;
  auto rig = camera->TransformPtr();
  // Height and x already match the actor, which leaves depth as the only reason to travel.
  rig->SetPosition({role->TransformPtr()->GetPosition().x, 1, -10});
  Action(1, {4});
  ClearCalls();
  scene->Step();
  EXPECT_TRUE(scene->isCamInAckAction);
  // The start is held back until the camera arrives, so the scripts do not act out of view.
  EXPECT_EQ(CountCalls("MainBattle.DoStartAction"), 0u);
  Run(0.1);
  EXPECT_EQ(CountCalls("MainBattle.DoStartAction"), 1u);
  EXPECT_FALSE(scene->isCamInAckAction);
}

TEST_F(BattleScenePacing, ActionEndsWhenEveryParticipantRestsAndNoEffectIsPending) {
  auto a = AddTroop(1, 500);
  auto b = AddTroop(4, 500);
  auto action = Action(1, {4});
  // Both troops are named as participants, so neither may be busy when the end is reported.
  action->watchid = {{1, true}, {4, true}};
  scene->isInAction = true;
  scene->Step();
  EXPECT_EQ(CountCalls("MainBattle.BackAction"), 0u);  // nothing to wait for yet
  scene->AddNilHitAction();
  b->ActionHeroIng = true;
  scene->EffectChain = 1;
  scene->Step();
  EXPECT_EQ(CountCalls("MainBattle.BackAction"), 0u);
  // WatchOver lowers the flag without waiting for a clip, yet the pending effect still delays the
  // end.
  scene->WatchOver();
  EXPECT_FALSE(b->ActionHeroIng);
  scene->Step();
  EXPECT_EQ(CountCalls("MainBattle.BackAction"), 0u);  // the chained effect holds it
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
  EXPECT_EQ(Calls(), std::vector<std::string>{"MainBattle.DieAction"});
}

TEST_F(BattleScenePacing, DeathPassDestroysTheFirstDeadAndLiftsTheOthers) {
  auto a = AddTroop(0, 500);
  auto b = AddTroop(1, 500);
  AddTroop(4, 500);
  Run(3);
  a->Hp = 0;
  b->Hp = 0;
  // The height is read before the pass, because the second dead troop is raised by 3 from wherever
  // it stands.
  const float y = b->TransformPtr()->GetPosition().y;
  ClearCalls();
  scene->ReInitRanksPosition("DeadDone");
  EXPECT_EQ(scene->NPCDic.count(0) + scene->NPCDic.count(1), 0u);
  Run(0.1);
  EXPECT_EQ(Calls(), std::vector<std::string>{"MainBattle.DeadDone"});
  // Only the first dead troop loses its object. The second keeps it, although neither is in the
  // dictionary any longer.
  EXPECT_TRUE(host::Object::IsNull(a->GetGameObject()));
  EXPECT_FALSE(host::Object::IsNull(b->GetGameObject()));
  EXPECT_NEAR(b->TransformPtr()->GetPosition().y, y + 3, 1e-3);
  ClearCalls();
  scene->ReInitRanksPosition("None");
  EXPECT_EQ(Calls(), std::vector<std::string>{"MainBattle.None"});
}

TEST_F(BattleScenePacing, ClosingReRankRetiresTheActionAndReportsAnEmptyQueue) {
  auto own = AddTroop(0, 500);  // the only own troop closes up to rank 2
  Action(0, {4});
  ClearCalls();
  scene->SetRanksSorting("Sorted");
  Run(1.0);
  EXPECT_EQ(Calls(), std::vector<std::string>{"MainBattle.Sorted|true"});
  EXPECT_TRUE(scene->mBattleMainList.empty());
  // A lone troop does not stay at the rear: from position 0 it closes up to the front rank at x
  // -2.
  EXPECT_NEAR(own->TransformPtr()->GetPosition().x, scene->GetVector3byRanks(2).x, 1e-4);
}

TEST_F(BattleScenePacing, SettlementAndReplayNeedNoSimulator) {
  InterCmdCtrl::mBattleOverDate->result = 1;
  EXPECT_EQ(scene->GetTlement(), 1);
  ClearCalls();
  scene->Settlement();
  EXPECT_EQ(Calls(), std::vector<std::string>{"MainBattle.Settlement|1|false"});
  // A missing record differs from an abnormal end: the result reads 2 in both cases, but here no
  // settlement is sent.
  InterCmdCtrl::mBattleOverDate = nullptr;
  EXPECT_EQ(scene->GetTlement(), 2);
  ClearCalls();
  scene->Settlement();
  EXPECT_TRUE(Calls().empty());
  // With no simulator there is nobody to supply another action, so the answer is true.
  EXPECT_TRUE(scene->GetNextAction());  // no simulator runs
  BattleSceneSys::isRePlayer = true;
  Action(1, {4});
  EXPECT_FALSE(scene->GetNextAction());
  scene->mBattleMainList.clear();
  EXPECT_TRUE(scene->GetNextAction());
  BattleSceneSys::isRePlayer = false;
}

TEST_F(BattleScenePacing, OpeningReRanksTroopsFrontFirstThenStarts) {
  auto rear = AddTroop(0, 500);
  auto front = AddTroop(2, 500);
  // The scene keeps its lists front rank first.
  scene->NPCSelfList = {front, rear};
  ClearCalls();
  scene->OpenBattle();
  // The flag is up from the call until the troops have taken their ranks, and must be down after
  // the 3 s run.
  EXPECT_TRUE(scene->isFirstGoin);
  Run(3.0);
  EXPECT_FALSE(scene->isFirstGoin);
  EXPECT_NEAR(front->TransformPtr()->GetPosition().x, scene->GetVector3byRanks(2).x, 1e-4);
  EXPECT_NEAR(rear->TransformPtr()->GetPosition().x, scene->GetVector3byRanks(1).x, 1e-4);
  EXPECT_EQ(CountCalls("UIBattleWnd.UIReady|true"), 1u);
  EXPECT_EQ(CountCalls("MainBattle.StartAction|true"), 1u);
}

TEST_F(BattleScenePacing, RankPointsSpreadFromTheSideAnchors) {
  // Indices 0 to 2 belong to the own side and 3 to 5 to the enemy, so the front ranks, 2 and 3,
  // face each other at -2 and 2.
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
  // A null result stops the test here, before the next line dereferences it.
  ASSERT_NE(BattleSceneSys::GetBattleBytes(), nullptr);
  EXPECT_EQ(*BattleSceneSys::GetBattleBytes(), (std::vector<uint8_t>{1, 2}));
  EXPECT_EQ(*BattleSceneSys::GetBattleReport(), (std::vector<uint8_t>{3}));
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
  // The troop is gone before the pass has run a frame, so the pass must not depend on it to reach
  // its callback.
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
  // The only moving troop disappears, and the re-rank must still retire the action and report the
  // empty queue.
  host::Object::DestroyImmediate(own->GetGameObject());
  Run(1.0);
  EXPECT_EQ(Calls(), std::vector<std::string>{"MainBattle.Sorted|true"});
}

TEST_F(BattleSceneStalls, ClearingDropsThePlatesWithTheirObjects) {
  auto window = MakeWindow();
  scene->InitData(window, nullptr);
  // The plate hangs under NPCList in the window that InitData was given, as its object has to go
  // with the map entry.
  auto plateObj = Node("plate", window->GetGameObject()->FindChild("NPCList"));
  scene->PlayerUIList[1] = plateObj->AddComponent<UIBattleHPWnd>();
  scene->DoClear();
  EXPECT_TRUE(scene->PlayerUIList.empty());
  EXPECT_TRUE(host::Object::IsNull(plateObj));
}

}  // namespace
