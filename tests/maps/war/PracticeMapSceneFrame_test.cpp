/*
 * Drives a PracticeMapScene with simulated input and frames of 0.02 seconds, then checks the
 * camera rig, the follow marker and the script calls that come out. SetUp builds the objects the
 * scene works with and runs one frame before clearing the call log, so the expected lists hold
 * just the calls a test causes itself. The input state, the screen size and the current scene are
 * static, which is why order in SetUp and TearDown matters. The last test leaves frames aside and
 * checks that point queries reach the map data of the practice manager.
 */
#include <gtest/gtest.h>

#include "host/input/Input.h"
#include "host/physics/Physics.h"
#include "host/render/Camera.h"
#include "host/system/LogCapture.h"
#include "host/system/Screen.h"
#include "maps/war/PracticeMapScene.h"
#include "maps/world/PracticeMapResManager.h"
#include "tests/maps/MapScriptFixture.h"

namespace {

using host::GameObject;
using host::Vector3;

class PracticeMapSceneFrameTest : public kvltest::MapScriptFixture {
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
    // Has to exist before the scene is set up, because the scene's WarSign is expected to resolve
    // to this object.
    sign = GameObject::Create("PracticeSign");
    GameObject::Create("PracticeNowChoose");
    scene = GameObject::Create("PracticeMapScene")->AddComponent<PracticeMapScene>();
    scene->InitData(nullptr);
    scene->ScenesCamera = cam;
    auto terrain = GameObject::Create("PracticeTerrain");
    // The box is 1 deep and centred on z = -240, so the face towards the camera lies at -240.5.
    // The pointer at (50, 50) is the centre of the 100 by 100 screen, so its ray meets that face
    // at x = 500.
    terrain->GetTransform()->SetPosition({500, 0, -240});
    terrain->AddComponent<host::BoxCollider>()->size = {1000, 1000, 1};
    host::Input::SetMousePosition({50, 50, 0});
    Frame();
    ClearCalls();
  }
  void TearDown() override {
    host::Input::Reset();
    // Static, so without the reset it would carry over into the next test.
    PracticeMapScene::pBuildPackage.reset();
    MapScriptFixture::TearDown();
  }
  void Frame() { engine.Frame(0.02); }
  // The "EntWhere" child gives the follow marker a place to attach to.
  std::shared_ptr<GameObject> Unit(const char* name) {
    auto root = GameObject::Create(name);
    GameObject::Create("EntWhere")->GetTransform()->SetParent(root->GetTransform());
    return root;
  }
  std::shared_ptr<host::Transform> rig;
  std::shared_ptr<GameObject> sign;
  std::shared_ptr<PracticeMapScene> scene;
};

TEST_F(PracticeMapSceneFrameTest, FarTargetsAreApproachedSmoothlyOrJumpedTo) {
  ASSERT_EQ(sign->GetTransform(), scene->WarSign);
  scene->mFlyMove = true;
  scene->mFlyVector3 = {550, 0, -250};
  // The target is 50 away, and one frame covers part of the distance without starting a flight.
  Frame();
  EXPECT_FALSE(scene->IsMoveIng);  // no clouds on this map
  const float x = rig->GetPosition().x;
  EXPECT_TRUE(x > 500 && x < 550) << x;
  // More than 1000 away, so the rig jumps. The target lies past x = 1500 and the clamp stops the
  // rig at 990.
  scene->mFlyVector3 = {x + 1000.5f, 0, -250};
  Frame();
  EXPECT_EQ(990, rig->GetPosition().x);
}

TEST_F(PracticeMapSceneFrameTest, ADragEndingInMotionGlidesTheOtherWay) {
  host::Input::SetMouseButton(0, true);
  Frame();
  host::Input::SetAxis("Mouse ScrollWheel", 1);  // does not end the press here
  // The pointer goes 10 pixels left and the rig ends 8 units to the right, from 500 to 508.
  host::Input::SetMousePosition({40, 50, 0});
  Frame();
  Frame();
  host::Input::SetAxis("Mouse ScrollWheel", 0);
  const Vector3 at = rig->GetPosition();
  EXPECT_NEAR(508, at.x, 1e-3);
  host::Input::SetMouseButton(0, false);
  // The pointer's motion in the release frame sets the glide target: with the rig near 508 and an
  // axis value of 3 it becomes about 505.
  host::Input::SetAxis("Mouse X", 3);
  Frame();
  EXPECT_TRUE(scene->mFlyMove);
  EXPECT_NEAR(at.x - 3, scene->mFlyVector3.x, 1e-3);
  // These two calls are the whole log, so neither the press nor the wheel reported anything.
  EXPECT_EQ((std::vector<std::string>{"UIPracticeMapWnd.ClocePointData()",
                                      "UIPracticeMapWnd.OpenNPCData(false)"}),
            Calls());
}

TEST_F(PracticeMapSceneFrameTest, AClickReportsTheTerrainPointByName) {
  host::Input::SetMouseButton(0, true);
  Frame();
  host::Input::SetMouseButton(0, false);
  Frame();
  EXPECT_EQ(std::vector<std::string>{"UIPracticeMapWnd.OnClickTerrain(obj,500,-240.5)"}, Calls());
  EXPECT_FALSE(scene->mFlyMove);
}

TEST_F(PracticeMapSceneFrameTest, RemovingTheFollowedUnitHidesTheMarker) {
  scene->BuildNPC(1, Unit("a"), GameObject::Create("la"), 1);
  scene->BuildNPC(2, Unit("b"), GameObject::Create("lb"), 1);
  // The marker is shown for unit 1, so removing unit 2 must leave it alone and removing unit 1
  // must hide it.
  scene->SetLookNPC(1, false, true, false);
  EXPECT_TRUE(Calls().empty());  // no position report on this map
  EXPECT_TRUE(sign->ActiveSelf());
  scene->RemoveNPC(2);
  EXPECT_TRUE(sign->ActiveSelf());
  scene->RemoveNPC(1);
  EXPECT_FALSE(sign->ActiveSelf());
}

TEST_F(PracticeMapSceneFrameTest, WithoutTheMarkerTheFollowStays) {
  auto unit = Unit("a");
  scene->BuildNPC(1, unit, GameObject::Create("la"), 1);
  scene->SetLookNPC(1, false, true, false);
  // With the marker gone, ReMoveLookNPCObj still writes its log line but leaves LookNPC set.
  // ClearData must nevertheless empty both lists.
  host::Object::DestroyImmediate(sign);
  host::LogCapture log(true);
  scene->ReMoveLookNPCObj();
  EXPECT_TRUE(log.Contains(host::LogType::Log, "PracticeMapScene清理数据中"));
  EXPECT_EQ(unit, scene->LookNPC);
  scene->BuildSynchro(3, {1, 0, 1}, GameObject::Create("l"));
  scene->ClearData();
  EXPECT_TRUE(scene->NPCListDic.empty() && scene->SynchroListDic.empty());
}

}  // namespace

namespace {

TEST_F(PracticeMapSceneFrameTest, PointQueriesActOnThePracticeTileMap) {
  auto man = GameObject::Create("practice")->AddComponent<KVL::WorldMap::PracticeMapResManager>();
  auto cells = GameObject::Create("cells")->AddComponent<MapCellData>();
  cells->mapWidth = 100;
  cells->layerDataDic["Logic"] = {0};
  man->mapCellData = cells;
  scene->PPracticeMapResManager = man;
  // Both coordinates are cut to whole cells before the id is formed: 3 * 100 + 12 = 312. The way
  // back splits 250 into column 50 and row 2.
  EXPECT_EQ(312, scene->GetPointXYToId(12.7f, 3.9f));
  EXPECT_EQ(host::Vector2(50, 2), scene->GetIdToPointXY(250));
  ASSERT_TRUE(scene->GetPointData(0));
  EXPECT_EQ(7, scene->GetPointData(0)->type);
  scene->SetBirthType(3);
  EXPECT_EQ(3, cells->BirthType);
  scene->SetColorDataDic(8, 1);
  EXPECT_EQ(1, cells->mPointColorDataDic[8]);
}

}  // namespace
