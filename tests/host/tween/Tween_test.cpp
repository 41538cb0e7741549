/*
 * Pins down when a tween starts, advances, loops, completes and dies. Make starts a tween on the
 * fixture's value, the test chains its settings on the result, and Frames then lets the engine
 * drive it in steps of 0.1 s. The first frame starts a tween without adding time to it, so one of
 * 0.2 s needs three frames; most frame counts below follow from that. Callbacks capture locals by
 * reference, so those locals must outlive the frames that run them.
 */
#include "host/tween/Tween.h"

#include <gtest/gtest.h>

#include "host/object/Engine.h"
#include "host/tween/TransformTweens.h"
#include "host/tween/TweenManager.h"

namespace {

using host::LoopType;
using host::TweenManager;

// A value tweened on a plain holder object, driven by a manual-clock engine.
class TweenTest : public ::testing::Test {
 protected:
  host::TweenPtr Make(float end, float duration) {
    return host::TweenFloat(
        holder, [this] { return value; }, [this](const float& v) { value = v; }, end, duration);
  }
  void Frames(int n, double dt = 0.1) { engine.RunFrames(n, dt); }

  host::Engine engine{std::make_shared<host::ManualClock>()};
  std::shared_ptr<host::Object> holder = std::make_shared<host::Object>("holder");
  float value = 0;
};

// Completion has to wait for an update even at zero length, because OnComplete is attached after
// the tween has been made; completing inside the call would miss the callback.
TEST_F(TweenTest, ZeroLengthTweenCompletesOnTheNextUpdateNotInsideTheCall) {
  int done = 0;
  Make(5, 0)->SetEase(host::Ease::Linear).OnComplete([&] { ++done; });
  EXPECT_EQ(done, 0);
  EXPECT_EQ(value, 0);
  Frames(1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(value, 5);
  Frames(2);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, TimeCountsFromTheFrameAfterTheTweenStarts) {
  int done = 0;
  Make(1, 0.2f)->SetEase(host::Ease::Linear).OnComplete([&] { ++done; });
  // The three frames see 0, 0.1 and 0.2 s of tween time, which gives 0, 0.5 and 1.
  Frames(1);
  EXPECT_FLOAT_EQ(value, 0);
  Frames(1);
  EXPECT_NEAR(value, 0.5f, 1e-5);
  EXPECT_EQ(done, 0);
  Frames(1);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(TweenTest, ScaledTweenWaitsAtTimeScaleZeroWhileUnscaledOneRuns) {
  float other = 0;
  Make(1, 0.2f);
  host::TweenFloat(
      holder, [&] { return other; }, [&](const float& v) { other = v; }, 1, 0.2f)
      ->SetUpdate(true);
  engine.SetTimeScale(0);
  Frames(5);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(other, 1);
}

TEST_F(TweenTest, DelayPostponesTheStartValueRead) {
  auto t = Make(10, 0.2f);
  t->SetEase(host::Ease::Linear).SetDelay(0.2f);
  // These frames reach 0 and 0.1 s of the 0.2 s delay. The third frame ends the delay and reads 4
  // as the start value, and the fourth is half-way: 4 + (10 - 4) * 0.5 = 7.
  Frames(2);
  value = 4;  // changed during the delay: the tween starts from here
  Frames(1);
  EXPECT_FLOAT_EQ(value, 4);
  Frames(1);
  EXPECT_NEAR(value, 7, 1e-4);
}

TEST_F(TweenTest, YoyoLoopsGoBackAndForthAndEndWhereTheLastLoopEnds) {
  int done = 0;
  auto t = Make(1, 0.2f);
  // Two Yoyo loops are one trip out and one back, so the tween completes once, after 0.4 s, at its
  // start value rather than at its end value.
  t->SetEase(host::Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++done; });
  Frames(3);                    // start + 0.2 s: the forward loop just ended
  EXPECT_NEAR(value, 1, 1e-5);  // 0.2 s in: the way back begins at the end value
  Frames(1);
  EXPECT_NEAR(value, 0.5f, 1e-4);
  Frames(1);
  EXPECT_EQ(done, 1);
  EXPECT_NEAR(value, 0, 1e-5);
}

TEST_F(TweenTest, RestartLoopsJumpBackToTheStart) {
  auto t = Make(1, 0.2f);
  t->SetEase(host::Ease::Linear).SetLoops(3, LoopType::Restart);
  Frames(4);  // 0.3 s: half-way through the second loop
  EXPECT_NEAR(value, 0.5f, 1e-4);
  EXPECT_EQ(t->CompletedLoops(), 1);
}

TEST_F(TweenTest, EndlessTweenNeverCompletes) {
  int done = 0;
  auto t = Make(1, 0.1f);
  t->SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++done; });
  // Fifty frames cover about 49 loops of 0.1 s, and none of them counts as completion. With
  // endless loops only Kill(true) runs the callback.
  Frames(50);
  EXPECT_TRUE(t->IsActive());
  EXPECT_EQ(done, 0);
  t->Kill(true);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
  int done = 0;
  auto a = Make(1, 1);
  a->OnComplete([&] { ++done; });
  Frames(2);
  a->Kill();
  // A plain Kill leaves the value wherever the last frame put it and skips the callback, so this
  // snapshot must not change in later frames.
  float held = value;
  Frames(3);
  EXPECT_EQ(value, held);
  EXPECT_EQ(done, 0);

  auto b = Make(8, 1);
  b->OnComplete([&] { ++done; });
  b->Kill(true);  // never started: still jumps to the end
  EXPECT_EQ(value, 8);
  EXPECT_EQ(done, 1);
  // A second Kill(true) finds the tween already dead and must not run the callback again.
  b->Kill(true);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, KillAndPauseByTarget) {
  auto other = std::make_shared<host::Object>("other");
  float o = 0;
  Make(1, 1);
  Make(2, 1);
  host::TweenFloat(
      other, [&] { return o; }, [&](const float& v) { o = v; }, 1, 1);
  auto& tm = TweenManager::Instance();
  EXPECT_EQ(tm.ActiveCount(holder.get()), 2);
  // Pause, Kill and ActiveCount select tweens by target and report how many they matched: one on
  // other, two on holder.
  EXPECT_EQ(tm.Pause(other.get()), 1);
  Frames(3);
  EXPECT_EQ(o, 0);
  EXPECT_EQ(tm.Kill(holder.get()), 2);
  EXPECT_EQ(tm.ActiveCount(holder.get()), 0);
  // Killing holder's tweens leaves the paused one on other in place, so Play can still set it
  // going.
  tm.Play(other.get());
  Frames(2);
  EXPECT_GT(o, 0);
}

TEST_F(TweenTest, TweenOnDestroyedTargetDiesWithoutCallback) {
  auto go = host::GameObject::Create("go");
  int done = 0;
  auto t = host::DOScale(go->GetTransform(), 2, 0.5f);
  t->OnComplete([&] { ++done; });
  Frames(2);
  // The tween is in progress when its target is destroyed. It must end without writing to the
  // target or reporting completion, even though the ten frames run well past its 0.5 s.
  host::Object::DestroyImmediate(go);
  Frames(10);
  EXPECT_FALSE(t->IsActive());
  EXPECT_EQ(done, 0);
}

TEST_F(TweenTest, TweenStartedFromACompletionRunsFromTheNextFrame) {
  float second = 0;
  // The callback adds a tween while the manager is updating the existing ones. The new tween waits
  // for the next frame, so second is still 0 after the frame that completed the first one,
  // although its length is zero.
  Make(1, 0)->OnComplete([&] {
    host::TweenFloat(
        holder, [&] { return second; }, [&](const float& v) { second = v; }, 3, 0);
  });
  Frames(1);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(second, 0);
  Frames(1);
  EXPECT_EQ(second, 3);
}

TEST_F(TweenTest, TweensOfAnEngineThatIsGoneAreDropped) {
  {
    host::Engine other{std::make_shared<host::ManualClock>()};
    // A tween belongs to the engine that is current when it is made. Once that engine is
    // destroyed, its unfinished tween must not be counted or run under the next one, and new
    // tweens must work as usual.
    other.MakeCurrent();
    Make(1, 1);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 1);
  }
  engine.MakeCurrent();
  EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
  Make(1, 0);
  Frames(1);
  EXPECT_EQ(value, 1);
}

TEST_F(TweenTest, KeptTweenSurvivesCompletionAndRestartsWithItsDelay) {
  int done = 0;
  auto t = Make(10, 0.5f);
  // SetAutoKill(false) keeps the tween after completion: it stays active but no longer plays. The
  // 0.2 s delay and 0.5 s length fit into the 0.9 s that ten frames give.
  t->SetEase(host::Ease::Linear).SetDelay(0.2f).SetAutoKill(false).OnComplete([&] { ++done; });
  Frames(10);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(t->IsActive());
  EXPECT_FALSE(t->IsPlaying());
  // Setting 0 by hand makes the delay visible, since the value stays 0 until the restarted delay
  // has passed again.
  value = 0;
  t->Restart();
  Frames(2);  // the restarting frame, then 0.1 s of the 0.2 s delay
  EXPECT_FLOAT_EQ(value, 0);
  Frames(8);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_EQ(done, 2);
  // This run has already completed, so Kill(true) ends the tween without a third callback, and
  // Restart cannot revive it.
  t->Kill(true);
  EXPECT_FALSE(t->IsActive());
  EXPECT_EQ(done, 2);
  t->Restart();
  EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, ThrowingCompletionIsLoggedAndOtherTweensRunOn) {
  auto first = Make(1, 0.1f);
  first->OnComplete([] { throw std::runtime_error("callback failed"); });
  float other = 0;
  host::TweenFloat(
      holder, [&] { return other; }, [&](const float& v) { other = v; }, 5, 0.5f)
      ->SetEase(host::Ease::Linear);
  // The callback throws in an early frame, while the other tween needs 0.5 s; reaching 5 shows
  // that the exception did not stop the updates.
  Frames(10);
  EXPECT_FLOAT_EQ(other, 5);
  EXPECT_FALSE(first->IsActive());
}

}  // namespace
