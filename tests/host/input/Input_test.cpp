/*
 * Checks when input changes become visible relative to engine frames. The held state follows a set
 * call at once, but the down and up edges appear in the next frame and last for that frame only.
 * Input is static, so each test resets it before and after, and a manual clock drives the frames.
 */
#include "host/input/Input.h"

#include <gtest/gtest.h>

#include "host/object/Clock.h"
#include "host/object/Engine.h"

namespace {

TEST(Input, ButtonChangesShowInTheNextFrameOnly) {
  host::Engine engine{std::make_shared<host::ManualClock>()};
  host::Input::Reset();
  engine.Frame(0.02);
  host::Input::SetMouseButton(0, true);
  EXPECT_TRUE(host::Input::GetMouseButton(0));
  // The button is already held, but the edge is not raised midway through a frame; code that ran
  // earlier in this frame would have missed it.
  EXPECT_FALSE(host::Input::GetMouseButtonDown(0));
  engine.Frame(0.02);
  EXPECT_TRUE(host::Input::GetMouseButtonDown(0));
  engine.Frame(0.02);
  EXPECT_FALSE(host::Input::GetMouseButtonDown(0));
  host::Input::SetMouseButton(0, false);
  engine.Frame(0.02);
  EXPECT_TRUE(host::Input::GetMouseButtonUp(0));
  EXPECT_FALSE(host::Input::GetMouseButton(0));
  // A button that was never set reads as not held.
  EXPECT_FALSE(host::Input::GetMouseButton(7));
  host::Input::SetAxis("Mouse X", -3);
  EXPECT_EQ(-3, host::Input::GetAxis("Mouse X"));
  EXPECT_EQ(0, host::Input::GetAxis("Mouse Y"));
  host::Input::Reset();
}

TEST(Input, KeyPressShowsInTheNextFrameOnly) {
  host::Engine engine{std::make_shared<host::ManualClock>()};
  host::Input::Reset();
  engine.Frame(0.02);
  host::Input::SetKey(27, true);
  EXPECT_TRUE(host::Input::GetKey(27));
  EXPECT_FALSE(host::Input::GetKeyDown(27));
  engine.Frame(0.02);
  EXPECT_TRUE(host::Input::GetKeyDown(27));
  EXPECT_FALSE(host::Input::GetKeyDown(13));
  engine.Frame(0.02);
  EXPECT_FALSE(host::Input::GetKeyDown(27));
  host::Input::SetKey(27, false);
  // Release clears the held state without waiting for a frame.
  EXPECT_FALSE(host::Input::GetKey(27));
  host::Input::Reset();
}

}  // namespace
