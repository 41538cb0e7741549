/*
 * Checks the transform hierarchy: how local position, rotation and scale combine into world
 * values, and how setters given world values are turned back into local ones. The fixture supplies
 * two unrelated objects, and each test links them as it needs. SetParent's second argument decides
 * which side survives a move: true keeps the world pose, false keeps the local values. Later tests
 * cover sibling order, refused cycles, Euler angle ranges and relative movement.
 */
#include "host/object/Transform.h"

#include <gtest/gtest.h>

#include "host/object/Engine.h"
#include "host/object/GameObject.h"
#include "host/system/LogCapture.h"

namespace {

using host::GameObject;
using host::Quaternion;
using host::Vector3;

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public ::testing::Test {
 protected:
  host::Engine engine{std::make_shared<host::ManualClock>()};
  std::shared_ptr<GameObject> parent = GameObject::Create("parent");
  std::shared_ptr<GameObject> child = GameObject::Create("child");
  // These references point into the objects held by the shared pointers above, so they must be
  // declared after them: members are initialized in declaration order.
  host::Transform& p = *parent->GetTransform();
  host::Transform& c = *child->GetTransform();
};

TEST_F(TransformTest, WorldPoseComposesThroughParents) {
  p.SetLocalPosition({10, 0, 0});
  p.SetLocalEulerAngles({0, 90, 0});
  p.SetLocalScale({2, 2, 2});
  c.SetParent(&p, false);
  c.SetLocalPosition({0, 0, 1});
  ExpectNear(c.GetPosition(), {12, 0, 0});  // forward * 2 turned right, then moved
  EXPECT_TRUE(c.GetRotation() == Quaternion::Euler(0, 90, 0));
  ExpectNear(c.GetLossyScale(), {2, 2, 2});
  c.SetPosition({10, 4, 0});
  // World offset from the parent is (0, 4, 0). The turn about y leaves it alone, and dividing by
  // scale 2 gives (0, 2, 0).
  ExpectNear(c.GetLocalPosition(), {0, 2, 0});
  c.SetRotation(Quaternion::Identity());
  // To face world identity under a parent turned 90 about y, the child needs -90 locally, which is
  // read back as 270.
  ExpectNear(c.GetLocalEulerAngles(), {0, 270, 0});
  ExpectNear(p.InverseTransformPoint(p.TransformPoint({1, 2, 3})), {1, 2, 3});
  ExpectNear(p.LocalToWorldMatrix().MultiplyPoint({0, 0, 1}), {12, 0, 0});
  ExpectNear(c.Forward(), {0, 0, 1});
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalValues) {
  p.SetLocalPosition({5, 0, 0});
  p.SetLocalEulerAngles({0, 0, 90});
  c.SetLocalPosition({1, 1, 1});
  c.SetParent(&p, true);
  ExpectNear(c.GetPosition(), {1, 1, 1});
  EXPECT_TRUE(c.GetRotation() == Quaternion::Identity());
  c.SetParent(nullptr, false);
  EXPECT_EQ(c.GetParent(), nullptr);
  auto other = GameObject::Create("other");
  other->GetTransform()->SetParent(&p, false);
  other->GetTransform()->SetLocalPosition({1, 1, 1});
  // Turning (1, 1, 1) by 90 about z gives (-1, 1, 1), and the parent's x of 5 moves that to (4, 1,
  // 1).
  ExpectNear(other->GetTransform()->GetPosition(), {4, 1, 1});
}

TEST_F(TransformTest, ChildrenBySiblingIndexAndCycleRefusal) {
  auto a = GameObject::Create("a"), b = GameObject::Create("b");
  c.SetParent(&p);
  a->GetTransform()->SetParent(&p);
  b->GetTransform()->SetParent(&p);
  EXPECT_EQ(p.ChildCount(), 3);
  EXPECT_EQ(p.GetChild(2), b->GetTransform());
  b->GetTransform()->SetAsFirstSibling();
  EXPECT_EQ(p.GetChild(0), b->GetTransform());
  // The order is now b, c, a, so moving b to the front pushed c from index 0 to 1.
  EXPECT_EQ(c.GetSiblingIndex(), 1);
  host::LogCapture log(true);
  EXPECT_EQ(p.GetChild(3), nullptr);
  EXPECT_TRUE(log.Contains(host::LogType::Error, "out of bounds"));
  p.SetParent(&c);  // would make a cycle
  EXPECT_EQ(p.GetParent(), nullptr);
  EXPECT_TRUE(log.Contains(host::LogType::Error, "below it"));
  EXPECT_TRUE(c.IsChildOf(&p));
  EXPECT_EQ(c.GetRoot(), parent->GetTransform());
  // Re-parenting moves activity too.
  parent->SetActive(false);
  EXPECT_FALSE(child->ActiveInHierarchy());
  // The parent is still inactive here, so the child can only become active again by leaving it.
  c.SetParent(nullptr);
  EXPECT_TRUE(child->ActiveInHierarchy());
  EXPECT_EQ(child->GetScene(), engine.GetActiveScene().get());
}

TEST_F(TransformTest, EulerRoundTripsThroughLocalRotation) {
  // Angles stay within 0 to 360, the range the getter reports, so that they can be compared
  // directly. They also avoid an x of 90, where different y and z pairs describe the same
  // rotation.
  const Vector3 cases[] = {{30, 45, 60}, {0, 180, 0}, {300, 10, 270}, {0, 0, 359}};
  for (Vector3 e : cases) {
    c.SetLocalEulerAngles(e);
    ExpectNear(c.GetLocalEulerAngles(), e, 2e-3f);
  }
  c.SetLocalEulerAngles({0, -90, 0});
  ExpectNear(c.GetLocalEulerAngles(), {0, 270, 0});
}

TEST_F(TransformTest, LookAtTranslateRotate) {
  c.SetPosition({0, 0, 0});
  c.LookAt(Vector3(10, 0, 0));
  ExpectNear(c.GetEulerAngles(), {0, 90, 0});
  c.Translate({0, 0, 2});  // along its own forward
  ExpectNear(c.GetPosition(), {2, 0, 0});
  c.Translate({0, 0, 2}, host::Space::World);
  ExpectNear(c.GetPosition(), {2, 0, 2});
  c.Rotate({0, 90, 0});
  ExpectNear(c.GetEulerAngles(), {0, 180, 0});
}

}  // namespace
