/*
 * Drives the war and practice map rigs through hand-stepped frames and compares what a recording
 * tile source and script log have collected. The shared fixture moves the rig into a block,
 * advances the clock, runs an engine frame, then calls DoUpdate. Entering a new block makes the
 * rig build or park neighbouring blocks, while pinches and the SendWatch countdown show up as
 * script calls. Tests drop earlier records with Forget and Calls before the step they measure.
 */
#include "maps/tile/DynamicBuildWarMap.h"

#include <gtest/gtest.h>

#include "host/object/Transform.h"
#include "host/system/Screen.h"
#include "maps/tile/RigFixture.h"
#include "maps/war/WarMapScene.h"

namespace {

using host::Vector3;
using KVL::WorldMap::DynamicBuildPracticeMap;
using KVL::WorldMap::DynamicBuildWarMap;
using KVL::WorldMap::LogicMapRig;

// The rows fit min(cap, 110 - 20 * w / h): 1920 x 1080 gives 110 - 35.5556 = 74.4444, and 3000 x
// 1000 gives 50. The last row fits a zero height being divided as 1.
TEST(LogicMapRig, FieldOfViewFollowsTheScreenShape) {
  struct Row {
    int w, h;
    float cap, want;
  } rows[] = {{1920, 1080, 70, 70},    {1920, 1080, 75, 74.4444f}, {1024, 768, 70, 70},
              {1024, 768, 75, 75},     {1000, 1000, 75, 75},       {3000, 1000, 75, 50},
              {1920, 0, 75, -38290.0f}};
  for (auto& r : rows)
    EXPECT_NEAR(r.want, LogicMapRig::FieldOfViewFor(r.w, r.h, r.cap), 1e-3) << r.w << "x" << r.h;
}

template <class Rig>
class LogicRigTest : public kvltest::RigFixture {
 protected:
  void SetUp() override {
    RigFixture::SetUp();
    host::Screen::SetResolution(1920, 1080);
    rigGo = host::GameObject::Create("Rig");
    cam = host::GameObject::Create("Cam")->AddComponent<host::Camera>();
    keep = cam->GetGameObject();
    // Resolution, camera and source are in place before the rig is attached, since tests read the
    // field of view and render texture without running a frame first.
    rig = std::make_shared<Rig>();
    rig->m_cam = cam;
    rig->sourceOverride = &source;
    rigGo->AttachComponent(rig);
  }
  // A block spans 10 units along x and 5 along negative z, so InBlock(4, 4) is (44, 0, -22), well
  // inside its edges.
  static Vector3 InBlock(int x, int y) { return {x * 10.0f + 4, 0, -(y * 5.0f + 2)}; }
  void Step(Vector3 pos, float dt = 0.1f) {
    rig->GetTransform()->SetPosition(pos);
    clock->Advance(dt);
    engine.Frame(dt);
    rig->DoUpdate();
  }
  std::shared_ptr<host::GameObject> rigGo, keep;
  std::shared_ptr<host::Camera> cam;
  std::shared_ptr<Rig> rig;
};

using WarRigTest = LogicRigTest<DynamicBuildWarMap>;
using PracticeRigTest = LogicRigTest<DynamicBuildPracticeMap>;

// The window is 3 x 3 around the current block. Going from column 4 to 5 brings in column 6 and
// drops column 3, leaving the six shared blocks untouched.
TEST_F(WarRigTest, NeighbourStepBuildsThreeAndHandsBackThree) {
  Step(InBlock(4, 4));
  EXPECT_EQ(9u, source.built.size());
  source.Forget();
  Step(InBlock(5, 4));
  EXPECT_EQ((std::vector<std::string>{"6,3", "6,4", "6,5"}), source.built);
  EXPECT_EQ((std::vector<std::string>{"3_3", "3_4", "3_5"}), source.parked);
  EXPECT_EQ(1u, source.reported.size());
}

TEST_F(WarRigTest, ZoomKeepsTheViewButTellsTheScriptEveryFrame) {
  EXPECT_EQ(70, cam->fieldOfView);
  EXPECT_EQ("WarMapAllGround", rig->pCloneRenderTexture->GetName());
  frame = Pinch(10);
  Step(InBlock(4, 4));
  Calls();
  // The flag compares with the previous frame's pinch: 10 to 20 and 20 to 30 grow, 30 to 25
  // shrinks.
  for (float s : {20.0f, 30.0f, 25.0f}) {
    frame = Pinch(s);
    Step(InBlock(4, 4));
  }
  EXPECT_EQ(70, cam->fieldOfView);
  EXPECT_EQ((std::vector<std::string>{"War.DoSetCamPos true", "War.DoSetCamPos true",
                                      "War.DoSetCamPos false"}),
            Calls());
}

TEST_F(WarRigTest, SendWatchReportsOnceAfterItRunsOut) {
  Step(InBlock(4, 4));
  Calls();
  rig->SendWatch = 1;
  int frames = 0;
  std::vector<std::string> calls;
  while (calls.empty() && frames < 30) Step(InBlock(4, 4)), calls = Calls(), ++frames;
  EXPECT_EQ(10, frames);
  EXPECT_EQ((std::vector<std::string>{"UIWarMapWnd.SendWatch 22 44"}), calls);
  EXPECT_EQ(0, rig->SendWatch);
  for (int i = 0; i < 5; ++i) Step(InBlock(4, 4));
  EXPECT_TRUE(Calls().empty());
}

TEST_F(WarRigTest, ClearHandsEverythingBackAndWaitsForAnotherBlock) {
  Step(InBlock(4, 4));
  source.Forget();
  rig->ClearWarMapPoint();
  EXPECT_EQ(9u, source.parked.size());
  EXPECT_TRUE(rig->mWorldMapDic.empty());
  // Clearing does not forget the current block, so staying in it builds nothing; a change of block
  // refills the whole window.
  Step(InBlock(4, 4));
  EXPECT_TRUE(source.built.empty());
  Step(InBlock(5, 4));
  EXPECT_EQ(9u, source.built.size());
}

TEST_F(WarRigTest, TheLiveScenesBoundsLimitTheWindow) {
  auto sceneGo = host::GameObject::Create("WarMapScene");
  auto scene = sceneGo->AddComponent<WarMapScene>();
  WarMapScene::pBuildPackage = scene;
  struct Row {
    int32_t line, columns;
    size_t built;
  } rows[] = {{100, 100, 9}, {5, 100, 6}, {5, 5, 4}, {4, 100, 3}};
  // The window covers indexes 3 to 5. A bound of 5 admits 3 and 4 on its axis, giving 2 x 3 = 6
  // blocks, or 2 x 2 = 4 when both axes are bounded.
  for (const Row& r : rows) {
    scene->line = r.line;
    scene->columns = r.columns;
    Step(InBlock(20, 20));  // a far block first, so the next step rebuilds the window
    rig->ClearWarMapPoint();
    source.Forget();
    Step(InBlock(4, 4));
    EXPECT_EQ(r.built, source.built.size()) << r.line << "x" << r.columns;
  }
  WarMapScene::pBuildPackage.reset();
}

TEST_F(PracticeRigTest, WiderCapAndNoZoomCall) {
  EXPECT_NEAR(74.444f, cam->fieldOfView, 1e-3);
  frame = Pinch(10);
  Step(InBlock(4, 4));
  frame = Pinch(30);
  Step(InBlock(4, 4));
  Calls();
  frame = Pinch(40);
  Step(InBlock(4, 4));
  EXPECT_TRUE(Calls().empty());
  rig->SendWatch = 0.1f;
  Step(InBlock(4, 4));
  EXPECT_EQ((std::vector<std::string>{"UIPracticeMapWnd.SendWatch 22 44"}), Calls());
}

}  // namespace
