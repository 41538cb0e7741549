/*
 * Checks the camera, map and label helpers of PublicFunction with worked numbers. The first tests
 * call pure conversions or act on a single object. The label tests need a world camera and a map
 * camera, and one engine frame must run before them, because Map2DCamera publishes its camera in
 * the static Cam only then. Screen size, Cam and CamMoveIndex are static, so the tests that change
 * them put them back.
 */
#include <gtest/gtest.h>

#include "host/object/Engine.h"
#include "host/render/Camera.h"
#include "host/render/Renderer.h"
#include "host/system/LogCapture.h"
#include "host/system/Screen.h"
#include "host/ui/Canvas.h"
#include "host/ui/UiTypes.h"
#include "util/Map2DCamera.h"
#include "util/PublicFunction.h"

namespace {

using host::GameObject;
using host::Vector2;
using host::Vector3;
using KVL::PublicFunction;

TEST(PublicFunctionSpace, TileCoordinatesRoundTripAsTheRigsExpect) {
  // Map x is twice the tile x, plus 1 in odd rows, and map z is minus half the row: tile (3, 5)
  // gives x = 7 and z = -2.5. The way back is no exact inverse, since the row comes out negative
  // and 7 / 2 = 3.5 is rounded to 4.
  struct Row {
    Vector2 tile;
    Vector3 map;
    Vector2 back;
  } rows[] = {
      {{3, 5}, {7, 0, -2.5f}, {4, -5}},
      {{3, 4}, {6, 0, -2}, {3, -4}},
      {{3, 2}, {6, 0, -1}, {3, -2}},
      {{60, 340}, {120, 0, -170}, {60, -340}},
  };
  for (auto& r : rows) {
    EXPECT_EQ(r.map, PublicFunction::CoordinateDataToMap(r.tile));
    EXPECT_EQ(r.back, PublicFunction::CoordinateMapToData(r.map));
  }
  // -1 / 2 is -0.5 and has to become 0, not -1.
  EXPECT_EQ(Vector2(0, 0), PublicFunction::CoordinateMapToData({-1, 0, 0}));
}

TEST(PublicFunctionSpace, UIRootSizeByScreenRatio) {
  // Wide screens get a height of 640 and a rounded width, such as 1920 / 1080 * 640 = 1137.8, so
  // 1138. The two screens of about 4:3 get 1024 by 768.
  struct Row {
    int w, h;
    Vector2 size;
  } rows[] = {{1920, 1080, {1138, 640}},
              {2340, 1080, {1387, 640}},
              {1000, 720, {889, 640}},
              {2048, 1536, {1024, 768}},
              {2732, 2048, {1024, 768}}};
  for (auto& r : rows) {
    host::Screen::SetResolution(r.w, r.h);
    EXPECT_EQ(r.size, PublicFunction::GetUIRootSize()) << r.w << "x" << r.h;
  }
  host::Screen::SetResolution(1920, 1080);
}

TEST(PublicFunctionSpace, CullingMaskBitsWrapAtThirtyTwo) {
  host::RegisterRenderTypes();
  auto go = GameObject::Create("cam");
  auto cam = go->AddComponent<host::Camera>();
  cam->cullingMask = 0;
  // 33 wraps to bit 1, which has the value 2.
  PublicFunction::AddCameraCullingMask(cam, 33);
  EXPECT_EQ(2, cam->cullingMask);
  PublicFunction::AddCameraCullingMask(cam, 31);
  // Bit 31 is the sign bit, so the expected mask is written as unsigned and converted.
  EXPECT_EQ(static_cast<int32_t>(0x80000002u), cam->cullingMask);
  PublicFunction::RemCameraCullingMask(cam, 1);
  EXPECT_EQ(static_cast<int32_t>(0x80000000u), cam->cullingMask);
}

TEST(PublicFunctionSpace, RaycastPositionIsClampedToTheMap) {
  auto go = GameObject::Create("t");
  // The vectors add up to x = 12 and z = -9. Both lie beyond the limits 10 and 5, where z counts
  // downwards, so the position ends at (10, 0, -5), and the height of 3 is dropped.
  PublicFunction::SetPosByRaycastHit(10, 5, go->GetTransform(), {8, 3, 0}, {4, 0, -9}, {0, 0, 0});
  EXPECT_EQ(Vector3(10, 0, -5), go->GetTransform()->GetPosition());
}

class LabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::RegisterUiTypes();
    host::RegisterRenderTypes();
    host::Screen::SetResolution(1920, 1080);
    world = GameObject::Create("World")->AddComponent<host::Camera>();
    world->GetTransform()->SetPosition({0, 0, -10});
    auto mapGo = GameObject::Create("Map2D");
    map = mapGo->AddComponent<host::Camera>();
    map->orthographic = true;
    mapGo->AddComponent<Map2DCamera>();
    engine.Frame(0.02);
    // Holds the objects for the length of the test, as world and map are only their cameras. The
    // order matters, because a test reads the map object as keep[1].
    keep = {world->GetGameObject(), mapGo};
  }
  // Cam would otherwise keep this test's camera for the next one.
  void TearDown() override { Map2DCamera::Cam.reset(); }
  std::vector<std::shared_ptr<GameObject>> keep;
  std::shared_ptr<host::Camera> world, map;
  host::Engine engine{std::make_shared<host::ManualClock>()};
};

TEST_F(LabelTest, Map2DCameraPublishesOnItsFirstFrameAndStops) {
  EXPECT_EQ(map, Map2DCamera::Cam);
  // The component switches itself off after publishing, so it does its work only once.
  EXPECT_FALSE(keep[1]->GetComponent<Map2DCamera>()->GetEnabled());
}

TEST_F(LabelTest, LabelsFollowTheirTargetsAndKeepTheirDepth) {
  auto target = GameObject::Create("target");
  target->GetTransform()->SetPosition({2, 1, 0});
  auto label = GameObject::Create("label");
  label->GetTransform()->SetPosition({0, 0, 7});
  // The offset of 99 in z must have no effect: the label moves in x and y but stays at its own
  // depth of 7.
  PublicFunction::ShowSelfUpdate(world, std::vector<PublicFunction::ObjPtr>{label},
                                 std::vector<PublicFunction::ObjPtr>{target}, {1, 2, 99});
  Vector3 p = PublicFunction::GetVector3WithShow(world, {2, 1, 0});
  Vector3 got = label->GetTransform()->GetPosition();
  EXPECT_NEAR(p.x + 1, got.x, 1e-4);
  EXPECT_NEAR(p.y + 2, got.y, 1e-4);
  EXPECT_EQ(7, got.z);

  host::LogCapture log(true);
  auto extra = GameObject::Create("extra");
  // Two labels against one target: the call warns once and moves nothing, not even the label that
  // has a partner.
  PublicFunction::ShowSelfUpdate(world, std::vector<PublicFunction::ObjPtr>{label, extra},
                                 std::vector<PublicFunction::ObjPtr>{target}, {0, 0, 0});
  EXPECT_EQ(1u, log.Count(host::LogType::Warning, "模型人物不匹配"));
  EXPECT_EQ(got, label->GetTransform()->GetPosition());
}

TEST_F(LabelTest, LongKeyLabelsShrinkWithCamMoveIndex) {
  auto target = GameObject::Create("target");
  auto label = GameObject::Create("label");
  PublicFunction::CamMoveIndex = 0.5f;
  // The shared key 7 pairs the label with its target.
  std::map<int64_t, PublicFunction::ObjPtr> labels{{7, label}}, targets{{7, target}};
  PublicFunction::ShowSelfUpdate(world, labels, targets, {0, 1, 0});
  float y = label->GetTransform()->GetLocalPosition().y;
  // The scale falls with the label's height: at 0.5, a local y of 1 would give a scale of 0.5.
  EXPECT_NEAR(1 - y * 0.5f, label->GetTransform()->GetLocalScale().x, 1e-5);
  PublicFunction::CamMoveIndex = 0;
}

}  // namespace
