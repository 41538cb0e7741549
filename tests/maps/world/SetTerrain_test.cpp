/*
 * Exercises three small components: SetTerrain, which turns against its parent, DoubleFingersDis,
 * which switches a behaviour by the number of touches, and SceneObjSetActive, which tests a sprite
 * against a camera's view. The first two do their work during a frame, so a test sets the state,
 * runs engine.Frame and reads the result. The visibility check is static and needs no frame.
 */
#include "maps/world/SetTerrain.h"

#include <gtest/gtest.h>

#include "host/input/TouchInput.h"
#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/object/Transform.h"

namespace {

using host::Vector3;

class SmallComponentsTest : public ::testing::Test {
 protected:
  host::Engine engine{std::make_shared<host::ManualClock>()};
};

TEST_F(SmallComponentsTest, TerrainTurnsAgainstItsParentOnlyWhenAskedAndParented) {
  auto parent = host::GameObject::Create("parent");
  parent->GetTransform()->SetLocalEulerAngles({0, 30, 0});
  auto child = host::GameObject::Create("child");
  child->GetTransform()->SetParent(parent->TransformPtr(), false);
  child->GetTransform()->SetLocalEulerAngles({10, 0, 0});
  auto t = child->AddComponent<SetTerrain>();
  // The parent's y angle of 30 becomes -30 on the child, read back as 330, while the child's own x
  // angle of 10 stays.
  t->isUpdatey = true;
  engine.Frame(0.02);
  const Vector3 e = child->GetTransform()->GetLocalEulerAngles();
  EXPECT_NEAR(10, e.x, 1e-3);
  EXPECT_NEAR(330, e.y, 1e-3);  // -30

  auto root = host::GameObject::Create("root");
  root->GetTransform()->SetLocalEulerAngles({0, 45, 0});
  // Without a parent there is nothing to turn against, so the 45 degrees must remain.
  root->AddComponent<SetTerrain>()->isUpdatey = true;
  engine.Frame(0.02);
  EXPECT_NEAR(45, root->GetTransform()->GetLocalEulerAngles().y, 1e-3);
}

TEST_F(SmallComponentsTest, TwoFingersSwitchTheScrollViewOffAndOneSwitchesItBack) {
  auto view = host::GameObject::Create("view")->AddComponent<host::Behaviour>();
  auto go = host::GameObject::Create("fingers");
  go->AddComponent<DoubleFingersDis>()->obj = view;
  host::TouchInput::SetTouches({host::Touch{}, host::Touch{}});
  engine.Frame(0.02);
  EXPECT_FALSE(view->GetEnabled());
  host::TouchInput::SetTouches({host::Touch{}});
  engine.Frame(0.02);
  EXPECT_TRUE(view->GetEnabled());
  // Touches are static state and would otherwise reach later tests.
  host::TouchInput::Clear();
}

TEST_F(SmallComponentsTest, VisibilityMeetsTheViewVolume) {
  auto cam = host::GameObject::Create("cam")->AddComponent<host::Camera>();
  auto go = host::GameObject::Create("sprite");
  auto sprite = go->AddComponent<host::SpriteRenderer>();
  auto holder = go->AddComponent<SceneObjSetActive>();
  EXPECT_EQ(sprite, holder->Self());
  // The camera sits at the origin and looks along positive z. The three positions are in front of
  // it, behind it and far off to the side.
  go->GetTransform()->SetPosition({0, 0, 10});
  EXPECT_TRUE(SceneObjSetActive::IsVisibleFrom(*sprite, *cam));
  go->GetTransform()->SetPosition({0, 0, -10});
  EXPECT_FALSE(SceneObjSetActive::IsVisibleFrom(*sprite, *cam));
  go->GetTransform()->SetPosition({500, 0, 10});
  EXPECT_FALSE(SceneObjSetActive::IsVisibleFrom(*sprite, *cam));
}

}  // namespace
