// Background parallax follows the scene camera's parent.
#include <gtest/gtest.h>

#include "battle/scene/BattleTestScene.h"

namespace {

// Moves the parent of the scene camera and checks that a background layer shifts by that distance
// times its own speed.
class BattleBGMoveTest : public battletest::BattleTestScene {};

TEST_F(BattleBGMoveTest, LayerMovesByTheCameraParentTimesItsSpeed) {
  auto layer = host::GameObject::Create("bg");
  layer->TransformPtr()->SetLocalPosition({0, 3, 4});
  auto bg = layer->AddComponent<BattleBGMove>();
  bg->speed = 0.5f;
  camera->mCameraMoveShow->TransformPtr()->ParentPtr()->SetLocalPosition({6, 0, 0});
  engine->Frame(0.02);  // finds the scene
  engine->Frame(0.02);
  // On x the layer gains 6 * 0.5 = 3, while y and z keep their starting values.
  EXPECT_EQ(layer->TransformPtr()->GetLocalPosition(), host::Vector3(3, 3, 4));
}

}  // namespace
