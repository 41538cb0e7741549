// UI image clip player: ping-pong, restart, interspersed passes and native size.
#include "battle/anim/HostUIImageAnimation.h"

#include <gtest/gtest.h>

#include <string>

#include "host/content/Assets.h"
#include "host/object/Engine.h"
#include "host/object/RectTransform.h"

namespace host_ui_image_animation_test_local {
namespace {

// Plays short sprite clips on an image and compares the names shown after each step. Frames
// creates sprites named by prefix and index, and Run advances one frame per step and joins the
// names, so an expected string reads as the playback order. Most tests fill the fields first and
// then call Rewind, restart or PlayReverse to begin.
struct Fixture {
  host::Engine engine{std::make_shared<host::ManualClock>()};
  std::shared_ptr<host::GameObject> go = host::GameObject::Create("icon");
  std::shared_ptr<host::Image> image = go->AddComponent<host::Image>();
  std::shared_ptr<HostUIImageAnimation> anim = go->AddComponent<HostUIImageAnimation>();

  static HostUIImageAnimation::SpriteList Frames(const std::string& prefix, int count) {
    HostUIImageAnimation::SpriteList out;
    for (int i = 0; i < count; ++i)
      out.push_back(std::make_shared<host::Object>(prefix + std::to_string(i)));
    return out;
  }
  std::string Shown() const { return image->sprite ? image->sprite->GetName() : ""; }
  // Shown name after each of n steps longer than the period.
  std::string Run(int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
      anim->Step(0.3f);
      out += Shown() + " ";
    }
    return out;
  }
};

TEST(HostUIImageAnimation, PingPongShowsEachEndTwiceAndIgnoresLoop) {
  Fixture f;
  f.anim->SpriteFrames = Fixture::Frames("m", 3);
  f.anim->PingPong = true;
  f.anim->Loop = true;
  f.anim->Rewind();
  // Rewind already shows m0, so the first step gives m1. The turn at m2 repeats that frame before
  // going back, and the same happens at m0.
  EXPECT_EQ(f.Run(7), "m1 m2 m2 m1 m0 m0 m1 ");
}

TEST(HostUIImageAnimation, RestartOnAStoppedClipPlaysToTheEndThenOnceMore) {
  Fixture f;
  f.anim->SpriteFrames = Fixture::Frames("m", 3);
  // Starts in the middle, so the pass under way ends at m2 before the full pass m0 m1 m2. With
  // Loop off the clip then stops, and the fifth step still shows m2.
  f.anim->mCurFrame = 1;
  f.anim->restart();
  EXPECT_EQ(f.Run(5), "m2 m0 m1 m2 m2 ");
  EXPECT_FALSE(f.anim->IsPlaying);
}

TEST(HostUIImageAnimation, InterspersedClipPlaysEveryThirdPassAfterTheFirstWrap) {
  Fixture f;
  f.anim->SpriteFrames = Fixture::Frames("m", 1);
  f.anim->SpriteFrames1 = Fixture::Frames("a", 1);
  f.anim->Loop = true;
  // Two passes of the main clip come between passes of the second one.
  f.anim->InterspersedNum = 2;
  f.anim->Rewind();
  // Every step with one frame per clip wraps, so each shown name is one pass.
  EXPECT_EQ(f.Run(7), "m0 m0 a0 m0 m0 a0 m0 ");
}

TEST(HostUIImageAnimation, PlayReverseShowsTheLastFrameAndLoopsBackwards) {
  Fixture f;
  f.anim->SpriteFrames = Fixture::Frames("m", 3);
  f.anim->Loop = true;
  // Shows the last frame at once, without waiting for a step. Going back past m0 wraps to m2
  // because Loop is on.
  f.anim->PlayReverse();
  EXPECT_EQ(f.Shown(), "m2");
  EXPECT_EQ(f.Run(3), "m1 m0 m2 ");
}

TEST(HostUIImageAnimation, NativeSizeFollowsTheSpriteTexture) {
  Fixture f;
  auto rect = f.go->AddComponent<host::RectTransform>();
  f.anim->SpriteFrames = {
      std::make_shared<host::Sprite>("s", std::make_shared<host::Texture2D>("t", 32, 16, 0))};
  f.anim->IsSetNativeSize = true;
  // Setting the sprite directly is enough to resize the rectangle to the 32 by 16 texture; no step
  // is needed.
  f.anim->SetSprite(0);
  EXPECT_EQ(rect->GetSizeDelta().x, 32);
  EXPECT_EQ(rect->GetSizeDelta().y, 16);
}

TEST(HostUIImageAnimation, TimeScaleZeroFreezesTheClip) {
  Fixture f;
  f.anim->SpriteFrames = Fixture::Frames("m", 3);
  f.anim->Rewind();
  f.engine.SetTimeScale(0);
  // Two seconds of frames would be enough to advance the clip, so staying on m0 shows that it runs
  // on scaled time.
  f.engine.RunFrames(20, 0.1);
  EXPECT_EQ(f.Shown(), "m0");
}

}  // namespace
}  // namespace host_ui_image_animation_test_local
