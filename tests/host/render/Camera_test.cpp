/*
 * Checks the camera's mapping between world points and screen pixels, its pixel size, and its test
 * for boxes in view, along with the renderer's own material copy. MakeCamera builds a posed
 * camera, while the screen resolution is global state, so tests that depend on it set it first.
 * Screen points carry the distance from the camera in z.
 */
#include "host/render/Camera.h"

#include <gtest/gtest.h>

#include "host/object/GameObject.h"
#include "host/object/Transform.h"
#include "host/render/Renderer.h"
#include "host/system/Screen.h"

namespace {

using host::Vector3;

std::shared_ptr<host::Camera> MakeCamera(Vector3 pos, Vector3 euler) {
  host::RegisterRenderTypes();
  // Holds the game objects for the rest of the run, since the caller receives only the camera
  // component.
  static std::vector<std::shared_ptr<host::GameObject>> keep;
  auto go = host::GameObject::Create("Cam");
  keep.push_back(go);
  go->GetTransform()->SetPosition(pos);
  go->GetTransform()->SetEulerAngles(euler);
  return go->AddComponent<host::Camera>();
}

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST(Camera, PerspectiveProjectsTheViewEdges) {
  host::Screen::SetResolution(200, 100);
  auto cam = MakeCamera({0, 0, -10}, {0, 0, 0});
  // At distance 10 the half height is 10 and, with an aspect of 200 / 100, the half width is 20.
  // So y = 10 lands on pixel 100 and x = 20 on pixel 200.
  cam->fieldOfView = 90;  // half height at distance d is d
  ExpectNear({100, 50, 10}, cam->WorldToScreenPoint({0, 0, 0}));
  ExpectNear({100, 100, 10}, cam->WorldToScreenPoint({0, 10, 0}));
  ExpectNear({200, 50, 10}, cam->WorldToScreenPoint({20, 0, 0}));
}

TEST(Camera, ScreenToWorldInvertsTheProjection) {
  host::Screen::SetResolution(1920, 1080);
  const bool orthos[] = {false, true};
  for (bool ortho : orthos) {
    auto cam = MakeCamera({3, 40, -5}, {60, 20, 0});
    cam->orthographic = ortho;
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{12, 3, -7}, Vector3{-4, 1, 9}}) {
      Vector3 s = cam->WorldToScreenPoint(p);
      // The depth in s.z is what makes the way back possible: a pixel alone stands for a whole
      // line of points.
      ExpectNear(p, cam->ScreenToWorldPoint(s));
    }
  }
}

TEST(Camera, TargetTextureSetsThePixelSize) {
  host::Screen::SetResolution(1920, 1080);
  auto cam = MakeCamera({0, 0, 0}, {0, 0, 0});
  EXPECT_EQ(1920, cam->PixelWidth());
  // A target texture takes precedence over the screen's resolution.
  cam->targetTexture = std::make_shared<host::RenderTexture>(1024, 1024, 0);
  EXPECT_EQ(1024, cam->PixelWidth());
  EXPECT_EQ(1024, cam->PixelHeight());
}

TEST(Renderer, OwnMaterialIsACopyMadeOnce) {
  host::RegisterRenderTypes();
  auto go = host::GameObject::Create("R");
  auto r = go->AddComponent<host::SpriteRenderer>();
  auto shared = std::make_shared<host::Material>("Main");
  r->sharedMaterial = shared;
  // The first call makes the copy and later calls return that same one, so changing own leaves the
  // shared material's colour alone.
  auto own = r->GetMaterial();
  EXPECT_NE(shared, own);
  EXPECT_EQ("Main", own->GetName());
  EXPECT_EQ(own, r->GetMaterial());
  own->color = host::Color(1, 0, 0, 1);
  EXPECT_EQ(1, shared->color.g);
  EXPECT_EQ(host::Shader::PropertyToID("_Colors"), host::Shader::PropertyToID("_Colors"));
  EXPECT_NE(host::Shader::PropertyToID("_Colors"), host::Shader::PropertyToID("_Fade"));
}

TEST(Camera, FrustumTestSeesBoxesInFrontOnly) {
  host::Screen::SetResolution(1280, 720);
  auto cam = MakeCamera({0, 0, 0}, {0, 0, 0});
  auto planes = cam->CalculateFrustumPlanes();
  EXPECT_TRUE(host::Camera::TestPlanesAABB(planes, host::Bounds({0, 0, 10}, {1, 1, 1})));
  EXPECT_FALSE(host::Camera::TestPlanesAABB(planes, host::Bounds({0, 0, -10}, {1, 1, 1})));
  // Far off to the side at the same depth as the visible box, so a side plane has to reject it.
  EXPECT_FALSE(host::Camera::TestPlanesAABB(planes, host::Bounds({100, 0, 10}, {1, 1, 1})));
  // Straight ahead, so only the far plane can reject it.
  EXPECT_FALSE(host::Camera::TestPlanesAABB(planes, host::Bounds({0, 0, 2000}, {1, 1, 1})));
  // A box straddling the edge counts as seen.
  EXPECT_TRUE(host::Camera::TestPlanesAABB(planes, host::Bounds({10, 0, 10}, {10, 1, 1})));
}

}  // namespace
