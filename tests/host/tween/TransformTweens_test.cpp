/*
 * Runs the move, scale and rotate shortcuts on a real transform and checks where it ends up and
 * what it passes on the way. The engine is stepped in frames of 0.1 s, and the first frame only
 * starts a tween, so half of a 0.2 s tween is reached after two frames.
 */
#include "host/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include "host/object/Engine.h"

namespace {

using host::Vector3;

class TransformTweensTest : public ::testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse, so the engine exists before the
  // object and outlives it.
  host::Engine engine{std::make_shared<host::ManualClock>()};
  std::shared_ptr<host::GameObject> go = host::GameObject::Create("go");
  std::shared_ptr<host::Transform> t = go->GetTransform();
};

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3);
  EXPECT_NEAR(a.y, b.y, 1e-3);
  EXPECT_NEAR(a.z, b.z, 1e-3);
}

TEST_F(TransformTweensTest, MoveScaleAndLocalMoveReachTheirEnds) {
  auto parent = host::GameObject::Create("parent");
  parent->GetTransform()->SetPosition({10, 0, 0});
  t->SetParent(parent->GetTransform(), false);
  host::DOMove(t, {0, 5, 0}, 0.3f);
  host::DOScale(t, 2, 0.3f)->SetEase(host::Ease::OutBack);
  engine.RunFrames(5, 0.1);
  ExpectNear(t->GetPosition(), {0, 5, 0});
  ExpectNear(t->GetLocalScale(), {2, 2, 2});
  host::DOLocalMoveY(t, 7, 0.1f);
  engine.RunFrames(3, 0.1);
  // World x 0 under a parent at x 10 is local x -10. Only y is tweened, so the -10 left by the
  // world move must stay.
  ExpectNear(t->GetLocalPosition(), {-10, 7, 0});
}

TEST_F(TransformTweensTest, OutBackScaleOvershootsOnTheWay) {
  t->SetLocalScale({0.7f, 0.7f, 0.7f});
  host::DOScale(t, 1, 0.2f)->SetEase(host::Ease::OutBack);
  engine.RunFrames(2, 0.1);
  // Half-way, OutBack gives about 1.0877, so the scale is 0.7 + 0.3 * 1.0877, or about 1.026,
  // before it settles at 1.
  EXPECT_GT(t->GetLocalScale().x, 1.0f);
}

TEST_F(TransformTweensTest, FastRotationTakesTheShortestWay) {
  // From 10 to 350 is +340 degrees, which is the same turn as -20, so Fast ends at 10 - 20 = -10.
  // FastBeyond360 keeps the 350 it was given and turns the long way.
  ExpectNear(host::RotationEnd({0, 0, 10}, {0, 0, 350}, host::RotateMode::Fast), {0, 0, -10});
  ExpectNear(host::RotationEnd({0, 0, 10}, {0, 0, 350}, host::RotateMode::FastBeyond360),
             {0, 0, 350});
  t->SetEulerAngles({0, 0, 10});
  host::DORotate(t, {0, 0, 350}, 0.2f)->SetEase(host::Ease::Linear);
  engine.RunFrames(2, 0.1);  // half-way: at 0 degrees, not 180
  EXPECT_NEAR(std::fmod(t->GetEulerAngles().z + 360, 360), 0, 0.05);
  engine.RunFrames(1, 0.1);
  EXPECT_NEAR(t->GetEulerAngles().z, 350, 0.05);
}

}  // namespace
