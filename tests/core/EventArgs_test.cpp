/*
 * Checks that an event class keeps one non-negative id, which its dotted name also yields, and
 * that two classes get different ids.
 */
#include "core/EventArgs.h"

#include <gtest/gtest.h>

namespace EventIds {
struct A {};
struct B {};
}  // namespace EventIds

namespace {

TEST(EventArgs, IdsAreStablePerClassAndDistinct) {
  int a = QuarnFramework::EventIdOf<EventIds::A>();
  EXPECT_EQ(a, QuarnFramework::EventIdOf<EventIds::A>());
  EXPECT_NE(a, QuarnFramework::EventIdOf<EventIds::B>());
  EXPECT_EQ(a, QuarnFramework::RegisterEventId("EventIds.A"));
  EXPECT_GE(a, 0);
}

}  // namespace
