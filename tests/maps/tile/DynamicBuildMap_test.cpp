/*
 * Drives a camera rig that keeps a window of ground blocks around itself, two blocks each way and
 * cut off at the map's edge. Moving the rig builds the blocks that enter the window and parks
 * those that leave, while the recording source and the script call log show what was asked for.
 * Zoom is the camera's field of view, where a smaller value is closer. Reading Calls() also
 * empties it, so a bare call discards earlier entries.
 */
#include "maps/tile/DynamicBuildMap.h"

#include <gtest/gtest.h>

#include "host/object/Instantiate.h"
#include "host/object/Transform.h"
#include "host/scene/SceneBuilder.h"
#include "host/system/LogCapture.h"
#include "maps/tile/RigFixture.h"
#include "maps/tile/TargetPoint.h"

namespace {

using host::Vector3;
using KVL::WorldMap::DynamicBuildMap;

class WorldRigTest : public kvltest::RigFixture {
 protected:
  void SetUp() override {
    RigFixture::SetUp();
    rigGo = host::GameObject::Create("Rig");
    cam = host::GameObject::Create("Cam")->AddComponent<host::Camera>();
    // The camera's object was created as a temporary, so this pointer holds it for the length of
    // the test.
    keep = cam->GetGameObject();
    rig = std::make_shared<DynamicBuildMap>();
    rig->m_cam = cam;
    rig->start = 40;
    rig->min = 20;
    rig->max = 60;
    rig->Coefficient = 5;
    rig->sourceOverride = &source;
    // Attaching comes last because it runs the creation step, which copies start into the camera's
    // field of view; the camera and limits must be set by then.
    rigGo->AttachComponent(rig);
  }
  // The centre of block (x, y).
  static Vector3 InBlock(int x, int y) { return {x * 10.0f + 4, 0, -(y * 5.0f + 2)}; }
  // Moves the rig first, then lets the clock, the engine and the rig's own update see the same dt.
  // InBlock(3, 3) puts it at (34, 0, -17).
  void Step(Vector3 pos, float dt = 0.1f) {
    rig->GetTransform()->SetPosition(pos);
    clock->Advance(dt);
    engine.Frame(dt);
    rig->DoUpdate();
  }
  std::shared_ptr<host::GameObject> rigGo, keep;
  std::shared_ptr<host::Camera> cam;
  std::shared_ptr<DynamicBuildMap> rig;
};

TEST_F(WorldRigTest, CreationSetsTheFieldOfViewAndTheGroundTexture) {
  EXPECT_EQ(40, cam->fieldOfView);
  ASSERT_TRUE(rig->pCloneRenderTexture);
  EXPECT_EQ("WorldMapAllGround", rig->pCloneRenderTexture->GetName());
  EXPECT_EQ(1024, rig->pCloneRenderTexture->width);
  EXPECT_EQ(0, rig->pCloneRenderTexture->depth);
}

// The rig as the world map scene's content carries it: its ground camera and terrain.
constexpr const char* kWorldRig = R"({
  "name": "Rig",
  "components": [{"type": "DynamicBuildMap", "fields": {
      "m_cam1": {"ref": "Rig/Ground", "component": "Camera"},
      "mTerrain": {"ref": "Rig/Terrain", "component": "MeshRenderer"}}}],
  "children": [
    {"name": "Ground", "components": [{"type": "HostEngine.Camera"}]},
    {"name": "Terrain", "components": [{"type": "HostEngine.MeshRenderer"}]}
  ]
})";

TEST_F(WorldRigTest, EveryRigFromContentWiresItsOwnGroundTexture) {
  std::string error;
  auto desc = host::SceneDescription::ParseTemplate(kWorldRig, "rig", error);
  ASSERT_TRUE(desc) << error;
  auto original = host::SceneBuilder::BuildTemplate(*desc, "rig", error);
  ASSERT_TRUE(original) << error;
  // The first map and a reopened one (or the one after a restart).
  for (int i = 0; i < 2; ++i) {
    // Each copy has to resolve the references to its own Ground and Terrain and get its own
    // texture wiring; doing that once per template would fail on the second pass.
    auto copy = host::Instantiate(original);
    auto made = copy->GetComponent<DynamicBuildMap>();
    ASSERT_TRUE(made);
    ASSERT_TRUE(made->pCloneRenderTexture) << i;
    EXPECT_EQ("WorldMapAllGround", made->pCloneRenderTexture->GetName());
    EXPECT_EQ(made->pCloneRenderTexture,
              copy->FindChild("Ground")->GetComponent<host::Camera>()->targetTexture)
        << i;
    auto terrain = copy->FindChild("Terrain")->GetComponent<host::MeshRenderer>();
    // The template gives Terrain no material, so the wiring has to supply one.
    ASSERT_TRUE(terrain->sharedMaterial);
    EXPECT_EQ(made->pCloneRenderTexture, terrain->sharedMaterial->mainTexture) << i;
    host::Object::DestroyImmediate(copy);
  }
}

TEST_F(WorldRigTest, BlockKeysNamesAndPlacement) {
  rig->GetTransform()->SetPosition({120, 0, -170});
  rig->LoadMap({120, 0, -170});
  // A block is 10 wide and 5 deep, so 120 / 10 = 12 and 170 / 5 = 34. Lattice is 12 * 10000 + 34,
  // but the block key puts y first: 34 * 1000 + 12 = 34012.
  EXPECT_EQ(12, rig->xx);
  EXPECT_EQ(34, rig->yy);
  EXPECT_EQ(120034, rig->Lattice);
  auto block = rig->Block(34012);
  ASSERT_TRUE(block);
  EXPECT_EQ("12_34", block->GetName());
  // A block is placed at its corner, (12 * 10, 0, -34 * 5).
  EXPECT_EQ(Vector3(120, 0, -170), block->GetTransform()->GetPosition());
  EXPECT_TRUE(block->GetComponent<TargetPoint>());
  EXPECT_EQ(25u, source.built.size());
  EXPECT_EQ((std::vector<std::string>{"GetRegionIDZ 120 -170 nil"}), Calls());
}

TEST_F(WorldRigTest, MovingToANeighbourBuildsFiveAndHandsBackFive) {
  rig->LoadMap(InBlock(10, 20));
  source.Forget();
  Calls();
  rig->LoadMap(InBlock(10, 20) + Vector3(1, 0, -1));  // same block
  EXPECT_TRUE(source.built.empty());
  EXPECT_TRUE(Calls().empty());
  rig->LoadMap(InBlock(11, 20));
  // The window's columns go from 8..12 to 9..13 with rows 18..22 unchanged, so column 13 is built
  // and column 8 is handed back.
  EXPECT_EQ((std::vector<std::string>{"13,18", "13,19", "13,20", "13,21", "13,22"}), source.built);
  EXPECT_EQ((std::vector<std::string>{"8_18", "8_19", "8_20", "8_21", "8_22"}), source.parked);
  ASSERT_EQ(1u, source.reported.size());
  EXPECT_EQ(5u, source.reported[0].size());
  EXPECT_EQ(25u, rig->mWorldMapDic.size());
}

TEST_F(WorldRigTest, CornerBlockBuildsOnTheFirstReadyFrame) {
  rig->LoadMap(InBlock(0, 0));
  // The corner's key is 0, so a zero Lattice must not be taken to mean that this block is already
  // loaded. Its window is cut to x 0..2 and y 0..2, nine blocks.
  EXPECT_EQ(0, rig->Lattice);
  EXPECT_EQ(9u, source.built.size());
}

TEST_F(WorldRigTest, NorthOfTheMapLogsInsteadOfAskingTheRegion) {
  host::LogCapture log(true);
  // Rows run towards negative z from 0, so z = 3 lies outside the map.
  rig->LoadMap({40, 0, 3});
  EXPECT_TRUE(log.Contains(host::LogType::Log, "创建物体异常"));
  for (auto& c : Calls()) EXPECT_EQ(std::string::npos, c.find("GetRegionIDZ"));
}

TEST_F(WorldRigTest, AroundRequestsAtOnceThenEveryThreeToSixSeconds) {
  rig->rng.Seed(7);
  Step(InBlock(3, 3));
  auto calls = Calls();
  ASSERT_FALSE(calls.empty());
  // The around request sends z with its sign flipped, 17 for -17, while the region request keeps
  // the sign.
  EXPECT_EQ("ReqGrabaround 34 17", calls.front());
  EXPECT_EQ("GetRegionIDZ 34 -17 nil", calls.back());
  float due = rig->GetNPCAroundTimeRate;
  EXPECT_GE(due, 3);
  EXPECT_LE(due, 6);
  int frames = 0;
  while (Calls().empty() && frames < 100) Step(InBlock(3, 3)), ++frames;
  // The wait is counted in whole 0.1 s frames, so the bounds leave room for rounding: a due time
  // of 4.25 accepts 42 to 44 frames.
  EXPECT_GE(frames * 0.1f, due - 0.11f);
  EXPECT_LE(frames * 0.1f, due + 0.21f);
}

TEST_F(WorldRigTest, ZoomStepsClampAndReportOnlyRealChanges) {
  cam->fieldOfView = 20;
  rig->SetCamPos(true);
  EXPECT_EQ(20, cam->fieldOfView);
  EXPECT_TRUE(Calls().empty());
  rig->SetCamPos(false);
  EXPECT_EQ(25, cam->fieldOfView);
  EXPECT_EQ((std::vector<std::string>{"World.DoSetCamPos false"}), Calls());
  cam->fieldOfView = 22;
  rig->SetCamPos(true);
  // 22 - 5 would be 17, so the step stops at the minimum of 20. It is still a change and is
  // reported, unlike the step from 20 above.
  EXPECT_EQ(20, cam->fieldOfView);
  EXPECT_EQ((std::vector<std::string>{"World.DoSetCamPos true"}), Calls());
}

TEST_F(WorldRigTest, PinchZoomsOnlyWhileFingersMove) {
  Step(InBlock(3, 3));
  Calls();
  frame = Pinch(10);
  Step(InBlock(3, 3));  // the gesture begins: positions taken, no zoom
  EXPECT_EQ(40, cam->fieldOfView);
  frame = Pinch(20);
  Step(InBlock(3, 3));
  // The spread grew from 10 to 20, one step in: 40 - 5 = 35.
  EXPECT_EQ(35, cam->fieldOfView);
  frame = Pinch(5, 2);  // stationary fingers
  Step(InBlock(3, 3));
  EXPECT_EQ(35, cam->fieldOfView);
  frame = Pinch(5);
  Step(InBlock(3, 3));
  EXPECT_EQ(40, cam->fieldOfView);
  // A frame without fingers ends the gesture. Compared with the old spread of 5, the next spread
  // of 1 would zoom out to 45.
  frame = {};
  Step(InBlock(3, 3));
  frame = Pinch(1);  // a new gesture never compares with the old fingers
  Step(InBlock(3, 3));
  EXPECT_EQ(40, cam->fieldOfView);
}

TEST_F(WorldRigTest, DesktopWheelZoomsUnlessOverUI) {
  host::Application::Set("platform", "7");
  frame.wheel = 1;
  Step(InBlock(3, 3));
  EXPECT_EQ(35, cam->fieldOfView);
  // The wheel value is still 1, so the pointer being over UI is the only difference from the step
  // before.
  frame.overUI = true;
  Step(InBlock(3, 3));
  EXPECT_EQ(35, cam->fieldOfView);
}

TEST_F(WorldRigTest, ReSendReportsTheWholeWindow) {
  rig->LoadMap(InBlock(0, 1));
  // Drops what loading recorded, so the one report left is the resend's own.
  source.Forget();
  rig->ReSendData();
  ASSERT_EQ(1u, source.reported.size());
  EXPECT_EQ(12u, source.reported[0].size());  // x 0..2, y 0..3
}

}  // namespace
