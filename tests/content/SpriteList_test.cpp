/*
 * Looks up sprites by exact, case-sensitive name, where the first match wins and a miss logs the
 * name and gives null.
 */
#include "content/SpriteList.h"

#include <gtest/gtest.h>

#include "host/system/LogCapture.h"

namespace {

TEST(SpriteList, TheFirstExactNameWins) {
  host::LogCapture log{true};
  SpriteList list;
  auto first = std::make_shared<host::Sprite>("icon", nullptr);
  auto second = std::make_shared<host::Sprite>("icon", nullptr);
  // The leading null entry checks that the search steps over empty slots.
  list.mSpriteList = {nullptr, std::make_shared<host::Sprite>("other", nullptr), first, second};
  EXPECT_EQ(first, list.GetSpriteDate("icon"));
  EXPECT_EQ(nullptr, list.GetSpriteDate("Icon"));
  EXPECT_TRUE(log.Contains("sname Error = Icon"));
}

}  // namespace
