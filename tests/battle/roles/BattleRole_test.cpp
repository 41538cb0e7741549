// Troops: soldier counts and slots, building and facing, strength updates, losses and ranks.
#include "battle/roles/BattleRole.h"

#include <gtest/gtest.h>

#include "battle/scene/BattleTestScene.h"
#include "host/ui/Slider.h"

namespace {

using battletest::BattleTestScene;

// Checks the troop from its arithmetic up to its visible behaviour: how many soldiers a strength
// shows, where each slot stands, and how a built block reacts to losses, hero death and turning.
// The first two tests need only a bare component with MaxNumber set, while the later ones use the
// battle scene, where AddTroop builds the soldiers. Soldier keys count from 1 but slot indices
// from 0, so key 4 stands in slot 3.
TEST(BattleRoleCount, SoldiersShownForAStrength) {
  struct Row {
    int maxNumber, troops, soldiers;
  };
  // The uncapped rows from 500 up fit the square root of troops / 20: 720 / 20 = 36 gives 6, and
  // 6480 / 20 = 324 gives 18. Strength 10000 is held at the cap of 18. With a cap of 3, strength
  // 200 gives 3 but 100 gives 4, so the minimum of four may exceed the cap; a cap of 0 gives none.
  const Row rows[] = {{18, 499, 4},   {18, 500, 5},    {18, 720, 6}, {18, 2880, 12},
                      {18, 6480, 18}, {18, 10000, 18}, {3, 100, 4},  {3, 200, 3},
                      {0, 5000, 0},   {18, -100, 4},   {0, -100, 0}};
  host::Engine engine{std::make_shared<host::ManualClock>()};
  auto role = host::GameObject::Create("t")->AddComponent<BattleRole>();
  for (const Row& r : rows) {
    role->MaxNumber = r.maxNumber;
    EXPECT_EQ(role->GetSoldierNum(r.troops), r.soldiers) << r.maxNumber << " " << r.troops;
  }
}

TEST(BattleRoleSlots, RowsFillFromTheMiddleOutward) {
  host::Engine engine{std::make_shared<host::ManualClock>()};
  auto role = host::GameObject::Create("t")->AddComponent<BattleRole>();
  role->MaxNumber = 18;
  // Slots alternate between the two sides, moving outward from 2 to 4, and each row lies 0.5
  // further back. Slot 7 is row 1, index 1: z is -2 and x is 0.5 - 0.5 = 0.
  const float zs[] = {2, -2, 3, -3, 4, -4};
  for (int row = 0; row < 3; ++row) {
    for (int i = 0; i < 6; ++i) {
      auto p = role->GetVector3byi(row * 6 + i);
      EXPECT_FLOAT_EQ(p.z, zs[i]) << row * 6 + i;
      EXPECT_FLOAT_EQ(p.x, 0.5f - 0.5f * static_cast<float>(row)) << row * 6 + i;
    }
  }
  // Slots 18 to 23 lie beyond the three full rows and use an order of their own, starting at 4
  // instead of 2.
  const float tail[] = {4, -2, 3, -3, 2, -4};
  for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(role->GetVector3byi(18 + i).z, tail[i]);
  role->MaxNumber = 12;
  EXPECT_FLOAT_EQ(role->GetVector3byi(0).x, 0.5f - 0.6f);
  role->Playerid = 4;
  // Position 4 is on the enemy side, so the whole x value changes sign: -0.1 becomes 0.1.
  EXPECT_FLOAT_EQ(role->GetVector3byi(0).x, -0.5f + 0.6f);
}

class BattleRoleTest : public BattleTestScene {};

TEST_F(BattleRoleTest, BuildingPlacesFacesAndAnnouncesEveryUnit) {
  auto own = AddTroop(1, 6480);
  auto enemy = AddTroop(4, 100);
  EXPECT_EQ(own->mSoldierDic.size(), 18u);
  EXPECT_EQ(enemy->mSoldierDic.size(), 4u);
  EXPECT_EQ(own->mSoldierDic[7]->GetName(), "7");
  EXPECT_EQ(own->Hp, 6480);
  EXPECT_EQ(own->MaxHp, 6480);
  // Rank point of rank 1 is Self's x; the opening starts 3 units outside it.
  EXPECT_NEAR(own->TransformPtr()->GetPosition().x, -4 - 3, 1e-4);
  EXPECT_NEAR(enemy->TransformPtr()->GetPosition().x, 4 + 3, 1e-4);
  auto e = enemy->mObjHero->TransformPtr()->GetLocalEulerAngles();
  EXPECT_NEAR(e.y, 180, 1e-3);
  // A tilt of -10 may be read back as -10 or as 350. Adding 360 before the modulo turns both into
  // 350.
  EXPECT_NEAR(std::fmod(e.x + 360, 360), 350, 1e-3);
  EXPECT_NEAR(own->mObjHero->TransformPtr()->GetLocalEulerAngles().x, 10, 1e-3);
  EXPECT_EQ(CountCalls("MainBattle.RoleAddAnimation"), 2u);
  // One call per soldier: 18 own and 4 enemy ones.
  EXPECT_EQ(CountCalls("MainBattle.SRoleAddAnimation"), 22u);
}

TEST_F(BattleRoleTest, StrengthUpdateTellsScriptsThenTheBar) {
  auto role = AddTroop(2, 1000);
  auto plateObj = host::GameObject::Create("plate");
  Node("HPSlider", plateObj)->AddComponent<host::Slider>();
  Node("HPSliderH", plateObj)->AddComponent<host::Slider>();
  auto plate = plateObj->AddComponent<UIBattleHPWnd>();
  plate->InitData(2);
  scene->PlayerUIList[2] = plate;
  ClearCalls();
  role->GetHitSoldier(250);
  // The script call carries the position, the old strength and the new one; the bar then shows 250
  // / 1000 = 0.25.
  EXPECT_EQ(Calls(), std::vector<std::string>{"MainBattle.ChangeHP|2|1000|250"});
  EXPECT_EQ(role->Hp, 250);
  EXPECT_FLOAT_EQ(plate->mHPSlider->GetValue(), 0.25f);
  // With no maximum the fraction would be 0 / 0, and the bar must show 0 instead.
  role->MaxHp = 0;
  role->GetHitSoldier(0);
  EXPECT_FLOAT_EQ(plate->mHPSlider->GetValue(), 0);
}

TEST_F(BattleRoleTest, LosingThreeOfEighteenTakesTheFrontOfThreeFilesAndClosesRanks) {
  auto role = AddTroop(1, 6480);
  // These pointers are kept so that the checks after the renumbering can tell which soldier moved
  // where.
  auto s10 = role->mSoldierDic[10], s16 = role->mSoldierDic[16];
  role->Do_ShowSoldierChange(-3, false);
  EXPECT_EQ(role->mSoldierDic.count(6) + role->mSoldierDic.count(5) + role->mSoldierDic.count(4),
            0u);
  EXPECT_EQ(role->mSoldierDic.size(), 15u);
  role->Do_ShowSoldierChangeEnd();
  EXPECT_TRUE(role->ActionDieIng);
  // Keys in one file are six apart, so closing ranks moves 10 to 4 and 16 to 10, which leaves 16
  // free.
  EXPECT_EQ(role->mSoldierDic[4], s10);
  EXPECT_EQ(role->mSoldierDic[10], s16);
  EXPECT_EQ(role->mSoldierDic.count(16), 0u);
  Run(1.0 + 0.4);  // the wait of one speed unit, then the 0.3 s run
  EXPECT_FALSE(role->ActionDieIng);
  EXPECT_EQ(s10->GetName(), "4");
  // The renamed soldier has to stand at the slot of its new key, relative to the troop.
  auto want = role->TransformPtr()->GetPosition() + role->GetVector3byi(3);
  EXPECT_NEAR((s10->TransformPtr()->GetPosition() - want).Magnitude(), 0, 1e-3);
}

TEST_F(BattleRoleTest, LivingHeroKeepsASmallBlockWhole) {
  auto four = AddTroop(0, 100);
  // Strength 100 shows four soldiers, and a living hero keeps them all. The block of five below
  // does lose three and drops to two.
  four->Do_ShowSoldierChange(-3, false);
  EXPECT_EQ(four->mSoldierDic.size(), 4u);
  auto five = AddTroop(1, 500);
  ASSERT_EQ(five->mSoldierDic.size(), 5u);
  five->Do_ShowSoldierChange(-3, false);
  EXPECT_EQ(five->mSoldierDic.size(), 2u);
  four->Do_ShowSoldierChange(-3, true);  // once the hero dies, losses always show
  EXPECT_EQ(four->mSoldierDic.size(), 1u);
}

TEST_F(BattleRoleTest, HeroDeathHidesThePlateAndEndsWithTheHeroGone) {
  auto role = AddTroop(3, 500);
  auto plateObj = host::GameObject::Create("plate");
  auto plate = plateObj->AddComponent<UIBattleHPWnd>();
  scene->PlayerUIList[3] = plate;
  // Both flags are raised beforehand, which makes the final checks prove that the death sequence
  // clears them.
  role->ActionDieIng = true;
  role->TextSoldierIng = true;
  role->Do_ShowSoldierChange(-1, true);
  EXPECT_FALSE(plateObj->ActiveSelf());
  Run(4);
  EXPECT_FALSE(role->mObjHero->ActiveSelf());
  EXPECT_FALSE(role->ActionDieIng);
  EXPECT_FALSE(role->TextSoldierIng);
}

TEST_F(BattleRoleTest, TurningTwiceRestoresTheFacing) {
  auto role = AddTroop(4, 100);
  auto before = role->mObjHero->TransformPtr()->GetLocalRotation();
  BattleRole::SetlocalEulerAngles(role->mObjHero, true);
  BattleRole::SetlocalEulerAngles(role->mObjHero, true);
  auto after = role->mObjHero->TransformPtr()->GetLocalRotation();
  // A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1
  // and only its size counts.
  EXPECT_NEAR(std::fabs(host::Quaternion::Dot(before, after)), 1, 1e-4);
}

}  // namespace
