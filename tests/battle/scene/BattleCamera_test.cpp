// Camera rig: field of view per screen, smoothing time, arrival, shake and camera choice.
#include "battle/scene/BattleCamera.h"

#include <gtest/gtest.h>

#include "battle/scene/BattleTestScene.h"
#include "host/system/LogCapture.h"
#include "host/system/Screen.h"

namespace {

// Steps the camera rig by hand or through Run and checks its lens, its travel and its choice of
// camera. Tests that move the rig call InitData with null and then set mBattleSceneSys themselves.
// Screen size and battle speed are global, so they carry over between steps and tests unless set
// again.
class BattleCameraTest : public battletest::BattleTestScene {
 protected:
  void TearDown() override {
    host::Screen::SetResolution(1280, 720);
    BattleTestScene::TearDown();
  }
};

TEST_F(BattleCameraTest, FieldOfViewFollowsTheAspectUpToWideScreens) {
  struct Row {
    int w, h;
    float fov;
  };
  // The values fit 80 - 10 * width / height: 1024 x 768 gives 80 - 13.333 = 66.667. Past 16:9 the
  // aspect no longer counts, so 2:1 keeps 62.222.
  for (Row r : {Row{1920, 1080, 62.222f}, Row{2000, 1000, 62.222f}, Row{1024, 768, 66.667f}}) {
    host::Screen::SetResolution(r.w, r.h);
    camera->Step(0.02f);
    EXPECT_NEAR(camera->mCamera->fieldOfView, r.fov, 1e-2) << r.w;
    EXPECT_NEAR(camera->mCameraMoveShow->fieldOfView, r.fov, 1e-2);
  }
}

TEST_F(BattleCameraTest, MoveWithoutTimeSmoothsOverATenthAndReportsArrivalOnce) {
  camera->InitData(nullptr);
  camera->mBattleSceneSys = scene;
  int arrived = 0;
  camera->CameraMoveformVec(0, {5, 0, 0}, [&] { ++arrived; });
  // A time of 0 is replaced by 0.1.
  EXPECT_FLOAT_EQ(camera->MainTime, 0.1f);
  Run(2);
  EXPECT_EQ(arrived, 1);
  EXPECT_NEAR(camera->TransformPtr()->GetPosition().x, 5, 0.05f);
  // The goal has y 0, but the rig keeps its own height.
  EXPECT_FLOAT_EQ(camera->TransformPtr()->GetPosition().y, 1);
}

TEST_F(BattleCameraTest, ShortMoveArrivesOnItsFirstFrame) {
  camera->InitData(nullptr);
  camera->mBattleSceneSys = scene;
  int arrived = 0;
  // A distance of 0.01 already counts as arrived, so the requested time of 1 is not waited for.
  camera->CameraMoveformVec(1, {0.01f, 0, 0}, [&] { ++arrived; });
  camera->Step(0.02f);
  EXPECT_EQ(arrived, 1);
}

TEST_F(BattleCameraTest, ShakeWaitsForABattleSpeedAndThenRecentres) {
  camera->ShakeVelocity = 0.5f;
  camera->SetCameraShake(0.1f);
  // At speed 0 the timer stands still at 0.1. At speed 1 it falls to 0.05, and the 0.06 step then
  // runs it out and recentres the camera.
  UIBattleWndShared::NowSpeed = 0;
  camera->Step(0.05f);
  EXPECT_FLOAT_EQ(camera->ShakeTime, 0.1f);
  UIBattleWndShared::NowSpeed = 1;
  camera->Step(0.05f);
  EXPECT_NEAR(camera->ShakeTime, 0.05f, 1e-6);
  camera->Step(0.06f);
  EXPECT_EQ(camera->mCameraMoveShow->TransformPtr()->GetLocalPosition(), camera->Startvector3);
}

TEST_F(BattleCameraTest, FixedCameraWhenMoveTypeIsOff) {
  camera->MoveType = false;
  camera->Step(0.02f);
  EXPECT_EQ(camera->GetNowChooseCamera(), camera->mCamera);
  EXPECT_TRUE(camera->mCamera->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(camera->mCameraMoveShow->GetGameObject()->ActiveSelf());
  EXPECT_EQ(scene->ScenesCamera(), camera->mCamera);
}

TEST_F(BattleCameraTest, FollowingATroopSnapsToItAndAMissingOneIsAnError) {
  auto role = AddTroop(4, 500);
  Run(3);
  camera->InitData(nullptr);
  camera->mBattleSceneSys = scene;
  Action(4, {1});
  camera->CameraMoveformId(4);
  camera->Step(0.02f);
  EXPECT_NEAR(camera->TransformPtr()->GetPosition().x, role->TransformPtr()->GetPosition().x, 1e-4);
  host::LogCapture log(true);
  // Position 2 holds no troop, which is logged as an error.
  camera->CameraMoveformId(2);
  EXPECT_TRUE(log.Contains(host::LogType::Error, "NPCDic have not 2"));
}

}  // namespace
