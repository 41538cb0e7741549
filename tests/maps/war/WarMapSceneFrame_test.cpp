/*
 * Runs the war scene frame by frame and checks how presses, the wheel, distant targets, moving
 * troops and the minimap frame turn into camera motion and script calls. SetUp places a camera rig
 * in front of a terrain box, points the mouse at the screen centre, runs one frame and clears the
 * log. Tests then change the static Input state and call Frame, because the scene reads input
 * while a frame runs. A press and its release therefore need a frame each, with the button state
 * set before it.
 */
#include <gtest/gtest.h>

#include "host/input/Input.h"
#include "host/physics/Physics.h"
#include "host/render/Camera.h"
#include "host/system/LogCapture.h"
#include "host/system/Screen.h"
#include "host/tween/TweenManager.h"
#include "maps/war/WarMapScene.h"
#include "tests/maps/MapScriptFixture.h"

namespace {

using host::GameObject;
using host::Vector3;

class WarMapSceneFrameTest : public kvltest::MapScriptFixture {
 protected:
  void SetUp() override {
    MapScriptFixture::SetUp();
    host::Input::Reset();
    host::Screen::SetResolution(100, 100);
    rig = GameObject::Create("CameraWarPath")->GetTransform();
    rig->SetPosition({500, 0, -250});
    auto camGo = GameObject::Create("cam");
    camGo->GetTransform()->SetParent(rig, false);
    auto cam = camGo->AddComponent<host::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 50;
    cam->fieldOfView = 70;
    scene = GameObject::Create("WarMapScene")->AddComponent<WarMapScene>();
    scene->ScenesCamera = cam;
    scene->NowChoose = GameObject::Create("WarNowChoose")->GetTransform();
    auto terrain = GameObject::Create("WarTerrain");
    // The collider is 1 deep, so its near face is at z = -240.5, the value that clicks report.
    terrain->GetTransform()->SetPosition({500, 0, -240});
    terrain->AddComponent<host::BoxCollider>()->size = {1000, 1000, 1};
    host::Input::SetMousePosition({50, 50, 0});
    Frame();
    ClearCalls();
  }
  void TearDown() override {
    host::Input::Reset();
    MapScriptFixture::TearDown();
  }
  void Frame() { engine.Frame(0.02); }
  std::shared_ptr<host::Transform> rig;
  std::shared_ptr<WarMapScene> scene;
};

// The distance to the target picks the way to move: up to 10 the rig is smoothed towards it,
// beyond that it flies and sets IsMoveIng, and beyond 1000 it is placed there at once. The cases
// 10 and 10.01 sit on either side of the first limit.
TEST_F(WarMapSceneFrameTest, FollowSmoothsFliesOrJumpsByDistance) {
  struct Case {
    float dx;
    bool flies;
  };
  for (const Case& c : {Case{10, false}, Case{10.01f, true}, Case{1000.5f, false}}) {
    // A flight started by the case before would go on moving the rig, and its IsMoveIng flag would
    // hide the result of this one.
    host::TweenManager::Instance().KillAll();
    rig->SetPosition({500, 0, -250});
    scene->IsMoveIng = false;
    scene->mFlyMove = true;
    scene->mFlyVector3 = {500 + c.dx, 0, -250};
    Frame();
    EXPECT_EQ(c.flies, scene->IsMoveIng) << c.dx;
    const float x = rig->GetPosition().x;
    if (c.dx > 1000) {
      // The target x is 1500.5, which the clamp brings down to 990.
      EXPECT_EQ(990, x);  // jumped, clamped
    } else if (!c.flies) {
      EXPECT_TRUE(x > 500 && x < 510) << x;
    }
  }
}

TEST_F(WarMapSceneFrameTest, APressThatStaysIsATerrainClick) {
  host::Input::SetMouseButton(0, true);
  Frame();
  host::Input::SetMouseButton(0, false);
  Frame();
  // StartMove belongs to the press and OnClickTerrain to the release. The rig has not moved in
  // between, which is what makes this a click.
  EXPECT_EQ((std::vector<std::string>{"UI.WarMapWnd.StartMove()",
                                      "UI.WarMapWnd.OnClickTerrain(obj,500,-240.5)"}),
            Calls());
}

TEST_F(WarMapSceneFrameTest, APressWhoseRigMovedIsADragEnd) {
  host::Input::SetMouseButton(0, true);
  Frame();
  // Moving the pointer 10 pixels to the left carries the rig 8 units to the right.
  host::Input::SetMousePosition({40, 50, 0});
  Frame();
  Frame();
  EXPECT_NEAR(508, rig->GetPosition().x, 1e-3);
  host::Input::SetMouseButton(0, false);
  Frame();
  // The release closes the point and unit panels with false arguments and sends no OnClickTerrain.
  EXPECT_EQ(
      (std::vector<std::string>{"UI.WarMapWnd.StartMove()", "UI.WarMapWnd.OpenPointData(false)",
                                "UI.WarMapWnd.OpenNPCData(false)"}),
      Calls());
}

TEST_F(WarMapSceneFrameTest, AVanishedMarkerIsReportedEveryFrame) {
  auto marker = GameObject::Create("m");
  scene->BuildSynchro(4, marker, GameObject::Create("l"));
  // Destroyed behind the scene's back, so its entry stays in the dictionary. The scene asks the
  // script to remove it and does not erase the entry itself, hence one call for each of the two
  // frames.
  host::Object::DestroyImmediate(marker);
  Frame();
  Frame();
  EXPECT_EQ(
      (std::vector<std::string>{"UI.WarMapWnd.RemoveSynchro(4)", "UI.WarMapWnd.RemoveSynchro(4)"}),
      Calls());
}

TEST_F(WarMapSceneFrameTest, OnlyTheLatestMoveOfATroopReports) {
  auto troop = GameObject::Create("troop");
  auto a = GameObject::Create("a");
  a->GetTransform()->SetPosition({1, 0, 0});
  auto b = GameObject::Create("b");
  b->GetTransform()->SetPosition({0, 0, 2});
  scene->SetTweener(troop, a, {}, {}, 0.1f, "Arrived");
  // Replaces the move towards a before it has run. The troop must end at b, and the replaced move
  // must not report an arrival.
  scene->SetTweener(troop, b, {}, {}, 0.1f, "Arrived");
  // Ten frames make 0.2 seconds, time enough for the second move to finish.
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(Vector3(0, 0, 2), troop->GetTransform()->GetPosition());
  EXPECT_EQ(std::vector<std::string>{"UI.WarMapWnd.Arrived(obj)"}, Calls());
}

}  // namespace

namespace {

TEST_F(WarMapSceneFrameTest, AFailingScriptNeverStopsThePress) {
  // Makes the script function fail when the press calls it. The failure becomes a warning and the
  // release is still handled as a click.
  Answer("UI.WarMapWnd.StartMove", "\"error\"");
  host::LogCapture log(true);
  host::Input::SetMouseButton(0, true);
  Frame();
  host::Input::SetMouseButton(0, false);
  Frame();
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "scripted failure"));
  EXPECT_EQ("UI.WarMapWnd.OnClickTerrain(obj,500,-240.5)", Calls().back());
}

}  // namespace

namespace {

TEST_F(WarMapSceneFrameTest, TheWheelDuringAPressEndsItAsADrag) {
  host::Input::SetMouseButton(0, true);
  Frame();
  // The button is still down and the rig has not been dragged, yet the drag-end calls appear in
  // this frame. The practice scene goes on with the press in the same situation.
  host::Input::SetAxis("Mouse ScrollWheel", 1);
  Frame();
  EXPECT_EQ(
      (std::vector<std::string>{"UI.WarMapWnd.StartMove()", "UI.WarMapWnd.OpenPointData(false)",
                                "UI.WarMapWnd.OpenNPCData(false)"}),
      Calls());
}

TEST_F(WarMapSceneFrameTest, MinimapFrameIsKeptInsideAndItsReleaseAsksForAFlight) {
  auto parent = GameObject::Create("mini")->AddComponent<host::RectTransform>();
  parent->SetSizeDelta({200, 100});
  auto frame = GameObject::Create("frame")->AddComponent<host::RectTransform>();
  frame->SetParent(parent, false);
  frame->SetSizeDelta({20, 10});
  scene->MapUITran = frame;
  // The ratio of minimap to map: 200 units of width stand for 1000 map units.
  scene->MapUIMovIndex = 0.2f;
  // The frame is 20 wide, so its centre may come no closer than 10 to the left edge. x = 5 is
  // pushed back to 10, and the frame object is inactive after that correction.
  frame->SetAnchoredPosition({5, -50});  // too far left
  Frame();
  EXPECT_EQ(host::Vector2(10, -50), frame->GetAnchoredPosition());
  EXPECT_FALSE(frame->GetGameObject()->ActiveSelf());
  frame->SetAnchoredPosition({100, -50});
  Frame();
  EXPECT_TRUE(frame->GetGameObject()->ActiveSelf());
  host::Input::SetMouseButton(0, true);
  Frame();
  host::Input::SetMouseButton(0, false);
  Frame();
  EXPECT_TRUE(scene->mFlyMove);
  // Dividing the frame's position by the ratio gives the target: 100 / 0.2 = 500 for x and -50 /
  // 0.2 = -250 for z.
  EXPECT_EQ(host::Vector3(500, 0, -250), scene->mFlyVector3);
  auto calls = Calls();
  // Searched for and not compared as a whole list, because the press itself makes script calls
  // too.
  EXPECT_NE(calls.end(), std::find(calls.begin(), calls.end(), "UI.WarMapMiniWnd.MapMoveOver()"));
}

}  // namespace
