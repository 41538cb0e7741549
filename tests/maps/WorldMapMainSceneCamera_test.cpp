/*
 * Covers how the camera rig moves: clamped to the map, following the chosen army, gliding to a
 * point and flying between two points. Choosing an army sets the key that the per-frame follow
 * step reads, and the distance to the army decides whether the rig eases, jumps or travels under
 * clouds. The tests place rig and army at known distances, run frames and compare positions, flags
 * and script calls.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "host/system/LogCapture.h"
#include "maps/SceneUseList.h"
#include "maps/WorldMapMainScene.h"
#include "tests/maps/WorldSceneFixture.h"

namespace {

using host::Vector3;

class SceneCameraTest : public kvltest::WorldSceneFixture {
 protected:
  std::shared_ptr<WorldMapNPC> Chosen(float x, float y) {
    scene->BuildNPC(1, true, 1, 2, x, y, 0, x, y, 0, 100);
    scene->OnClickRanks(1, 2);
    auto npc = scene->Army(18);
    // Puts the army on the exact point after the build, so the distances used in the tests hold.
    npc->TransformPtr()->SetPosition({x, 0, -y});
    return npc;
  }
  Vector3 RigPos() { return rig->GetTransform()->GetPosition(); }
};

TEST_F(SceneCameraTest, RigClampKeepsTheMapBoundsAndRefusesNonFiniteTargets) {
  // x is held within 10 to 990 and z within -5 to -495, while y is forced to 0. A target that is
  // not finite gives back the present rig position.
  EXPECT_EQ(Vector3(10, 0, -5), scene->Prooftran({-50, 7, 20}));
  EXPECT_EQ(Vector3(990, 0, -495), scene->Prooftran({2000, 0, -2000}));
  EXPECT_EQ(RigPos(), scene->Prooftran({NAN, 0, -20}));
}

TEST_F(SceneCameraTest, FollowSmoothsNearJumpsFarAndCoversMiddleDistancesWithClouds) {
  auto npc = Chosen(500, 310);  // 10 from the rig
  Frames(1);
  const float d1 = Vector3::Distance(RigPos(), npc->TransformPtr()->GetPosition());
  EXPECT_LT(d1, 10);
  EXPECT_GT(d1, 5);

  // At 31 the rig neither eases nor jumps: the interface is hidden while clouds cover the move and
  // comes back when it ends.
  npc->TransformPtr()->SetPosition({RigPos().x + 31, 0, RigPos().z});
  ClearCalls();
  Frames(1);
  EXPECT_TRUE(scene->IsCloudMoving());
  EXPECT_EQ(std::vector<std::string>{"UI.WorldMapWnd.SetUIShow(false)"},
            CallsTo("UI.WorldMapWnd.SetUIShow"));
  Frames(12);
  EXPECT_FALSE(scene->IsCloudMoving());
  EXPECT_EQ(1u, CallsTo("UI.WorldMapWnd.SetUIShow(true)").size());
  EXPECT_LT(Vector3::Distance(RigPos(), npc->TransformPtr()->GetPosition()), 0.01f);

  // Picks a side that keeps x from going negative, just over 1000 from the rig. The bounds are
  // widened below so that clamping does not alter the landing point; in these pairs the z limit
  // runs from high to low.
  npc->TransformPtr()->SetPosition({RigPos().x - 1001 < 0 ? RigPos().x + 1001 : 0, 0, -300});
  scene->min_xy = {-5000, 5000};
  scene->max_xy = {5000, -5000};
  Frames(1);
  EXPECT_EQ(npc->TransformPtr()->GetPosition(), RigPos());
}

TEST_F(SceneCameraTest, ChoosingAnArmyJumpsOnlyFromAboveTheMap) {
  scene->BuildNPC(1, true, 1, 2, 200, 200, 0, 200, 200, 0, 100);
  // With the rig at height 0 the choice is stored but the rig stays; at height 0.5 it goes
  // straight to the army.
  rig->GetTransform()->SetPosition({500, 0, -3});
  scene->OnClickRanks(1, 2);
  EXPECT_EQ(Vector3(500, 0, -3), RigPos());
  EXPECT_EQ(18, scene->CamChoose);
  rig->GetTransform()->SetPosition({500, 0, 0.5f});
  scene->OnClickRanks(1, 2);
  EXPECT_EQ(scene->Army(18)->TransformPtr()->GetPosition(), RigPos());
  host::LogCapture log(true);
  scene->OnClickRanks(4, 4);
  EXPECT_TRUE(log.Contains(host::LogType::Log, "队伍未加载key = 68"));
}

TEST_F(SceneCameraTest, GlideTakesAFarTargetUnclampedAndHoldsTheRigUntilCleared) {
  // The target lies far past the z limit of -495 and is reached in one frame, so glides do not go
  // through the clamp.
  scene->SetmFlyVector3({500, 0, -1502}, false);
  EXPECT_TRUE(scene->IsFlying());
  Frames(1);
  EXPECT_EQ(Vector3(500, 0, -1502), RigPos());
  rig->GetTransform()->SetPosition({500, 0, -300});
  scene->SetmFlyVector3({505, 0, -300}, false);
  // Five units are eased over 4 seconds. Having arrived does not end the glide; CloseFlyMove does.
  Frames(40);
  EXPECT_NEAR(505, RigPos().x, 0.05);
  EXPECT_TRUE(scene->IsFlying());
  scene->CloseFlyMove();
  EXPECT_FALSE(scene->IsFlying());
  // With true the rig is placed during the call, before any frame.
  scene->SetmFlyVector3({600, 0, -600}, true);
  EXPECT_EQ(Vector3(600, 0, -600), RigPos());
}

TEST_F(SceneCameraTest, FlightBetweenEqualPointsIsAPlacementNotANaN) {
  ClearCalls();
  // A flight of length zero has no direction, and dividing by its length would give NaN, which
  // would then spread into the rig position.
  scene->GetFromAndTo({300, 0, -300}, {300, 0, -300});
  Frames(10);
  EXPECT_EQ(Vector3(300, 0, -300), RigPos());
  EXPECT_FALSE(scene->IsCloudMoving());
  EXPECT_TRUE(CallsTo("UI.WorldMapWnd.SetUIShow").empty());
}

TEST_F(SceneCameraTest, InitDataMakesTheSceneLiveAndCloseListHidesModels) {
  // Dropping the published scene first shows that InitData itself registers it again.
  WorldMapMainScene::pBuildPackage.reset();
  WorldMapMainScene::NowChoose = 5;
  SceneUseList::LoadSprite.push_back(nullptr);
  scene->InitData(nullptr, nullptr);
  EXPECT_EQ(scene, WorldMapMainScene::pBuildPackage.lock());
  EXPECT_EQ(0, WorldMapMainScene::NowChoose);
  EXPECT_TRUE(SceneUseList::LoadSprite.empty());
  EXPECT_FALSE(scene->Model->GetGameObject()->ActiveSelf());

  scene->BuildNPC(1, true, 1, 2, 200, 200, 0, 200, 200, 0, 100);
  auto hidden = Child(root, "panel");
  // The null entry checks that gaps in the list are skipped.
  scene->CloseList = {hidden, nullptr};
  scene->SetCloseList(false);
  EXPECT_FALSE(hidden->ActiveSelf());
  // Army models are hidden by scaling them to zero, while listed objects are switched off.
  EXPECT_EQ(Vector3(0, 0, 0),
            scene->Army(18)->GetGameObject()->FindChild("Mod")->GetTransform()->GetLocalScale());
  scene->SetCloseList(true);
  EXPECT_TRUE(hidden->ActiveSelf());
}

}  // namespace
