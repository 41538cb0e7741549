/*
 * Checks how anchors, pivot, size delta and offsets together give a child's rect and position
 * inside an 800 x 600 parent. Values are set through one property and read back through another,
 * so the tests pin down the conversions between them.
 */
#include "host/object/RectTransform.h"

#include <gtest/gtest.h>

#include "host/object/Engine.h"
#include "host/object/GameObject.h"

namespace {

using host::GameObject;
using host::RectTransform;
using host::Vector2;

class RectTransformTest : public ::testing::Test {
 protected:
  host::Engine engine{std::make_shared<host::ManualClock>()};
  // Members are initialised in declaration order, so the engine above exists by the time Create is
  // called here.
  std::shared_ptr<RectTransform> parent =
      GameObject::Create("canvas")->AddComponent<RectTransform>();
  std::shared_ptr<RectTransform> child = GameObject::Create("panel")->AddComponent<RectTransform>();
  void SetUp() override {
    parent->SetSizeDelta({800, 600});
    child->SetParent(parent.get(), false);
  }
};

TEST_F(RectTransformTest, CentredAnchorsPlaceByAnchoredPosition) {
  child->SetSizeDelta({100, 50});
  child->SetAnchoredPosition({10, 20});
  EXPECT_TRUE(child->GetLocalPosition() == host::Vector3(10, 20, 0));
  EXPECT_TRUE(child->GetRect() == host::Rect(-50, -25, 100, 50));
  // Writing the local position feeds back into the anchored position. The z value is seen only
  // through the 3D form.
  child->SetLocalPosition({0, 0, 5});
  EXPECT_TRUE(child->GetAnchoredPosition() == Vector2(0, 0));
  EXPECT_FLOAT_EQ(child->GetAnchoredPosition3D().z, 5);
}

TEST_F(RectTransformTest, StretchedAnchorsFollowTheParent) {
  // With anchors on opposite corners the size is the parent's size plus the delta: 800 - 20 = 780
  // and 600 - 20 = 580.
  child->SetAnchorMin({0, 0});
  child->SetAnchorMax({1, 1});
  child->SetSizeDelta({-20, -20});  // 10 in from every edge
  EXPECT_TRUE(child->GetRect().Size() == Vector2(780, 580));
  EXPECT_TRUE(child->GetOffsetMin() == Vector2(10, 10));
  EXPECT_TRUE(child->GetOffsetMax() == Vector2(-10, -10));
  parent->SetSizeDelta({1000, 600});
  EXPECT_TRUE(child->GetRect().Size() == Vector2(980, 580));
  // Only the lower-left corner moves, from 10 to 0, so the rect grows from 980 x 580 to 990 x 590.
  child->SetOffsetMin({0, 0});
  EXPECT_TRUE(child->GetOffsetMax() == Vector2(-10, -10));
  EXPECT_TRUE(child->GetRect().Size() == Vector2(990, 590));
}

TEST_F(RectTransformTest, CornerAnchorAndSizeWithAnchors) {
  child->SetAnchorMin({0, 1});
  child->SetAnchorMax({0, 1});
  child->SetPivot({0, 1});
  child->SetSizeDelta({100, 40});
  child->SetAnchoredPosition({5, -5});
  // The parent rect spans -400..400 x -300..300; the top-left corner is (-400, 300).
  EXPECT_TRUE(child->GetLocalPosition() == host::Vector3(-395, 295, 0));
  host::Vector3 corners[4];
  child->GetWorldCorners(corners);
  // Corner 0 is the bottom left, 295 - 40 = 255. Corner 2 is the top right, -395 + 100 = -295.
  EXPECT_TRUE(corners[0] == host::Vector3(-395, 255, 0));
  EXPECT_TRUE(corners[2] == host::Vector3(-295, 295, 0));
  // The anchors now span the parent's 800 in width, so a width of 300 is stored as a delta of 300
  // - 800 = -500.
  child->SetAnchorMax({1, 1});
  child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
  EXPECT_FLOAT_EQ(child->GetRect().width, 300);
  EXPECT_FLOAT_EQ(child->GetSizeDelta().x, -500);
  // The left offset stays at 5 and the right one becomes -10, so the width is 800 - 5 - 10 = 785.
  child->SetOffsetMax({-10, 0});
  EXPECT_FLOAT_EQ(child->GetRect().width, 790 - 5);
}

}  // namespace
