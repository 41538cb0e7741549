/*
 * Simulates the mouse and keyboard and checks which Lua functions the input component calls, and
 * with what. A component is configured while disabled; enabling it looks its functions up by table
 * and function name, and later frames call them with the pointer position. Press stores the
 * starting point, drag compares against it, and release and key are reported in that order within
 * a frame. Lua errors are logged and the frame continues.
 */
#include "maps/war/InputEvent.h"

#include <gtest/gtest.h>

#include "host/input/Input.h"
#include "host/system/LogCapture.h"
#include "tests/maps/MapScriptFixture.h"

namespace {

class InputEventTest : public kvltest::MapScriptFixture {
 protected:
  void SetUp() override {
    MapScriptFixture::SetUp();
    host::Input::Reset();
  }
  void TearDown() override {
    host::Input::Reset();
    MapScriptFixture::TearDown();
  }
  // A disabled component on its own object, enabled once configured.
  std::shared_ptr<InputEvent> Make() {
    auto go = host::GameObject::Create("events");
    auto ev = go->AddComponent<InputEvent>();
    // Enabling is what triggers the function lookup, so the names have to be in place first.
    ev->SetEnabled(false);
    return ev;
  }
  void Frame() { engine.Frame(0.02); }
};

TEST_F(InputEventTest, PressDragReleaseAndKeyEachPassThePointer) {
  auto ev = Make();
  ev->MouseDown = ev->MouseDrag = ev->MouseUp = ev->KeyCode = true;
  ev->MouseDownlua = ev->MouseDraglua = ev->MouseUplua = ev->KeyCodelua = "UIWarMapWnd";
  ev->MouseDownfun = "Down";
  ev->MouseDragfun = "Drag";
  ev->MouseUpfun = "Up";
  ev->KeyCodefun = "Key";
  ev->KeyCodeList = 27;
  ev->MouseDragLong = 10;
  // The handlers store what they receive; Down also keeps z, to show that the pointer's z of 5
  // arrives as 0.
  ASSERT_TRUE(
      lua->DoString("function UIWarMapWnd.Down(v) calls[#calls+1] = {'Down', v.x, v.y, v.z} end "
                    "function UIWarMapWnd.Drag(v) calls[#calls+1] = {'Drag', v.x, v.y} end "
                    "function UIWarMapWnd.Up(v) calls[#calls+1] = {'Up', v.x, v.y} end "
                    "function UIWarMapWnd.Key(v) calls[#calls+1] = {'Key', v.x, v.y} end"));
  ev->SetEnabled(true);
  host::Input::SetMousePosition({20, 30, 5});
  host::Input::SetMouseButton(0, true);
  Frame();
  // The pointer has moved 10 from the press at x = 20, and a drag needs more than MouseDragLong,
  // so nothing is reported until 30.5.
  host::Input::SetMousePosition({30, 30, 0});  // exactly at the threshold
  Frame();
  host::Input::SetMousePosition({30.5f, 30, 0});
  Frame();
  Frame();  // still beyond: reported again
  host::Input::SetMouseButton(0, false);
  // The key goes down in the same frame as the release, which shows their order: Up first, then
  // Key.
  host::Input::SetKey(27, true);
  Frame();
  EXPECT_EQ((std::vector<std::string>{"Down(20,30,0)", "Drag(30.5,30)", "Drag(30.5,30)",
                                      "Up(30.5,30)", "Key(30.5,30)"}),
            Calls());
}

TEST_F(InputEventTest, EachComponentKeepsItsOwnDragFunction) {
  ASSERT_TRUE(
      lua->DoString("function UIWarMapWnd.DragA(v) calls[#calls+1] = {'A'} end "
                    "function UIWarMapWnd.DragB(v) calls[#calls+1] = {'B'} end"));
  // Two components share a table name but not a function, so a function cached in shared state
  // would make one of them call the other's.
  for (const char* fn : {"DragA", "DragB"}) {
    auto ev = Make();
    ev->MouseDrag = true;
    ev->MouseDraglua = "UIWarMapWnd";
    ev->MouseDragfun = fn;
    ev->SetEnabled(true);
  }
  host::Input::SetMouseButton(0, true);
  Frame();
  host::Input::SetMousePosition({50, 0, 0});
  Frame();
  auto calls = Calls();
  // The order in which two components update is not part of the check, so the calls are sorted.
  std::sort(calls.begin(), calls.end());
  EXPECT_EQ((std::vector<std::string>{"A()", "B()"}), calls);
}

TEST_F(InputEventTest, MissingOrFailingFunctionsAreLoggedAndTheFrameGoesOn) {
  host::LogCapture log(true);
  ASSERT_TRUE(lua->DoString("function UIWarMapWnd.Bad() error('boom') end"));
  auto ev = Make();
  ev->MouseDown = ev->MouseUp = true;
  ev->MouseDownlua = ev->MouseUplua = "UIWarMapWnd";
  ev->MouseDownfun = "Bad";
  // Replaces the table name set above with one that does not exist in Lua.
  ev->MouseUplua = "Nowhere";
  ev->MouseUpfun = "Up";
  ev->SetEnabled(true);
  // The missing function is reported on enabling, before any input arrives.
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "Nowhere.Up"));
  host::Input::SetMouseButton(0, true);
  Frame();
  // Releasing with no function to call must pass without stopping the frame.
  host::Input::SetMouseButton(0, false);
  Frame();
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "boom"));
}

TEST_F(InputEventTest, AFunctionOfAClosedStateIsFetchedAgainFromTheNewOne) {
  auto ev = Make();
  ev->MouseDown = true;
  ev->MouseDownlua = "UIWarMapWnd";
  ev->MouseDownfun = "Down";
  ASSERT_TRUE(lua->DoString("function UIWarMapWnd.Down() calls[#calls+1] = {'old'} end"));
  // The function is taken from the current Lua state here, before that state is closed.
  ev->SetEnabled(true);
  lua->Close();
  lua->InitLua();
  // The new state starts without the test's tables, so they are created again together with the
  // replacement function.
  ASSERT_TRUE(
      lua->DoString("calls = {} UIWarMapWnd = {} "
                    "function UIWarMapWnd.Down() calls[#calls+1] = {'new'} end"));
  host::Input::SetMouseButton(0, true);
  Frame();
  // Calling the old reference would use a closed state; the component has to notice this and look
  // the name up again.
  EXPECT_EQ(std::vector<std::string>{"new()"}, Calls());
}

}  // namespace
