// Overview map: coordinates, the zoom steps with their cross-fade and limits, markers, jumps.
#include "maps/hex/WorldBigMapUI.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "host/input/Input.h"
#include "host/input/TouchInput.h"
#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/system/LogCapture.h"
#include "host/ui/Canvas.h"
#include "maps/WorldMapMainScene.h"
#include "tests/maps/MapScriptFixture.h"
#include "util/Map2DCamera.h"

namespace {

// A null parent leaves the new object as a root, which is how the map root, the loose marker and
// the test canvas are made.
std::shared_ptr<host::GameObject> Ui(const std::shared_ptr<host::GameObject>& parent,
                                     const std::string& name, host::Vector2 size = {100, 100}) {
  auto go = host::GameObject::Create(name);
  auto rt = go->AddComponent<host::RectTransform>();
  rt->SetSizeDelta(size);
  if (parent) go->GetTransform()->SetParent(parent->GetTransform(), false);
  return go;
}

// Builds the named object tree the map component works on, plus a scene with a camera rig and one
// army, and records script calls so tests can compare them as text. The scene and the chosen army
// sit in statics, which TearDown has to clear.
class BigMapTest : public kvltest::MapScriptFixture {
 protected:
  void SetUp() override {
    MapScriptFixture::SetUp();
    // Looking up a missing name in this table yields a function that appends the name and its
    // arguments to calls, so window callbacks need no stubs of their own.
    ASSERT_TRUE(lua->DoString(
        "UIBigMapWnd = setmetatable({}, {__index = function(t, k) return function(...) "
        "calls[#calls + 1] = {'UIBigMapWnd.' .. k, ...} end end})"));
    sceneObj = host::GameObject::Create("WorldMapMainScene");
    sceneObj->SetActive(false);
    scene = sceneObj->AddComponent<WorldMapMainScene>();
    rig = host::GameObject::Create("Rig");
    auto cam = host::GameObject::Create("Camera");
    cam->GetTransform()->SetParent(rig->GetTransform(), false);
    scene->ScenesCamera = cam->AddComponent<host::Camera>();
    WorldMapMainScene::pBuildPackage = scene;
    army = host::GameObject::Create("army");
    // The army is stored under the key of (7, 1), the pair a marker must be registered with to
    // follow it.
    WorldMapMainScene::NowChoose = WorldMapMainScene::GetKey(7, 1);
    scene->PlayerList[WorldMapMainScene::NowChoose] = army;

    auto root = Ui(nullptr, "BigMap");
    auto view = Ui(root, "Scroll View", {1000, 600});
    auto btn = Ui(view, "BtnOnWorldMap");
    auto content = Ui(btn, "Content");
    Ui(btn, "Move");
    Ui(content, "Map");
    auto mapS = Ui(content, "MapS", {3000, 1500});
    mapS->AddComponent<host::CanvasGroup>();
    Ui(mapS, "CityList")->AddComponent<host::CanvasGroup>();
    Ui(content, "Go");
    Ui(content, "City");
    // The map component goes on last, when its whole child tree is already in place.
    map = root->AddComponent<WorldBigMapUI>();
  }
  // Statics outlive the fixture, so a value left here would carry this test's scene and chosen
  // army into the next one.
  void TearDown() override {
    WorldMapMainScene::pBuildPackage.reset();
    WorldMapMainScene::NowChoose = 0;
    MapScriptFixture::TearDown();
  }

  host::LogCapture log{true};
  std::shared_ptr<host::GameObject> sceneObj, rig, army;
  std::shared_ptr<WorldMapMainScene> scene;
  std::shared_ptr<WorldBigMapUI> map;
};

// Scene point (400, -200) is the UI origin. Before any zoom both axes share one scale, 2765.208 /
// 800 = 3.4565 UI units per scene unit, and the way back always returns the height -0.1.
TEST_F(BigMapTest, CoordinatesAreExactInverses) {
  EXPECT_EQ(map->GetPositionFormUI(400, -200).x, 0);
  EXPECT_EQ(map->GetPositionFormUI(400, -200).y, 0);
  EXPECT_EQ(map->GetPositionFormMap({0, 0}), host::Vector3(400, -0.1f, -200));
  EXPECT_FLOAT_EQ(map->GetRatioX(), 2765.208f / 800);
  EXPECT_FLOAT_EQ(map->GetRatioY(), 2765.208f / 800);
  host::Vector2 ui = map->GetPositionFormUI(123, -45);
  host::Vector3 back = map->GetPositionFormMap(ui);
  EXPECT_NEAR(back.x, 123, 1e-3);
  EXPECT_NEAR(back.z, -45, 1e-3);
}

TEST_F(BigMapTest, OpeningStepsInOnceAndStepsScaleByTwoPercent) {
  map->InitOpen();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"UIBigMapWnd.InitData()",
                                               "UI.BigMapWnd.DoUpdataScornersData()"}));
  // The start size is 2765.208 by 1382.604, and opening already applies one step in, giving about
  // 2820.51 by 1410.26.
  EXPECT_NEAR(map->MapUIVector2.x, 2765.208f * 1.02f, 1e-2);
  EXPECT_NEAR(map->MapUIVector2.y, 1382.604f * 1.02f, 1e-2);
  const float before = map->MapUIVector2.x;
  map->SetCamPos(false);
  // A step out multiplies by 0.98, which does not undo a step in: 1.02 * 0.98 = 0.9996, so the
  // width ends near 2764.10 instead of 2765.21.
  EXPECT_NEAR(map->MapUIVector2.x, before * 0.98f, 1e-2);
  EXPECT_TRUE(map->mRectMapS->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(map->mRectMap->GetGameObject()->ActiveSelf());  // above the band: detail only
  EXPECT_EQ(map->mRectMapS->GetGameObject()->GetComponent<host::CanvasGroup>()->alpha, 1);
}

TEST_F(BigMapTest, ZoomInStopsBeforeTheDetailedPictureGrowsTooWide) {
  map->InitOpen();
  // AtMoveIndex 3 marks the inner limit, and the cap of 100 only keeps a broken limit from looping
  // forever. From 2820.51, 17 more steps reach about 3949.4; another would give 4028.4, past 4024,
  // so it is not taken.
  for (int i = 0; i < 100 && map->AtMoveIndex != 3; ++i) map->SetCamPos(true);
  EXPECT_EQ(map->AtMoveIndex, 3);
  EXPECT_LT(map->MapUIVector2.x, 4024);
  EXPECT_GE(map->MapUIVector2.x * 1.02f, 4024);
}

TEST_F(BigMapTest, ZoomingOutBelowTheBandKeepsGoingDownToTheViewHeight) {
  map->InitOpen();
  while (map->AtMoveIndex != 1) map->SetCamPos(false);
  // Five steps out from 2820.51 give about 2549.5, the first width not above 2560. That puts the
  // map in state 1, where the detailed picture is partly faded.
  EXPECT_LE(map->MapUIVector2.x, 2560);
  const float alpha = map->mRectMapS->GetGameObject()->GetComponent<host::CanvasGroup>()->alpha;
  EXPECT_GT(alpha, 0.5f);
  EXPECT_LE(alpha, 1);
  // No more zoom calls are made: in state 1 the frames themselves carry the zoom on until state 0.
  for (int i = 0; i < 200 && map->AtMoveIndex == 1; ++i) engine.Frame(0.016);
  EXPECT_EQ(map->AtMoveIndex, 0);
  // The height stops where one more step out would bring it to 600, the view's height, or less, so
  // it rests at no more than about 612.2.
  EXPECT_LE(map->MapUIVector2.y * 0.98f, 600);
  EXPECT_FALSE(map->mRectMapS->GetGameObject()->ActiveSelf());
}

TEST_F(BigMapTest, MarkersStayOnTheirScenePointAcrossZoom) {
  map->InitOpen();
  map->MoveMap(250, -100, true);
  // Anchored positions are in UI units that grow with the zoom, so the marker is compared as a
  // scene point. Left unscaled over five steps, its offset of -150 from the centre would shrink by
  // 1.104 and x would read about 264 instead of 250.
  const host::Vector3 before = map->GetPositionFormMap(map->mObjCity->GetAnchoredPosition());
  for (int i = 0; i < 5; ++i) map->SetCamPos(true);
  const host::Vector3 after = map->GetPositionFormMap(map->mObjCity->GetAnchoredPosition());
  EXPECT_NEAR(after.x, before.x, 1e-2);
  EXPECT_NEAR(after.z, before.z, 1e-2);
  EXPECT_NEAR(after.x, 250, 1e-2);
}

TEST_F(BigMapTest, ArmyMarkersFollowAndJumpsMoveTheRig) {
  map->InitOpen();
  auto marker = Ui(nullptr, "marker");
  Ui(marker, "Biu");
  map->AddTransForm(marker, 7, 1);
  map->AddTransForm(marker, 9, 9);  // no such army
  ASSERT_EQ(map->mSelfTransformList.size(), 1u);
  // Opening the map has already recorded two calls, which would spoil the exact comparison below.
  ClearCalls();
  map->DOMove(marker->GetTransform(), rig->GetTransform(), 0.5f, "MoveEnd");
  // Ten frames of 0.1 s run well past the 0.5 s move, so a callback that fired again after the end
  // would be caught too.
  for (int i = 0; i < 10; ++i) engine.Frame(0.1);
  EXPECT_EQ(Calls(), std::vector<std::string>{"UIBigMapWnd.MoveEnd()"});
  army->GetTransform()->SetPosition(host::Vector3(500, 0, -150));
  // Moving the army does not touch its marker by itself here; this call copies the army's scene
  // position into the marker's UI position.
  map->UpDatamSelfTransformList();
  const host::Vector2 want = map->GetPositionFormUI(500, -150);
  EXPECT_EQ(marker->GetComponent<host::RectTransform>()->GetAnchoredPosition().x, want.x);

  // The jump takes a UI point and converts it back, so feeding it the army's marker position must
  // bring the rig to the army's x and z.
  map->SetmFlyVector3(host::Vector3(want.x, want.y, 0));
  EXPECT_NEAR(rig->GetTransform()->GetPosition().x, 500, 1e-2);
  EXPECT_NEAR(rig->GetTransform()->GetPosition().z, -150, 1e-2);
  EXPECT_EQ(scene->CamChoose, 0);
}

TEST_F(BigMapTest, WheelOnDesktopAndPinchOnTouchZoom) {
  map->InitOpen();
  host::Input::SetDesktop(true);
  host::Input::SetAxis("Mouse ScrollWheel", 1);
  float w = map->MapUIVector2.x;
  engine.Frame(0.016);
  EXPECT_NEAR(map->MapUIVector2.x, w * 1.02f, 1e-2);
  // The wheel axis is cleared before switching to touch, so the zoom seen below can come only from
  // the fingers.
  host::Input::Reset();
  host::Input::SetDesktop(false);
  w = map->MapUIVector2.x;
  host::TouchInput::SetTouches({{0, {100, 100}, {}, host::TouchPhase::Stationary},
                                {1, {300, 300}, {}, host::TouchPhase::Stationary}});
  engine.Frame(0.016);
  EXPECT_EQ(map->MapUIVector2.x, w);  // fingers holding still do not zoom
  host::TouchInput::SetTouches(
      {{0, {100, 100}, {}, host::TouchPhase::Moved}, {1, {400, 400}, {}, host::TouchPhase::Moved}});
  engine.Frame(0.016);  // apart from the last pinch's (0,0)-(0,0): in
  EXPECT_NEAR(map->MapUIVector2.x, w * 1.02f, 1e-2);
  // Touch and input state is global, so it is reset for the tests that follow.
  host::TouchInput::Clear();
  host::Input::Reset();
}

TEST_F(BigMapTest, CityTapReportsTheScenePointUnderThePointer) {
  map->InitOpen();
  auto canvasObj = Ui(nullptr, "MapCanvas", {4000, 4000});
  Map2DCamera::canvas = canvasObj->AddComponent<host::Canvas>();
  Map2DCamera::Cam = nullptr;
  // The Go marker serves as a probe: placed at scene point (100, -50), it yields the position the
  // pointer needs. It then returns to the origin, so the answer cannot come from where it was
  // left.
  map->mObjGo->SetAnchoredPosition(map->GetPositionFormUI(100, -50));
  const host::Vector3 at = map->mObjGo->GetPosition();
  map->mObjGo->SetAnchoredPosition({0, 0});
  host::Input::SetMousePosition(at);
  ClearCalls();
  map->WantDoBtnOnCity(7);
  const auto calls = Calls();
  ASSERT_EQ(calls.size(), 1u);
  int city = 0;
  double x = 0, z = 0;
  // The numbers are parsed out of the call text because x and z pass through float conversions and
  // need a tolerance.
  ASSERT_EQ(std::sscanf(calls[0].c_str(), "UIBigMapWnd.WantDoBtnOnCity(%d,%lf,%lf)", &city, &x, &z),
            3)
      << calls[0];
  EXPECT_EQ(city, 7);
  EXPECT_NEAR(x, 100, 1e-2);
  // The script receives z with its sign flipped: scene -50 is reported as 50.
  EXPECT_NEAR(z, 50, 1e-2);
  Map2DCamera::canvas.reset();
  host::Input::Reset();
}

}  // namespace
