/*
 * Covers pointer input on the world map, from the raw press to the order an army carries out. The
 * first fixture drives whole frames: a press starts as a click, enough travel turns it into a
 * drag, and the release either flings the rig or goes on to the chosen army and the region query.
 * The second fixture skips that path and calls the army's tap handler directly, with colliders
 * placed in front of the camera. Input and the 2D camera are global state, so each fixture resets
 * what it touches before and after a test.
 */
#include <gtest/gtest.h>

#include "host/input/Input.h"
#include "host/physics/Physics.h"
#include "host/system/Screen.h"
#include "maps/WorldMapMainScene.h"
#include "maps/tile/DynamicBuildMap.h"
#include "maps/tile/MapOutline.h"
#include "tests/maps/WorldSceneFixture.h"
#include "util/Map2DCamera.h"

namespace {

using host::Input;
using host::Vector3;

class SceneInputTest : public kvltest::WorldSceneFixture {
 protected:
  void SetUp() override {
    WorldSceneFixture::SetUp();
    Input::Reset();
    auto map2d = host::GameObject::Create("Map2DCamera");
    Map2DCamera::Cam = map2d->AddComponent<host::Camera>();
    // An orthographic camera gives every pixel the same world width, so a single k serves for the
    // whole screen.
    Map2DCamera::Cam->orthographic = true;
    // World units per screen pixel of the 2D camera.
    k = Map2DCamera::Cam->ScreenToWorldPoint({1, 0, 0}).x -
        Map2DCamera::Cam->ScreenToWorldPoint({0, 0, 0}).x;
  }
  void TearDown() override {
    Input::Reset();
    // The camera pointer is static and would otherwise carry over into the next test.
    Map2DCamera::Cam.reset();
    WorldSceneFixture::TearDown();
  }
  // The scene reads input once per frame, so the press takes effect in the frame run here.
  void Press() {
    Input::SetMousePosition({100, 100, 0});
    Input::SetMouseButton(0, true);
    Frames(1);
  }
  // Moves the pointer so the rig travels dx along x (fov 60 doubles as a gain of 4).
  void DragRig(float dx) {
    // The pointer is placed relative to the press at pixel 100, not to its last place. dx is
    // therefore the total travel since the press, and calling with 0.25 and then 0.29 adds only
    // 0.04. The rig moves against the pointer, hence the minus sign.
    Input::SetMousePosition({100 - dx / (4 * k), 100, 0});
    Frames(1);
  }
  void Release(float ax = 0, float ay = 0) {
    // The axes are set before the button goes up, so the release frame reads them as the pointer's
    // speed.
    Input::SetAxis("Mouse X", ax);
    Input::SetAxis("Mouse Y", ay);
    Input::SetMouseButton(0, false);
    Frames(1);
  }
  float k = 0;
};

TEST_F(SceneInputTest, PressStartsAClickThatADragPastTheThresholdsCancels) {
  const Vector3 start = rig->GetTransform()->GetPosition();
  Press();
  EXPECT_TRUE(scene->IsPressed());
  EXPECT_EQ(1u, CallsTo("Module_WarMapProxy.WorldMapOverMove()").size());
  DragRig(0.25f);  // moved, but not yet a drag: nothing is cancelled
  EXPECT_NEAR(start.x + 0.25f, rig->GetTransform()->GetPosition().x, 1e-3);
  EXPECT_FALSE(scene->IsDragging());
  EXPECT_TRUE(scene->PressIsClick());
  // Still below the drag threshold of 0.3; 0.31 passes it.
  DragRig(0.29f);
  EXPECT_FALSE(scene->IsDragging());
  // Any value other than 0 will do here: it shows that a drag ends the following of an army.
  scene->CamChoose = 5;
  DragRig(0.31f);
  EXPECT_TRUE(scene->IsDragging());
  EXPECT_FALSE(scene->PressIsClick());
  EXPECT_EQ(0, scene->CamChoose);
  DragRig(0.25f);  // once dragging, falling back under 0.3 keeps the drag
  EXPECT_TRUE(scene->IsDragging());
}

TEST_F(SceneInputTest, PressOutlinesTheMapObjectUnderThePointerAndADragSwitchesItOff) {
  host::RegisterPhysicsTypes();
  // The ray runs through the pixel that Press uses, so a box of size 4 placed 20 along it is sure
  // to be hit.
  const host::Ray ray = host::Physics::ScreenPointToRay(*scene->ScenesCamera, Vector3{100, 100, 0});
  auto monster = host::GameObject::Create("Monster_3");
  monster->GetTransform()->SetPosition(ray.origin + ray.direction * 20);
  monster->AddComponent<host::BoxCollider>()->size = {4, 4, 4};
  auto outline = monster->AddComponent<KVL::Outline1>();
  // Switched off first, so that finding it on later proves the press did it.
  outline->SetEnabled(false);
  Press();
  EXPECT_EQ(outline, scene->LastClickOutline());
  EXPECT_TRUE(outline->GetEnabled());
  DragRig(0.5f);
  EXPECT_FALSE(outline->GetEnabled());
  EXPECT_EQ(nullptr, scene->LastClickOutline());
}

TEST_F(SceneInputTest, OnTheOtherMapsThePointerIsLeftAlone) {
  for (const char* name : {"WarMap", "PracticeMap"}) {
    auto other = engine.CreateScene(name);
    auto previous = engine.GetActiveScene();
    // Pointer handling depends on the name of the active scene, so activating another one is
    // enough to turn it off.
    engine.SetActiveScene(other);
    Press();
    EXPECT_FALSE(scene->IsPressed()) << name;
    EXPECT_TRUE(CallsTo("Module_WarMapProxy.WorldMapOverMove").empty()) << name;
    // The button goes up before the world map is active again, so no press leaks into it or into
    // the next round.
    Input::SetMouseButton(0, false);
    Frames(1);
    engine.SetActiveScene(previous);
  }
}

TEST_F(SceneInputTest, ReleaseAfterADragFlingsWithTheLowerBoundsWhenMovingLeft) {
  Press();
  DragRig(1);
  const Vector3 at = rig->GetTransform()->GetPosition();
  Release(-10, 10);
  EXPECT_FALSE(scene->IsPressed());
  EXPECT_TRUE(scene->IsFlying());
  // The fling runs against the pointer: -10 on Mouse X adds 4 to x, and 10 on Mouse Y adds -10 to
  // z.
  EXPECT_EQ(at + Vector3(4, 0, -10), scene->mFlyVector3);
}

TEST_F(SceneInputTest, AReleaseAsksScriptsForTheRegionAtTheStreamerUnlessTheChosenArmyRefuses) {
  auto streamer = Child(root, "DynamicBuildMap");
  auto build = streamer->AddComponent<KVL::WorldMap::DynamicBuildMap>();
  // Placed well away from the rig, so the 321 and -123 in the query can only come from the
  // streamer.
  streamer->GetTransform()->SetPosition({321, 0, -123});
  const Vector3 onMap{100, 100, 0}, offScreen{2e7f, 0, 0};  // the chosen army refuses the latter
  // Each row is one press and release. The query goes out when there is a streamer and the chosen
  // army, if any, does not refuse the tap; its last argument tells whether that army is still
  // followed.
  struct Case {
    const char* what;
    bool streaming, chooseArmy;
    float drag;          // rig travel before the release; past 0.2 the press is no click
    Vector3 pointer;     // at the release
    const char* follow;  // the query's last argument, or null for no query
  } cases[] = {
      {"click, no army chosen", true, false, 0, onMap, "false"},
      {"click the chosen army accepts", true, true, 0, onMap, "true"},
      {"click the chosen army refuses", true, true, 0, offScreen, nullptr},
      {"drag with an army chosen: following stops", true, true, 1, onMap, "false"},
      {"click without a streamer", false, false, 0, onMap, nullptr},
  };
  // The army stands 10 from the rig at (500, -300), and all rows share it.
  scene->BuildNPC(1, true, 1, 2, 500, 290, 0, 500, 290, 0, 100);
  for (const auto& c : cases) {
    scene->mDynamicBuildMap = c.streaming ? build : nullptr;
    // The choice of the previous row has to be wiped, or a row without an army would still have
    // one.
    scene->NowChoose = scene->CamChoose = 0;
    if (c.chooseArmy) {
      scene->OnClickRanks(1, 2);
      ASSERT_NE(0, scene->CamChoose) << c.what;
    }
    Press();
    // The drag sets CamChoose to 0, so that row expects "false" although an army was chosen
    // before.
    if (c.drag > 0) DragRig(c.drag);
    Input::SetMousePosition(c.pointer);
    // Cleared after the press, so only the calls made by the release are compared.
    ClearCalls();
    Release();
    std::vector<std::string> expected;
    if (c.follow)
      expected.push_back("WorldMapData.GetRegionIDZZ(321,-123,obj," + std::string(c.follow) + ")");
    EXPECT_EQ(expected, CallsTo("WorldMapData.GetRegionIDZZ")) << c.what;
    EXPECT_FALSE(scene->IsPressed()) << c.what;
    EXPECT_FALSE(scene->PressIsClick()) << c.what;
  }
}

// Calls the army's tap handler directly instead of pressing the button. The pointer rests on the
// middle of the screen, so the ray runs straight down the camera's view and meets whatever Ahead
// put there.
class ArmyTapTest : public kvltest::WorldSceneFixture {
 protected:
  void SetUp() override {
    WorldSceneFixture::SetUp();
    host::RegisterPhysicsTypes();
    Input::Reset();
    cam = scene->ScenesCamera;
    Input::SetMousePosition({host::Screen::Width() / 2.0f, host::Screen::Height() / 2.0f, 0});
    // Replaces the "false" of the base fixture, so that a tapped army can set out without waiting
    // for a path from scripts.
    Answer("Module.WorldMapProxy.FindWay", "true");
  }
  void TearDown() override {
    Input::Reset();
    WorldSceneFixture::TearDown();
  }
  // A collider straight ahead of the scene camera, at distance d along its view.
  std::shared_ptr<host::GameObject> Ahead(const std::string& name, float d,
                                          const std::shared_ptr<host::GameObject>& parent = {}) {
    auto go = host::GameObject::Create(name);
    if (parent) go->GetTransform()->SetParent(parent->TransformPtr());
    // The world position is set after parenting, so the parent's own place has no influence on it.
    go->GetTransform()->SetPosition(cam->TransformPtr()->GetPosition() + Vector3{0, 0, d});
    go->AddComponent<host::BoxCollider>();
    return go;
  }
  // The chosen own army at the given distance on x from the point 20 ahead of the camera.
  std::shared_ptr<WorldMapNPC> ArmyBeside(float dx) {
    const Vector3 p = cam->TransformPtr()->GetPosition() + Vector3{dx, 0, 20};
    // BuildNPC expects a map y, so the world z is negated. The exact position is set again below
    // because the tests depend on the distance dx.
    scene->BuildNPC(1, true, 1, 2, p.x, -p.z, 0, p.x, -p.z, 0, 100);
    // 18 is the key of uid 1 and team 2: 1 * 16 + 2.
    WorldMapMainScene::NowChoose = 18;
    auto npc = scene->Army(18);
    npc->TransformPtr()->SetPosition(p);
    Frames(2);  // the build's agent warp has run
    ClearCalls();
    return npc;
  }
  std::shared_ptr<host::Camera> cam;
};

TEST_F(ArmyTapTest, CityPartNearbyActsAtOnceAndFromFartherMarchesWithTheCityLine) {
  auto city = host::GameObject::Create("City_33");
  Ahead("World_City_gate", 20, city);
  auto npc = ArmyBeside(1.5f);
  Answer("Module.WorldMapProxy.FindWay", "false");  // the re-plan in place stays with scripts
  // At 1.5 the city is near enough to act on at once. The order carries team 2 and the 33 from the
  // parent's name, although the ray hit the child.
  EXPECT_TRUE(npc->GetMouseButtonDown(cam));
  EXPECT_EQ(std::vector<std::string>{"UI.WorldMapWnd.OnClickCity(2,33)"},
            CallsTo("UI.WorldMapWnd.OnClickCity"));
  EXPECT_TRUE(scene->lastClickItemName.empty());

  npc->TransformPtr()->SetPosition(cam->TransformPtr()->GetPosition() + Vector3{2.5f, 0, 20});
  Answer("Module.WorldMapProxy.FindWay", "true");
  ClearCalls();
  EXPECT_TRUE(npc->GetMouseButtonDown(cam));
  EXPECT_TRUE(CallsTo("UI.WorldMapWnd.OnClickCity").empty());
  // At 2.5 the order has to wait: the tapped name is kept and isEndSign marks that something is to
  // be done on arrival.
  EXPECT_EQ("City_33", scene->lastClickItemName);
  EXPECT_EQ(Vector3(20, 10, 1), npc->objLine->GetTransform()->GetLocalScale());
  EXPECT_TRUE(npc->isEndSign);
  // 2.5 at speed 2 takes 1.25 seconds, so 3 seconds are enough to arrive, and the waiting order is
  // sent once.
  Frames(30);
  EXPECT_EQ(1u, CallsTo("UI.WorldMapWnd.OnClickCity(2,33)").size());
}

TEST_F(ArmyTapTest, ALockedRegionWhoseNameIsNoIntegerIsRegionZero) {
  struct Case {
    const char* name;
    const char* call;
  } cases[] = {
      {"12_3", "UI.WorldMapWnd.DoLockZone(0)"}, {"12a", "UI.WorldMapWnd.DoLockZone(0)"},
      {"", "UI.WorldMapWnd.DoLockZone(0)"},     {"99999999999", "UI.WorldMapWnd.DoLockZone(0)"},
      {"-7", "UI.WorldMapWnd.DoLockZone(-7)"},  {"40", "UI.WorldMapWnd.DoLockZone(40)"},
  };
  for (const auto& c : cases) {
    auto region = host::GameObject::Create(c.name);
    Ahead("RegionBtn", 20, region);
    auto near = ArmyBeside(9.5f);
    ClearCalls();
    EXPECT_FALSE(near->GetMouseButtonDown(cam));
    EXPECT_EQ(std::vector<std::string>{c.call}, CallsTo("UI.WorldMapWnd.DoLockZone")) << c.name;
    // Removed at once, children included, so that the next row's ray does not meet the old
    // collider.
    host::Object::DestroyImmediate(region);
  }
}

TEST_F(ArmyTapTest, RegionCloudFarAwayIsMarchedToAndNearbyIsReportedLocked) {
  auto region = host::GameObject::Create("12");
  Ahead("RegionBtn", 20, region);
  // The limit for a locked region lies between 9.5 and 10.5. From farther away the army marches
  // and keeps the order as UnLock_12; from nearby the lock is reported without planning a path.
  auto npc = ArmyBeside(10.5f);
  EXPECT_FALSE(npc->GetMouseButtonDown(cam));
  EXPECT_EQ("UnLock_12", scene->lastClickItemName);
  EXPECT_TRUE(npc->isEndSign);
  EXPECT_TRUE(CallsTo("UI.WorldMapWnd.DoLockZone").empty());

  auto near = ArmyBeside(9.5f);
  EXPECT_FALSE(near->GetMouseButtonDown(cam));
  EXPECT_EQ(std::vector<std::string>{"UI.WorldMapWnd.DoLockZone(12)"},
            CallsTo("UI.WorldMapWnd.DoLockZone"));
  EXPECT_TRUE(CallsTo("Module.WorldMapProxy.FindWay").empty());
}

TEST_F(ArmyTapTest, TapOnNothingAfterAnObjectTapDoesNothing) {
  auto res = Ahead("Res_4", 20);
  auto npc = ArmyBeside(1);
  // Re-planned in place, the army arrives at once and its arrival carries the order out.
  EXPECT_FALSE(npc->GetMouseButtonDown(cam));
  EXPECT_EQ(1u, CallsTo("UI.ResourcPointDetailsWnd.OnOpenWnd(2,4,3)").size());
  EXPECT_TRUE(scene->lastClickItemName.empty());
  host::Object::DestroyImmediate(res);
  ClearCalls();
  // The result does not tell whether something was hit: the resource point gave false and empty
  // ground gives true. The order list stays empty because the earlier name was used up on arrival.
  EXPECT_TRUE(npc->GetMouseButtonDown(cam));
  EXPECT_TRUE(Calls().empty());
  // A pointer this far off the screen is refused, which is the false that stops the region query
  // after a release.
  Input::SetMousePosition({2e7f, 0, 0});
  EXPECT_FALSE(npc->GetMouseButtonDown(cam));
}

TEST_F(ArmyTapTest, ForeignArmyEnteringACloudIsReportedOnce) {
  scene->BuildNPC(1, false, 3, 1, 100, 100, 0, 100, 100, 0, 100);
  // 3 * 16 + 1 = 49.
  auto npc = scene->Army(49);
  auto cloud = host::GameObject::Create("RegionBtn");
  ClearCalls();
  npc->OnTriggerEnter(cloud);
  // Entering the same cloud again adds no second report, and an own army entering it is not
  // reported at all.
  npc->OnTriggerEnter(cloud);
  EXPECT_EQ(std::vector<std::string>{"UI.WorldMapWnd.RemoveOtherNPC(49)"}, Calls());
  auto own = ArmyBeside(0);
  own->OnTriggerEnter(cloud);
  EXPECT_TRUE(Calls().empty());
}

}  // namespace
