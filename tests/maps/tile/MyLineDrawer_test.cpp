/*
 * Checks three line drawers that turn the end points pa and pb into the size, rotation and
 * position of an arrow: a UI image, a sprite on the ground and a mesh in the scene. Each test
 * builds the objects, sets the points, calls the drawer and reads the layout back from the
 * transforms. The ground line is also run through engine frames, to see when it picks up moved
 * points by itself.
 */
#include "maps/tile/MyLineDrawer.h"

#include <gtest/gtest.h>

#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/object/Transform.h"
#include "host/ui/Graphic.h"
#include "host/ui/UiTypes.h"

namespace my_line_drawer_test_local {
namespace {

using host::Vector3;

// Allows 1e-3 per component, because values that pass through rotations carry rounding errors.
void ExpectNear(Vector3 want, Vector3 got) {
  EXPECT_NEAR(want.x, got.x, 1e-3);
  EXPECT_NEAR(want.y, got.y, 1e-3);
  EXPECT_NEAR(want.z, got.z, 1e-3);
}

class LineTest : public ::testing::Test {
 protected:
  void SetUp() override { host::RegisterUiTypes(); }
  host::Engine engine{std::make_shared<host::ManualClock>()};
};

TEST_F(LineTest, UiArrowStretchesBetweenItsPoints) {
  auto go = host::GameObject::Create("line");
  auto line = go->AddComponent<MyLineDrawer>();
  auto img = host::GameObject::Create("arrow");
  auto rect = img->AddComponent<host::RectTransform>();
  line->arrow = img->AddComponent<host::Image>();
  line->pa = {1, 1, 0};
  line->pb = {1, 5, 0};
  line->DoUpdate();
  EXPECT_NEAR(-90, line->GetAngle(), 1e-3);  // (0, 4) lies clockwise of (1, 0)
  EXPECT_EQ(host::Vector2(100, 4), line->arrow->GetRectTransform()->GetSizeDelta());
  ExpectNear({1, 1, 0}, line->arrow->GetRectTransform()->GetLocalPosition());
  // Coincident points have no distance, yet the UI arrow keeps a height of 1.
  line->pb = line->pa;
  line->DoUpdate();
  EXPECT_EQ(1, line->arrow->GetRectTransform()->GetSizeDelta().y);
  (void)rect;
}

TEST_F(LineTest, GroundLineLiesFlatAndRefreshesEveryTwoSeconds) {
  auto holder = host::GameObject::Create("holder");
  auto arrowGo = host::GameObject::Create("arrow");
  arrowGo->GetTransform()->SetParent(holder->GetTransform(), false);
  auto line = holder->AddComponent<MyLineDrawer3D>();
  line->arrow = arrowGo->AddComponent<host::SpriteRenderer>();
  line->pa = {0, 0, 0};
  line->pb = {0, 0, -4};
  line->DoShow();
  // The length comes from the distance, 4. The arrow itself is tipped by 90 degrees about x to lie
  // flat, while its parent is moved to the midpoint, z = -4 / 2 = -2.
  EXPECT_EQ(4, line->arrow->size.y);
  ExpectNear({90, 0, 0}, arrowGo->GetTransform()->GetLocalEulerAngles());
  ExpectNear({0, 0, -2}, holder->GetTransform()->GetLocalPosition());

  line->pb = {3, 0, 4};
  // Twenty frames of 0.1 add up to about two seconds and still show the old length. Two more go
  // clearly past that limit whatever the rounding, and the new length is sqrt(9 + 16) = 5.
  for (int i = 0; i < 20; ++i) engine.Frame(0.1);
  EXPECT_EQ(4, line->arrow->size.y);  // not yet refreshed
  engine.Frame(0.1);
  engine.Frame(0.1);
  EXPECT_EQ(5, line->arrow->size.y);

  // Unlike the UI arrow, the ground line shrinks to nothing when its points coincide.
  line->pb = line->pa = {2, 0, 2};
  line->DoShow();
  EXPECT_EQ(0, line->arrow->size.y);
}

TEST_F(LineTest, SceneLineSetsColourFadeAndLayout) {
  auto go = host::GameObject::Create("scene line");
  go->AddComponent<host::MeshRenderer>();
  auto line = go->AddComponent<MyLineDrawer3DScene>();
  line->pa = {0, 0, 0};
  line->pb = {4, 0, 0};
  line->DoStart(1, 0, 0, 0.5f);
  // The test never assigns arrow, so the drawer must have picked up the renderer on its own
  // object.
  ASSERT_TRUE(line->arrow);
  auto& block = line->arrow->GetPropertyBlock();
  EXPECT_EQ(host::Color(1, 0, 0, 0.5f), *block.GetColor(MyLineDrawer3DScene::ColorId));
  EXPECT_EQ(host::Vector4(1, 8, 0, 0), *block.GetVector(MyLineDrawer3DScene::FadeId));
  ExpectNear({2, 0, 0}, go->GetTransform()->GetLocalPosition());
  ExpectNear({0.2f, 4, 1}, go->GetTransform()->GetLocalScale());
  // The line's length axis lies along pb - pa on the ground (the mesh is symmetric).
  Vector3 along = go->GetTransform()->GetLocalRotation() * Vector3(0, 1, 0);
  ExpectNear({-1, 0, 0}, along);
}

}  // namespace
}  // namespace my_line_drawer_test_local
