// Troop actions: in-place attacks, charges and their passing, volleys and effects.
#include "battle/roles/BattleRole.h"

#include <gtest/gtest.h>

#include "battle/scene/BattleTestScene.h"

namespace {

// Places troops by position and strength, starts one action on them, lets time pass with Run and
// then checks flags, positions and recorded script calls. Attacks and charges queue an Action
// first, because it names the attacker and its targets. ClearCalls follows the set-up wherever
// calls are compared, so that only calls made by the action itself count.
class BattleRoleActions : public battletest::BattleTestScene {};

TEST_F(BattleRoleActions, InPlaceAttackOfBothEndsBothHalvesTogether) {
  auto atk = AddTroop(2, 500);
  AddTroop(3, 500);
  Action(2, {3});
  atk->HitAction1(2, 1, "Attack01");
  EXPECT_TRUE(atk->ActionHeroIng);
  EXPECT_TRUE(atk->ActionSoldierIng);
  Run(0.9);  // the hero's clip lasts 10 / 10 s
  EXPECT_TRUE(atk->ActionHeroIng);
  EXPECT_TRUE(atk->ActionSoldierIng);
  // The total is now 1.1 s, past the hero's 1.0 s clip, and both flags must have dropped together.
  Run(0.2);
  EXPECT_FALSE(atk->ActionHeroIng);
  EXPECT_FALSE(atk->ActionSoldierIng);
}

TEST_F(BattleRoleActions, HeroChargeWatchesTheHeroAndReportsThePassingOnce) {
  auto atk = AddTroop(2, 500);
  auto target = AddTroop(3, 500);
  Run(3);  // let positions settle
  Action(2, {3});
  ClearCalls();
  // Home is read after the settling run. Taken earlier, it would still be a point of the opening
  // walk and the return check at the end would fail.
  const auto home = atk->mObjHero->TransformPtr()->GetPosition();
  atk->HitAction2(2, 2, "Run", "Run", 0);
  EXPECT_TRUE(target->isType2);
  EXPECT_EQ(target->mHitGameObject, atk->mObjHero);
  Run(6);
  EXPECT_EQ(CountCalls("MainBattle.Atk2tOverAction|3"), 1u);
  EXPECT_FALSE(atk->ActionHeroIng);
  EXPECT_NEAR((atk->mObjHero->TransformPtr()->GetPosition() - home).Magnitude(), 0, 1e-3);
}

TEST_F(BattleRoleActions, SoldierChargeWithoutSpreadWatchesNobody) {
  auto atk = AddTroop(2, 500);
  auto target = AddTroop(3, 500);
  Action(2, {3});
  ClearCalls();
  atk->HitAction2(2, 3, "Run", "Run", 0);
  EXPECT_EQ(target->mHitGameObject, nullptr);
  // The counter holds one entry per charging soldier: strength 500 shows five soldiers. It must be
  // back at 0 once they have all returned.
  EXPECT_EQ(atk->Type2GoAndBackmax, 5);
  Run(8);
  EXPECT_EQ(CountCalls("MainBattle.Atk2tOverAction"), 0u);
  EXPECT_EQ(atk->Type2GoAndBackmax, 0);
  EXPECT_FALSE(atk->ActionSoldierIng);
}

TEST_F(BattleRoleActions, HeroVolleyCallsBackWhenItsArrowLands) {
  auto atk = AddTroop(2, 500);
  AddTroop(4, 500);
  auto arrow = host::GameObject::Create("arrow");
  Node("tip", arrow);
  arrow->SetActive(false);
  ClearCalls();
  atk->Do_SetBowEffect(0.1f, 0.1f, arrow, arrow, 2, 4, "Landed", 1.5f, 1.5f, 10, 10);
  Run(0.1);
  // After 0.1 s the arrow is still on its way, so a call here would mean that launching, not
  // landing, triggers it.
  EXPECT_EQ(CountCalls("MainBattle.Landed"), 0u);
  Run(5);
  EXPECT_EQ(Calls(), std::vector<std::string>{"MainBattle.Landed|4"});
}

TEST_F(BattleRoleActions, SoldierVolleyCallsBackOnceOnTheLastArrow) {
  auto atk = AddTroop(4, 500);
  AddTroop(1, 500);
  auto arrow = host::GameObject::Create("arrow");
  Node("tip", arrow);
  ClearCalls();
  atk->Do_SetBowEffect(0, 0, arrow, arrow, 3, 1, "Landed", 1, 1, 10, 10);
  Run(5);
  EXPECT_EQ(Calls(), std::vector<std::string>{"MainBattle.Landed|1"});
  // Without soldiers there is no last arrow to report, so the volley stays silent, unlike one
  // aimed at an empty position.
  atk->mSoldierDic.clear();
  ClearCalls();
  atk->Do_SetBowEffect(0, 0, arrow, arrow, 3, 1, "Landed", 1, 1, 10, 10);
  Run(5);
  EXPECT_TRUE(Calls().empty());
}

TEST_F(BattleRoleActions, VolleyAtAnEmptyPositionEndsAtOnce) {
  auto atk = AddTroop(2, 500);
  auto arrow = host::GameObject::Create("arrow");
  ClearCalls();
  atk->Do_SetBowEffect(0, 0, arrow, arrow, 2, 5, "Landed", 1, 1, 10, 10);
  Run(0.1);
  // Nobody stands at position 5, yet the script still gets its call within 0.1 s and is not left
  // waiting.
  EXPECT_EQ(Calls(), std::vector<std::string>{"MainBattle.Landed|5"});
}

TEST_F(BattleRoleActions, EffectsListByKeyAndEnemyCopiesAreMirrored) {
  auto enemy = AddTroop(4, 500);
  auto effect = host::GameObject::Create("fx");
  Node("part", effect)->TransformPtr()->SetLocalPosition({0, 0, 2});
  enemy->AddEffect(12, effect, 2, 4, 0, 0, 0);
  enemy->AddEffect(12, effect, 2, 4, 0, 0, 0);
  // The key joins position and effect id, here 4 and 12. Adding the same id twice keeps both
  // copies in one list.
  ASSERT_EQ(enemy->MainEffectDic["4_12"].size(), 2u);
  auto copy = enemy->MainEffectDic["4_12"][0];
  EXPECT_EQ(copy->TransformPtr()->ParentPtr(), enemy->TransformPtr());
  EXPECT_NEAR(copy->TransformPtr()->ChildPtr(0)->GetLocalPosition().z, -2, 1e-4);
  EXPECT_TRUE(copy->ActiveSelf());
  enemy->AddEffect(3, effect, 3, 4, 0, 1, 1);  // one per soldier, under anchor 1
  EXPECT_EQ(enemy->MainEffectDic["4_3"].size(), 5u);
  // Id 99 was never added, so this must pass quietly and leave the next removal working.
  enemy->RemoveEffect(99, 4);
  enemy->RemoveEffect(12, 4);
  EXPECT_EQ(enemy->MainEffectDic.count("4_12"), 0u);
  // The key disappears at once, but the copy is checked as destroyed only after a frame has run.
  engine->Frame(0.01);
  EXPECT_TRUE(host::Object::IsNull(copy));
}

TEST_F(BattleRoleActions, ReactionWithoutAClipClearsTheFlagsAtOnce) {
  auto role = AddTroop(3, 500);
  role->ActionHeroIng = role->ActionSoldierIng = true;
  // No time passes before the checks: an empty clip name has to clear both flags within the start
  // of the routine.
  scene->StartRoutine(role->Do_GetHit(1, ""));
  EXPECT_FALSE(role->ActionHeroIng);
  EXPECT_FALSE(role->ActionSoldierIng);
  // Sign 2 raises the hero's flag only, and it drops again within the 0.6 s run.
  scene->StartRoutine(role->Do_GetHit(2, "Hit"));
  EXPECT_TRUE(role->ActionHeroIng);
  EXPECT_FALSE(role->ActionSoldierIng);
  Run(0.6);
  EXPECT_FALSE(role->ActionHeroIng);
}

}  // namespace
