// Staging operations: reactions, animation signs, floating numbers, effects and positions.
#include <gtest/gtest.h>

#include "battle/scene/BattleTestScene.h"
#include "host/system/LogCapture.h"

namespace {

// Calls the staging operations that scripts use and checks their effect on troops, texts, effects
// and recorded calls. Most operations read attacker and targets from the action at the head of the
// queue, so Action has to come before them; without one they warn and return zero values. Signs
// choose who is affected, and positions without a troop are reported or skipped.
class BattleSceneStaging : public battletest::BattleTestScene {};

TEST_F(BattleSceneStaging, EnemyAttackWithSignZeroClearsOwnTargetsInsteadOfReacting) {
  AddTroop(4, 500);
  auto target = AddTroop(1, 500);
  Action(4, {1});
  scene->HitAction1(0, "");
  EXPECT_TRUE(target->ActionHeroIng);
  // The attacker stands on the enemy side and the sign is 0, so the flags raised by HitAction1 are
  // lowered and no reaction plays. Sign 1 below does play it and raises the hero's flag again.
  scene->GetHitAll(0, "Hit");
  EXPECT_FALSE(target->ActionHeroIng);
  EXPECT_FALSE(target->ActionSoldierIng);
  scene->GetHitAll(1, "Hit");
  EXPECT_TRUE(target->ActionHeroIng);
}

TEST_F(BattleSceneStaging, AnimationSignsPickHeroSoldiersOrBoth) {
  auto role = AddTroop(1, 500);
  auto heroSet = role->mObjHero->FindChild("New SkeletonAnimation")->GetComponent<SpriteSequence>();
  auto soldierSet =
      role->mSoldierDic[1]->FindChild("New SkeletonAnimation")->GetComponent<SpriteSequence>();
  // Sign 2 reaches the hero alone, so the soldiers stay on Idle; sign 1 reaches both.
  scene->SetAnimAction(1, 2, "Hit", false);
  EXPECT_EQ(heroSet->LastActname, "Hit");
  EXPECT_EQ(soldierSet->LastActname, "Idle");
  scene->SetAnimAction(1, 1, "Run", false);
  EXPECT_EQ(heroSet->LastActname, "Run");
  EXPECT_EQ(soldierSet->LastActname, "Run");
  host::LogCapture log(true);
  // An unknown sign and a position without a troop are two separate errors, each logged with the
  // value at fault.
  scene->SetAnimAction(1, 7, "Run", false);
  scene->SetAnimAction(5, 1, "Run", false);
  EXPECT_TRUE(log.Contains(host::LogType::Error, "sign error = 7"));
  EXPECT_TRUE(log.Contains(host::LogType::Error, "id error = 5"));
}

TEST_F(BattleSceneStaging, HpChangeTextsCarryTheirSign) {
  std::vector<std::string> shown;
  // Replacing the display hook collects the texts, so no window is needed.
  scene->mShowText = [&](int32_t, const std::string& t, float) { shown.push_back(t); };
  scene->ShowHPChange(1, 0);
  scene->ShowHPChange(1, -5);
  scene->ShowHPChange(1, 5);
  // Three changes give two texts: zero shows nothing, and a gain gets an explicit plus.
  EXPECT_EQ(shown, (std::vector<std::string>{"-5", "+5"}));
}

TEST_F(BattleSceneStaging, UnchainedEffectRemovalLeavesTheCounterNegative) {
  AddTroop(1, 500);
  auto fx = host::GameObject::Create("fx");
  scene->DoAddEffect(0.1f, 7, fx, 2, 1, 0, 0, 0);
  scene->DoRemoveEffect(0.2f, 7, 1);
  // Both delays are still running, so the counter has not moved. After 0.3 s the removal at 0.2 s
  // has taken it to -1.
  EXPECT_EQ(scene->EffectChain, 0);
  Run(0.3);
  EXPECT_EQ(scene->EffectChain, -1);
  // The 1 after the position makes this effect count, which lifts the counter from -1 to 0 at
  // once.
  scene->DoAddEffect(0, 8, fx, 2, 1, 1, 0, 0);
  EXPECT_EQ(scene->EffectChain, 0);
}

TEST_F(BattleSceneStaging, ChargeGoalForAnOwnAttackerBehindItsTargetsIsTheNearSide) {
  auto atk = AddTroop(1, 500);
  auto t0 = AddTroop(0, 500);
  // The attacker is also one of its own targets here, so both points take part in the comparison
  // and the smaller x wins.
  auto t1 = atk;
  Run(3);
  Action(1, {0, 1});
  auto p0 = t0->mObjHero->FindChild("Atk2_Point")->TransformPtr()->GetPosition();
  auto p1 = t1->mObjHero->FindChild("Atk2_Point")->TransformPtr()->GetPosition();
  EXPECT_FLOAT_EQ(scene->BattleGetHitAfter().x, std::min(p0.x, p1.x));
  Action(1, {4});
  // Action adds its record at the back. The older one is erased so that the record aimed at
  // position 4 becomes the head of the queue.
  scene->mBattleMainList.erase(scene->mBattleMainList.begin());
  auto enemy = AddTroop(4, 500);
  Run(3);
  auto pe = enemy->mObjHero->FindChild("Atk2_Point")->TransformPtr()->GetPosition();
  EXPECT_FLOAT_EQ(scene->BattleGetHitAfter().x, pe.x);
}

TEST_F(BattleSceneStaging, OperationsWithoutAnActionWarnAndDoNothing) {
  host::LogCapture log(true);
  scene->HitAction1(1, "Run");
  scene->SetXMLData(0, 2);
  EXPECT_EQ(scene->BattleGetHit(), host::Vector3());
  EXPECT_EQ(scene->GetMoveTimeFromToByHitid({7, 0, 0}), 0);
  // Four operations were called without an action, and each has to leave at least one warning.
  EXPECT_GE(log.Count(host::LogType::Warning, "清除剩余数据中"), 4u);
  // The static form needs no action: 7 units take a time of 1.
  EXPECT_FLOAT_EQ(BattleSceneSys::GetMoveTimeFromTo({0, 0, 0}, {7, 0, 0}), 1);
}

TEST_F(BattleSceneStaging, MoveUsesTheEaseNumberAndCallsBackByName) {
  auto role = AddTroop(2, 500);
  Action(2, {3});
  ClearCalls();
  scene->SetMoveAction(2, {1, 2, 3}, 0.2f, "Moved", 1);
  // The move lasts 0.2 s, so this run passes its end and the callback.
  Run(0.3);
  EXPECT_EQ(role->TransformPtr()->GetPosition(), host::Vector3(1, 2, 3));
  EXPECT_EQ(Calls(), std::vector<std::string>{"MainBattle.Moved"});
}

}  // namespace

namespace {

class BattleSceneChanges : public battletest::BattleTestScene {};

TEST_F(BattleSceneChanges, BuffsNameTheirSourceAndUnknownSourcesAreSkipped) {
  // The changes differ only in type and elem, so any other difference in the output would come
  // from the scene.
  auto make = [](int type, int elem) {
    auto c = std::make_shared<battle::report::change>();
    c->type = type;
    c->elem = elem;
    c->hero = 3;
    c->phase = 1;
    c->id = 9;
    c->value = 2.5f;
    return c;
  };
  auto origin = std::make_shared<InterCmdCtrl::BattleChange>();
  origin->mChange = make(3, 42);
  // A type 2 change names its source by elem: 7 is found here and its own elem, 42, is reported
  // with type 2. Type 1 reports its elem 5 directly, and type 6 points to 8, which is not listed,
  // so it is dropped.
  InterCmdCtrl::mBattleChangeDic = {{7, origin}};
  BattleSceneSys::ChangeList list = {make(1, 5), make(2, 7), make(6, 8)};
  ClearCalls();
  // A null list is accepted and adds no call.
  scene->SetMainChange(nullptr);
  scene->SetMainChange(&list);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"MainBattle.SetChange|5|3|1|9|2.5|1",
                                               "MainBattle.SetChange|42|3|1|9|2.5|2"}));
  InterCmdCtrl::mBattleChangeDic.clear();
  auto action = Action(1, {4});
  action->ChangeList6[2] = {make(1, 11)};
  ClearCalls();
  scene->SetChange6(2);
  // Only key 2 has a list, so key 3 adds nothing to the single expected call.
  scene->SetChange6(3);
  EXPECT_EQ(Calls(), std::vector<std::string>{"MainBattle.SetChange|11|3|1|9|2.5|1"});
}

}  // namespace

namespace {

class BattleSceneStagingMore : public battletest::BattleTestScene {};

TEST_F(BattleSceneStagingMore, AttackWithoutAnActingTroopTouchesNoTarget) {
  auto target = AddTroop(4, 500);
  Action(1, {4});
  // Position 1 is empty. Both attacks must stop there, before they raise a flag on the target that
  // does exist.
  scene->HitAction1(1, "Attack01");
  scene->HitAction2(1, "Run", "Run", 0, 0);
  EXPECT_FALSE(target->ActionHeroIng);
  EXPECT_FALSE(target->isType2);
}

TEST_F(BattleSceneStagingMore, ClipSetsComeFromATemplateObject) {
  auto unit = host::GameObject::Create("unit");
  unit->AddComponent<HostUISpriteAnimation>();
  auto set = unit->AddComponent<SpriteSequence>();
  scene->RoleAddAnimation(unit, clips->GetGameObject());
  EXPECT_EQ(set->MainSpriteDic["Hit"], clips->Hit);
  host::LogCapture log(true);
  // A missing template ends in a logged error.
  scene->RoleAddAnimation(unit, nullptr);
  EXPECT_TRUE(log.Contains(host::LogType::Error, "Error!"));
}

}  // namespace
