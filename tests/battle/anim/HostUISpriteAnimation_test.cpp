// Sprite clip player: stepping, looping with and without pause, ends and time scale.
#include "battle/anim/HostUISpriteAnimation.h"

#include <gtest/gtest.h>

#include "host/math/Random.h"
#include "host/object/Engine.h"

namespace host_ui_sprite_animation_test_local {
namespace {

// Steps the sprite clip player by hand and checks which sprite its renderer shows. Each Fixture
// builds a clip of a given length; a test then sets the playback fields directly or through Play
// and Rewind, feeds in time with Step, and compares the frame index, the shown sprite or the
// timers. The last two tests let the engine run the frames instead, which covers the scaled clock
// and the start of the component. Starting a looping clip draws from the shared random stream, so
// tests that check the start frame seed it first.
struct Fixture {
  // Declared first so that it is built before the objects below and destroyed after them.
  host::Engine engine{std::make_shared<host::ManualClock>()};
  std::shared_ptr<host::GameObject> go = host::GameObject::Create("unit");
  std::shared_ptr<host::SpriteRenderer> renderer = go->AddComponent<host::SpriteRenderer>();
  std::shared_ptr<HostUISpriteAnimation> anim = go->AddComponent<HostUISpriteAnimation>();
  HostUISpriteAnimation::SpriteList frames;

  explicit Fixture(int count) {
    for (int i = 0; i < count; ++i)
      frames.push_back(std::make_shared<host::Object>("f" + std::to_string(i)));
    anim->SpriteFrames = frames;
  }
  // Compares by object identity and returns -1 when the renderer shows none of the clip's frames.
  int Shown() const {
    for (size_t i = 0; i < frames.size(); ++i)
      if (renderer->sprite == frames[i]) return static_cast<int>(i);
    return -1;
  }
};

TEST(HostUISpriteAnimation, StepsOnlyWhenTimeExceedsThePeriodAndDropsTheSurplus) {
  Fixture f(4);
  f.anim->Rewind();
  EXPECT_EQ(f.Shown(), 0);
  f.anim->Step(0.2f);  // exactly 1 / FPS: no step
  EXPECT_EQ(f.anim->mCurFrame, 0);
  // The timer goes from 0.2 to 0.21, past the period, so one frame is stepped. The extra 0.01 is
  // dropped, which leaves mDelta at 0.
  f.anim->Step(0.01f);
  EXPECT_EQ(f.Shown(), 1);
  EXPECT_EQ(f.anim->mDelta, 0);
  f.anim->Step(5.0f);  // a long frame still advances one frame
  EXPECT_EQ(f.Shown(), 2);
}

TEST(HostUISpriteAnimation, LoopingPlayStartsBelowTheLastFrame) {
  for (int count : {1, 2, 10}) {
    Fixture f(count);
    f.anim->Loop = true;
    for (uint64_t seed = 1; seed < 40; ++seed) {
      host::Random::Shared().Seed(seed);
      f.anim->Play();
      EXPECT_GE(f.anim->mCurFrame, 0);
      // Ten frames allow starts 0 to 8, never the last frame 9. Clips of one or two frames can
      // only start at 0.
      EXPECT_LE(f.anim->mCurFrame, count <= 2 ? 0 : count - 2) << count;
    }
  }
  // With no frames the range of possible starts is empty, and the index has to stay at 0.
  Fixture empty(0);
  empty.anim->Loop = true;
  empty.anim->Play();
  EXPECT_EQ(empty.anim->mCurFrame, 0);
}

TEST(HostUISpriteAnimation, LoopIntervalHoldsTheLastFrameThenSkipsTheResetFrame) {
  struct Row {
    bool forward;
    int expectAfterPause;
  };
  // Forward wraps from 3 to 0 and next shows 1; backward wraps from 0 to 3 and next shows 2. The
  // frame wrapped to is never seen.
  for (Row row : {Row{true, 1}, Row{false, 2}}) {
    Fixture f(4);
    f.anim->Loop = true;
    f.anim->LoopInterval = 2;
    f.anim->IsPlaying = true;
    f.anim->Foward = row.forward;
    f.anim->mCurFrame = row.forward ? 3 : 0;
    f.anim->SetSprite(f.anim->mCurFrame);
    const int held = f.Shown();
    f.anim->Step(0.25f);  // wraps and starts the pause
    EXPECT_EQ(f.Shown(), held);
    EXPECT_FLOAT_EQ(f.anim->mLoopInterval, 2);
    // Seven steps use 1.75 of the 2 seconds, so the held frame must still be up. Quarters are
    // exact in binary, so the eighth step lands on 2 without rounding.
    for (int i = 0; i < 7; ++i) f.anim->Step(0.25f);
    EXPECT_EQ(f.Shown(), held);
    f.anim->Step(0.25f);  // the pause runs out
    f.anim->Step(0.25f);
    EXPECT_EQ(f.Shown(), row.expectAfterPause);
  }
}

TEST(HostUISpriteAnimation, LoopWithoutIntervalShowsTheResetFrameAtOnce) {
  Fixture f(3);
  f.anim->Loop = true;
  f.anim->IsPlaying = true;
  f.anim->mCurFrame = 2;
  // 0.3 is past the 0.2 period, so frame 2 wraps to 0 and, with no pause set, the renderer changes
  // in the same step.
  f.anim->Step(0.3f);
  EXPECT_EQ(f.Shown(), 0);
}

TEST(HostUISpriteAnimation, NonLoopingClipStopsOnItsLastFrame) {
  Fixture f(2);
  f.anim->Rewind();
  f.anim->Step(0.3f);
  // The first step reached frame 1. This one finds no further frame, so playback ends and the
  // picture stays.
  f.anim->Step(0.3f);
  EXPECT_FALSE(f.anim->IsPlaying);
  EXPECT_EQ(f.Shown(), 1);
}

TEST(HostUISpriteAnimation, EmptyClipNeverStepsAndStopKeepsThePicture) {
  Fixture f(0);
  auto keep = std::make_shared<host::Object>("keep");
  f.renderer->sprite = keep;
  f.anim->IsPlaying = true;
  f.anim->Step(1);
  f.anim->Stop();
  f.anim->Rewind();
  EXPECT_EQ(f.renderer->sprite, keep);
}

TEST(HostUISpriteAnimation, RateThatIsNotPositiveNeverSteps) {
  // A rate of -5 would give a period of -0.2, which elapsed time exceeds at once. Both rates must
  // leave the clip on frame 0.
  for (float fps : {0.0f, -5.0f}) {
    Fixture f(3);
    f.anim->FPS = fps;
    f.anim->Rewind();
    for (int i = 0; i < 5; ++i) f.anim->Step(0.5f);
    EXPECT_EQ(f.Shown(), 0);
  }
}

TEST(HostUISpriteAnimation, FollowsScaledFrameTimeOfTheEngine) {
  Fixture f(3);
  f.anim->Rewind();
  f.engine.SetTimeScale(0);
  f.anim->LoopInterval = 1;
  f.anim->mLoopInterval = 0.5f;
  // One second of frames at scale 0 is no scaled time, so the running pause must keep its 0.5.
  f.engine.RunFrames(10, 0.1);
  EXPECT_FLOAT_EQ(f.anim->mLoopInterval, 0.5f);
  f.anim->mLoopInterval = 0;
  f.engine.SetTimeScale(1);
  f.engine.RunFrames(3, 0.1);  // 0.3 s of scaled time: one step after 0.2 s is passed
  EXPECT_EQ(f.Shown(), 1);
}

TEST(HostUISpriteAnimation, AutoPlayStartsAndLoopAloneOnlyPicksTheStart) {
  host::Engine engine{std::make_shared<host::ManualClock>()};
  auto go = host::GameObject::Create("unit");
  go->AddComponent<host::SpriteRenderer>();
  auto a = go->AddComponent<HostUISpriteAnimation>();
  // The same sprite fills all ten slots, which is enough because only the index is checked.
  a->SpriteFrames.assign(10, std::make_shared<host::Object>("x"));
  a->Loop = true;
  host::Random::Shared().Seed(7);
  // A frame of zero length runs the component's start without advancing the clip.
  engine.Frame(0);
  EXPECT_FALSE(a->IsPlaying);
  EXPECT_LE(a->mCurFrame, 8);
  auto go2 = host::GameObject::Create("unit2");
  auto b = go2->AddComponent<HostUISpriteAnimation>();
  b->AutoPlay = true;
  engine.Frame(0);
  EXPECT_TRUE(b->IsPlaying);
}

}  // namespace
}  // namespace host_ui_sprite_animation_test_local
