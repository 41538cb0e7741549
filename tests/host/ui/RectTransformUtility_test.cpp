/*
 * Checks how screen points map to world and local points of a rectangle, and whether a rectangle
 * contains them, on the fixture's 800 by 600 overlay canvas with a null camera.
 */
#include "host/ui/RectTransformUtility.h"

#include "Ui_fixture.h"

namespace {

class RectTransformUtilityTest : public uitest::UiTest {};

TEST_F(RectTransformUtilityTest, WorldPointOnAnOverlayRectangleIsTheScreenPoint) {
  auto content = Element("c", {100, 100}, {0, 0})->GetComponent<host::RectTransform>();
  content->SetPosition({0, 0, 0});
  host::Vector3 world;
  ASSERT_TRUE(host::RectTransformUtility::ScreenPointToWorldPointInRectangle(content, {123, 45},
                                                                             nullptr, world));
  EXPECT_EQ(world, (host::Vector3{123, 45, 0}));
  EXPECT_FALSE(host::RectTransformUtility::ScreenPointToWorldPointInRectangle(nullptr, {1, 1},
                                                                              nullptr, world));
}

TEST_F(RectTransformUtilityTest, LocalPointAndContainment) {
  auto rect = Element("r", {100, 50}, {100, 0})->GetComponent<host::RectTransform>();
  host::Vector2 local;
  // The rectangle sits 100 right of the canvas centre (400, 300), so its own centre is at (500,
  // 300) and the screen point (510, 305) becomes (10, 5).
  ASSERT_TRUE(host::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {510, 305},
                                                                             nullptr, local));
  EXPECT_EQ(local, (host::Vector2{10, 5}));
  // Half of 100 is 50, so the rectangle ends at x 550: 549 is in and 551 is out.
  EXPECT_TRUE(host::RectTransformUtility::RectangleContainsScreenPoint(rect, {549, 324}));
  EXPECT_FALSE(host::RectTransformUtility::RectangleContainsScreenPoint(rect, {551, 300}));
}

}  // namespace
