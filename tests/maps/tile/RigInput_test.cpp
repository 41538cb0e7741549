/*
 * Checks how wheel and touch input is read from the host and how successive two-finger frames
 * become a zoom step of 1, 0 or -1. The tracker remembers earlier positions, so the order of the
 * frames decides each result.
 */
#include "maps/tile/RigInput.h"

#include <gtest/gtest.h>

#include "host/input/Input.h"
#include "host/input/TouchInput.h"
#include "host/object/Clock.h"
#include "host/object/Engine.h"

namespace {

using KVL::WorldMap::RigInput;

TEST(RigInput, ReadsTheHostInputWhenNoSourceIsSet) {
  host::Engine engine{std::make_shared<host::ManualClock>()};
  host::Input::SetAxis("Mouse ScrollWheel", -0.5f);
  host::Touch a, b;
  a.phase = host::TouchPhase::Moved;
  a.position = {10, 20};
  b.position = {30, 40};
  host::TouchInput::SetTouches({a, b});
  auto f = RigInput::Read();
  EXPECT_EQ(-0.5f, f.wheel);
  ASSERT_EQ(2u, f.touches.size());
  EXPECT_EQ(KVL::WorldMap::RigTouch::kMoved, f.touches[0].phase);
  EXPECT_EQ(host::Vector2(30, 40), f.touches[1].position);
  // Host input is global and would leak into later tests.
  host::TouchInput::Clear();
  host::Input::Reset();
}

TEST(PinchTracker, NewGestureSeedsBeforeItZooms) {
  KVL::WorldMap::PinchTracker p;
  KVL::WorldMap::RigInputFrame f;
  f.touches = {{1, {0, 0}}, {1, {10, 0}}};
  EXPECT_EQ(0, p.Step(f, false));
  f.touches[1].position = {20, 0};
  EXPECT_EQ(1, p.Step(f, false));
  f.touches[1].position = {15, 0};
  EXPECT_EQ(0, p.Step(f, true));  // over the UI: no zoom, positions kept
  // The distance is still compared with the 20 from before the UI step, and 15 is smaller, hence
  // -1.
  EXPECT_EQ(-1, p.Step(f, false));
  f.touches.pop_back();
  EXPECT_EQ(0, p.Step(f, false));
}

}  // namespace
