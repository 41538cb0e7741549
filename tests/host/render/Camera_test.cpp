// Camera mapping between world and screen points and the frustum test of boxes.
#include "host/render/Camera.h"

#include <gtest/gtest.h>

#include "host/object/Engine.h"
#include "host/object/GameObject.h"
#include "host/object/Transform.h"

namespace {

TEST(Camera, ScreenPointsRoundTripAndTheCentreLiesAhead) {
  host::Engine engine{std::make_shared<host::ManualClock>()};
  auto go = host::GameObject::Create("cam");
  go->TransformPtr()->SetPosition({0, 0, -10});
  auto cam = go->AddComponent<host::Camera>();
  auto centre = cam->WorldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(centre.x, 640, 1e-3);
  EXPECT_NEAR(centre.y, 360, 1e-3);
  EXPECT_NEAR(centre.z, 10, 1e-4);
  auto right = cam->WorldToScreenPoint({1, 2, 0});
  EXPECT_GT(right.x, 640);
  EXPECT_GT(right.y, 360);
  auto back = cam->ScreenToWorldPoint(right);
  EXPECT_NEAR(back.x, 1, 1e-3);
  EXPECT_NEAR(back.y, 2, 1e-3);
  EXPECT_NEAR(back.z, 0, 1e-3);
  cam->orthographic = true;
  auto o = cam->ScreenToWorldPoint(cam->WorldToScreenPoint({3, -1, 2}));
  EXPECT_NEAR(o.x, 3, 1e-3);
  EXPECT_NEAR(o.y, -1, 1e-3);
}

TEST(Camera, FrustumTestSeesBoxesInFrontOnly) {
  host::Engine engine{std::make_shared<host::ManualClock>()};
  auto go = host::GameObject::Create("cam");
  auto cam = go->AddComponent<host::Camera>();
  auto planes = cam->CalculateFrustumPlanes();
  EXPECT_TRUE(host::Camera::TestPlanesAABB(planes, host::Bounds({0, 0, 10}, {1, 1, 1})));
  EXPECT_FALSE(host::Camera::TestPlanesAABB(planes, host::Bounds({0, 0, -10}, {1, 1, 1})));
  EXPECT_FALSE(host::Camera::TestPlanesAABB(planes, host::Bounds({100, 0, 10}, {1, 1, 1})));
  EXPECT_FALSE(host::Camera::TestPlanesAABB(planes, host::Bounds({0, 0, 2000}, {1, 1, 1})));
  // A box straddling the edge counts as seen.
  EXPECT_TRUE(host::Camera::TestPlanesAABB(planes, host::Bounds({10, 0, 10}, {10, 1, 1})));
}

}  // namespace
