/*
 * Casts rays along an axis at box colliders placed by the Box helper. Raycast reports the nearest
 * hit, whereas RaycastNonAlloc fills the caller's list in the order the colliders were enabled and
 * returns how many it wrote.
 */
#include "host/physics/Physics.h"

#include <gtest/gtest.h>

#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/object/GameObject.h"
#include "host/object/Transform.h"

namespace {

using host::Vector3;

class PhysicsTest : public ::testing::Test {
 protected:
  std::shared_ptr<host::GameObject> Box(const char* name, Vector3 at) {
    auto go = host::GameObject::Create(name);
    go->GetTransform()->SetPosition(at);
    go->AddComponent<host::BoxCollider>();
    return go;
  }
  host::Engine engine{std::make_shared<host::ManualClock>()};
};

TEST_F(PhysicsTest, HitsComeInEnableOrderAndTheNearestIsTheRaycast) {
  // The farther box is created first on purpose, so that enable order and distance order disagree.
  auto far = Box("far", {0, 0, 10});
  auto near = Box("near", {0, 0, 5});
  Box("aside", {5, 0, 5});
  const host::Ray ray{{0, 0, 0}, {0, 0, 1}};
  std::vector<host::RaycastHit> hits(10);
  ASSERT_EQ(2, host::Physics::RaycastNonAlloc(ray, hits));
  EXPECT_EQ(far, hits[0].gameObject);
  // The box reaches half a unit around its centre, so its near face is at 10 - 0.5 = 9.5.
  EXPECT_FLOAT_EQ(9.5f, hits[0].distance);
  EXPECT_EQ(Vector3(0, 0, 4.5f), hits[1].point);
  host::RaycastHit best;
  ASSERT_TRUE(host::Physics::Raycast(ray, best));
  EXPECT_EQ(near, best.gameObject);
  // The list's size caps the result: two boxes lie on the ray, but one slot gives 1.
  std::vector<host::RaycastHit> one(1);
  EXPECT_EQ(1, host::Physics::RaycastNonAlloc(ray, one));
  near->SetActive(false);
  ASSERT_TRUE(host::Physics::Raycast(ray, best));
  EXPECT_EQ(far, best.gameObject);
  EXPECT_FALSE(host::Physics::Raycast({{0, 0, 0}, {0, 1, 0}}, best));
}

}  // namespace
