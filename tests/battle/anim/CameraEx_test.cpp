// A line is visible while its box meets the camera's frustum.
#include "battle/anim/CameraEx.h"

#include <gtest/gtest.h>

#include "host/object/Engine.h"

namespace {

// Places a line five units in front of a camera and then five behind it, and expects it to be
// visible only in front; a null camera counts as seeing nothing instead of failing.
TEST(CameraEx, LineInFrontIsVisibleAndBehindIsNot) {
  host::Engine engine{std::make_shared<host::ManualClock>()};
  auto cam = host::GameObject::Create("cam")->AddComponent<host::Camera>();
  auto line = host::GameObject::Create("line")->AddComponent<host::LineRenderer>();
  line->SetPositions({{-1, 0, 5}, {1, 0, 5}});
  EXPECT_TRUE(CameraEx::IsObjectVisible(cam, line));
  line->SetPositions({{-1, 0, -5}, {1, 0, -5}});
  EXPECT_FALSE(CameraEx::IsObjectVisible(cam, line));
  EXPECT_FALSE(CameraEx::IsObjectVisible(nullptr, line));
}

}  // namespace
