/*
 * Checks the static touch list, including that reading outside it yields a default touch instead
 * of failing.
 */
#include "host/input/TouchInput.h"

#include <gtest/gtest.h>

namespace {

TEST(TouchInputTest, IndexOutsideTheListGivesADefaultTouch) {
  host::Touch t;
  t.fingerId = 4;
  t.position = {10, 20};
  host::TouchInput::SetTouches({t});
  EXPECT_EQ(host::TouchInput::touchCount(), 1);
  EXPECT_EQ(host::TouchInput::GetTouch(0).fingerId, 4);
  // With one touch stored, index 1 is just past the end and -1 just before the start; both give
  // default values, not those of finger 4.
  EXPECT_EQ(host::TouchInput::GetTouch(1).position, (host::Vector2{}));
  EXPECT_EQ(host::TouchInput::GetTouch(-1).fingerId, 0);
  host::TouchInput::Clear();
  EXPECT_EQ(host::TouchInput::touchCount(), 0);
}

}  // namespace
