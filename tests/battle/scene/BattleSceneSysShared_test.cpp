// The queued action record starts empty and the speed factor follows the last speed set.
#include "battle/scene/BattleSceneSysShared.h"

#include <gtest/gtest.h>

#include <limits>

// Checks the starting values that the battle code relies on: an empty action record, the two log
// switches, and a speed factor that is 0 until a speed is set.
TEST(BattleClass, NewRecordHasZeroNumbersAndEmptyContainers) {
  auto action = std::make_shared<BattleSceneSysShared::BattleClass>();
  EXPECT_EQ(action->atkid, 0);
  EXPECT_EQ(action->saveindex, 0);
  EXPECT_EQ(action->skill, 0);
  EXPECT_EQ(action->IsSing, 0);
  EXPECT_EQ(action->rankstypes, 0);
  EXPECT_TRUE(action->hitid.empty());
  EXPECT_TRUE(action->watchid.empty());
  // These seven lists share one type, so a single loop over pointers covers them.
  for (auto* list :
       {&action->ChangeListDBuffFirst, &action->ChangeListDBuffFirsts, &action->ChangeList2,
        &action->ChangeList3, &action->ChangeList4, &action->ChangeList5, &action->ChangeList7List})
    EXPECT_TRUE(list->empty());
  EXPECT_TRUE(action->ChangeList6.empty());
  EXPECT_TRUE(action->ChangeList7.empty());
}

TEST(BattleLogSwitches, StartWithOnlyTheLoadingLogOn) {
  EXPECT_FALSE(BattleSceneSysShared::BattleLog);
  EXPECT_TRUE(BattleSceneSysShared::BattleLog1);
}

TEST(NowSpeed, FactorIsZeroUntilASpeedIsSetThenItsInverse) {
  struct Row {
    float speed;
    float factor;
  };
  // The factor is 1 / speed, so 4 gives 0.25. Zero must not be divided by, and NaN, which equals
  // nothing, has to end up as 0 too.
  for (Row r : {Row{0.0f, 0.0f}, Row{2.0f, 0.5f}, Row{1.0f, 1.0f}, Row{4.0f, 0.25f},
                Row{std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
    UIBattleWndShared::NowSpeed = r.speed;
    EXPECT_FLOAT_EQ(UIBattleWndShared::GetNowSpeedFloat(), r.factor) << r.speed;
  }
  // The speed is static and goes back to its starting value for later tests.
  UIBattleWndShared::NowSpeed = 0.0f;
}
