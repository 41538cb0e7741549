/*
 * Checks that a group's alpha moves steadily to a target, stays there and follows a new one.
 */
#include "ui/CanvasGroupChange.h"

#include "Widget_fixture.h"

namespace {

class CanvasGroupChangeTest : public widgettest::WidgetTest {};

TEST_F(CanvasGroupChangeTest, AlphaApproachesTheTargetAndRests) {
  auto go = Element("g", {10, 10}, {0, 0});
  auto group = go->AddComponent<host::CanvasGroup>();
  auto change = go->AddComponent<CanvasGroupChange>();
  change->MainVelue = 0.3f;
  change->Speed = 2;
  engine.Frame(0.05);  // Start takes the group; the first Update follows in this frame
  Advance(0.3, 0.05);
  EXPECT_NEAR(group->alpha, 0.3f, 1e-5);
  Advance(1.0, 0.05);
  EXPECT_FLOAT_EQ(group->alpha, 0.3f);
  change->MainVelue = 0.9f;
  // Speed is in alpha per second: 0.1 s at 2 adds 0.2, from 0.3 to 0.5.
  Advance(0.1, 0.05);
  EXPECT_NEAR(group->alpha, 0.5f, 1e-5);
}

}  // namespace
