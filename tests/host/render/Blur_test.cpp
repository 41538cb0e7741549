// The blur's passes over a rendered image: sizes, spreads and the copy fallbacks.
#include "host/render/Blur.h"

#include <gtest/gtest.h>

#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/object/GameObject.h"
#include "host/render/Camera.h"

namespace {

using P = host::Blur::Pass;

// The blur is never called directly: rendering the camera on the same object runs it, and
// LastImage tells what it did.
TEST(Blur, PassesFollowTheTimesAndSpreadOnTheDownsampledSize) {
  host::Engine engine{std::make_shared<host::ManualClock>()};
  engine.MakeCurrent();
  // Each iteration adds one pass of index 0 and one of index 1 with the same offset, and the
  // offset grows by the spread from 1: spread 3 gives 1, 4, 7 and spread 0.5 gives 1, 1.5. The
  // temporary width is 640 divided by down, with 0 treated like 1. Without a material no passes
  // run and the image is copied.
  struct Case {
    int32_t times, down;
    float spread;
    bool withMaterial;
    int32_t tempWidth;
    std::vector<P> passes;
    bool copied;
  } cases[] = {
      {3, 2, 3, true, 320, {{0, 1}, {1, 1}, {0, 4}, {1, 4}, {0, 7}, {1, 7}}, false},
      {2, 4, 0.5f, true, 160, {{0, 1}, {1, 1}, {0, 1.5f}, {1, 1.5f}}, false},
      {1, 1, 3, true, 640, {{0, 1}, {1, 1}}, true},
      {3, 0, 3, true, 640, {{0, 1}, {1, 1}, {0, 4}, {1, 4}, {0, 7}, {1, 7}}, false},
      {3, 2, 3, false, 320, {}, true},
  };
  for (const Case& c : cases) {
    auto go = host::GameObject::Create("Cam");
    auto cam = go->AddComponent<host::Camera>();
    cam->targetTexture = std::make_shared<host::RenderTexture>(640, 360, 16);
    auto blur = go->AddComponent<host::Blur>();
    blur->BlurTimes = c.times;
    blur->DownSample = c.down;
    blur->BlurSpread = c.spread;
    if (c.withMaterial) blur->mat = std::make_shared<host::Material>();
    cam->Render();
    const auto& image = blur->LastImage();
    EXPECT_EQ(c.tempWidth, image.tempWidth) << c.times << "/" << c.down;
    EXPECT_EQ(c.passes, image.passes) << c.times << "/" << c.down;
    EXPECT_EQ(c.copied, image.copied) << c.times << "/" << c.down;
    EXPECT_EQ(cam->targetTexture, image.destination);
    // The count stays at 1 from the first render, so the second render must not reach the effect.
    blur->SetEnabled(false);
    cam->Render();
    EXPECT_EQ(1, blur->ImageCount());  // a disabled effect leaves the image alone
  }
}

}  // namespace
