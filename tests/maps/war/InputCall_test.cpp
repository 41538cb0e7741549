/*
 * Feeds hand-made input frames and mouse positions to the input component and checks the zoom
 * calls and ray hits that come out. Zoom takes the wheel's sign on the desktop and the change in
 * finger distance on touch, then calls the script function named by two fields. The ray methods
 * cast from a camera through the mouse position; some return a shared hit list, another writes a
 * hit point into a Lua table.
 */
#include "maps/war/InputCall.h"

#include <gtest/gtest.h>

#include "host/input/Input.h"
#include "host/render/Camera.h"
#include "host/system/LogCapture.h"
#include "host/system/Screen.h"
#include "tests/maps/MapScriptFixture.h"

namespace {

using host::Vector3;
using KVL::WorldMap::RigInputFrame;
using KVL::WorldMap::RigTouch;

class InputCallTest : public kvltest::MapScriptFixture {
 protected:
  void SetUp() override {
    MapScriptFixture::SetUp();
    host::Input::Reset();
    // A 100 x 100 screen and an orthographic half-height of 50 make one pixel one world unit.
    // Pixel (50, 50) is the centre, so its ray runs along the z axis, where the boxes stand.
    host::Screen::SetResolution(100, 100);
    auto go = host::GameObject::Create("input");
    call = go->AddComponent<InputCall>();
    call->MouseScrollCall = "UIWarMapWnd";
    call->MouseScrollVoid = "Zoom";
    auto camGo = host::GameObject::Create("cam");
    cam = camGo->AddComponent<host::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 50;
  }
  void TearDown() override {
    host::Input::Reset();
    MapScriptFixture::TearDown();
  }
  // A touch frame of two fingers, each given by its position and phase.
  static RigInputFrame Two(host::Vector2 a, int pa, host::Vector2 b, int pb) {
    RigInputFrame f;
    f.touches = {{pa, a}, {pb, b}};
    return f;
  }
  std::shared_ptr<host::GameObject> Box(const char* name, Vector3 at) {
    auto go = host::GameObject::Create(name);
    go->GetTransform()->SetPosition(at);
    go->AddComponent<host::BoxCollider>();
    return go;
  }
  std::shared_ptr<InputCall> call;
  std::shared_ptr<host::Camera> cam;
};

TEST_F(InputCallTest, WheelReportsItsSignOnTheDesktop) {
  // Zero makes no call, a positive value reports true and a negative one false, whatever its size.
  for (float wheel : {0.0f, 0.1f, -0.2f}) {
    RigInputFrame f;
    f.wheel = wheel;
    call->ReportZoom(f, true);
  }
  EXPECT_EQ((std::vector<std::string>{"UIWarMapWnd.Zoom(true)", "UIWarMapWnd.Zoom(false)"}),
            Calls());
}

TEST_F(InputCallTest, EmptyNamesSwitchZoomOff) {
  RigInputFrame f;
  f.wheel = 1;
  // Clearing one of the two names is enough to switch zoom off.
  call->MouseScrollVoid.clear();
  call->ReportZoom(f, true);
  EXPECT_TRUE(Calls().empty());
}

TEST_F(InputCallTest, PinchStepsReportSpreadAsTrue) {
  // A pinch step counts when at least one finger has the moved phase; still is a phase that does
  // not.
  const int moved = RigTouch::kMoved, still = 2;
  RigInputFrame one;
  one.touches = {{moved, {0, 0}}};
  call->ReportZoom(one, false);                                 // one finger never zooms
  call->ReportZoom(Two({0, 0}, still, {10, 0}, still), false);  // the gesture begins
  call->ReportZoom(Two({0, 0}, still, {20, 0}, still), false);  // nothing moved
  call->ReportZoom(Two({0, 0}, still, {30, 0}, moved), false);  // only the second moved
  // The distance falls from 30 to 5, so this step reports false.
  call->ReportZoom(Two({0, 0}, moved, {5, 0}, still), false);
  EXPECT_EQ((std::vector<std::string>{"UIWarMapWnd.Zoom(true)", "UIWarMapWnd.Zoom(false)"}),
            Calls());
}

TEST_F(InputCallTest, ANewPinchNeverComparesWithThePreviousOne) {
  const int moved = RigTouch::kMoved;
  call->ReportZoom(Two({0, 0}, moved, {100, 0}, moved), false);
  call->ReportZoom(Two({0, 0}, moved, {90, 0}, moved), false);
  // A frame without two fingers ends the gesture, so the next pair sets a new starting distance.
  // Here 10 becomes the start and 12 reads as spreading.
  call->ReportZoom(RigInputFrame{}, false);  // fingers lifted
  // Fingers close together again: against the old 90 apart this would read as a pinch in.
  call->ReportZoom(Two({0, 0}, moved, {10, 0}, moved), false);
  call->ReportZoom(Two({0, 0}, moved, {12, 0}, moved), false);
  EXPECT_EQ((std::vector<std::string>{"UIWarMapWnd.Zoom(false)", "UIWarMapWnd.Zoom(true)"}),
            Calls());
}

TEST_F(InputCallTest, HitCallChecksTheScreenAndReusesOneList) {
  Box("a", {0, 0, 5});
  Box("b", {0, 0, 9});
  call->RaycastHitCall = "M";
  EXPECT_EQ(nullptr, call->HitCall(cam));  // the function name is unset
  call->RaycastHitVoid = "F";
  // On a screen 100 wide, x = 100 is already outside.
  host::Input::SetMousePosition({100, 50, 0});
  EXPECT_EQ(nullptr, call->HitCall(cam));
  // HitCallS does no such screen check: it casts the ray, misses both boxes and returns an empty
  // list rather than null.
  auto side = call->HitCallS(cam, {100, 50, 0});
  ASSERT_NE(nullptr, side);
  EXPECT_TRUE(side->empty());
  host::Input::SetMousePosition({50, 50, 0});
  auto hits = call->HitCall(cam);
  ASSERT_NE(nullptr, hits);
  EXPECT_EQ(2u, hits->size());
  // Both methods refill one list, so the earlier result now holds the two new hits. A caller that
  // wants to keep hits must copy them before the next call.
  EXPECT_EQ(side, hits);
}

TEST_F(InputCallTest, HitCallOneNewWritesThePointOnTheNamedObject) {
  Box("near", {0, 0, 5});
  Box("WarTerrain", {0, 0, 9});
  host::Input::SetMousePosition({50, 50, 0});
  // The nines mark slots that were not written.
  ASSERT_TRUE(lua->DoString("t = {9, 9, 9}; u = {9, 9, 9}"));
  auto table = [&](const char* name) {
    lua_State* L = lua->GetStata();
    lua_getglobal(L, name);
    auto t = host::lua::Table::FromStack(L, -1);
    lua_pop(L, 1);
    return t;
  };
  call->HitCallOneStr = "WarTerrain";
  // The named box is found although another stands in front of it. Its centre is at z = 9 and its
  // near face half a unit closer, hence 8.5.
  call->HitCallOneNew(cam, table("t"));
  call->HitCallOne(cam, table("u"));
  ASSERT_TRUE(lua->DoString("assert(t[1] == 0 and t[2] == 0 and t[3] == 8.5, t[3])"));
  ASSERT_TRUE(lua->DoString("assert(u[1] == 9 and u[3] == 9)"));
  // When no hit has the name, the point is written as zeros, so a miss cannot be told from a real
  // hit at the origin.
  call->HitCallOneStr = "none";
  call->HitCallOneNew(cam, table("t"));
  ASSERT_TRUE(lua->DoString("assert(t[1] == 0 and t[2] == 0 and t[3] == 0)"));
}

TEST_F(InputCallTest, HitCallOneNewLogsAFailureAndWritesNothing) {
  host::LogCapture log(true);
  ASSERT_TRUE(lua->DoString("t = {7}"));
  lua_State* L = lua->GetStata();
  lua_getglobal(L, "t");
  auto t = host::lua::Table::FromStack(L, -1);
  lua_pop(L, 1);
  call->HitCallOneNew(nullptr, t);
  // A failure differs from a miss: the table keeps its old contents, and the error ends in the log
  // instead of reaching the caller.
  ASSERT_TRUE(lua->DoString("assert(t[1] == 7 and t[2] == nil)"));
  EXPECT_EQ(1u, log.Count(host::LogType::Warning, "Error!! HitCallOneCallback 异常"));
}

}  // namespace
