/*
 * Drives named timer steps on a script component, using an engine that each test advances frame by
 * frame. Ticker registers its steps in its constructor and records what fired. The tests queue
 * those steps by name with Invoke or InvokeRepeating, run frames of 0.1, and compare the recorded
 * frame numbers or counts. Queuing a step does not run it, so each expected value comes from
 * comparing due times with frame times.
 */
#include "host/object/ScriptComponent.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/object/Engine.h"
#include "host/object/GameObject.h"
#include "host/object/Time.h"
#include "host/system/LogCapture.h"

namespace {

using host::Engine;
using host::GameObject;

class Ticker : public host::ScriptComponent {
  HOST_CLASS_MANUAL(Ticker, host::ScriptComponent, "Test.Ticker")
 public:
  std::vector<int64_t> ticks;
  int repeats = 0;
  Ticker() {
    RegisterStep("Tick", [this] { ticks.push_back(host::Time::FrameCount()); });
    RegisterStep("RepeatAdd", [this] {
      if (++repeats == 5) CancelInvoke("RepeatAdd");
    });
    RegisterStep("Boom", [] { throw std::runtime_error("step failed"); });
  }
};

class TimerTest : public ::testing::Test {
 protected:
  Engine engine{std::make_shared<host::ManualClock>()};
  std::shared_ptr<Ticker> t = GameObject::Create("ticker")->AddComponent<Ticker>();
};

TEST_F(TimerTest, InvokeFiresOnceAfterTheDelayAndNeverInsideTheCall) {
  t->Invoke("Tick", 0);
  EXPECT_TRUE(t->ticks.empty());
  EXPECT_TRUE(t->IsInvoking("Tick"));
  engine.Frame(0.1);
  EXPECT_EQ(t->ticks, std::vector<int64_t>{1});
  EXPECT_FALSE(t->IsInvoking());
  // Queued at time 0.1 and so due at 0.35: frames 2 and 3 (0.2 and 0.3) are too early, and frame 4
  // (0.4) fires it.
  t->Invoke("Tick", 0.25f);
  engine.RunFrames(5, 0.1);  // times 0.2 .. 0.6; due at 0.35
  EXPECT_EQ(t->ticks, (std::vector<int64_t>{1, 4}));
}

TEST_F(TimerTest, RepeatingTimersCatchUpAndCancel) {
  t->InvokeRepeating("Tick", 0.1f, 0.1f);
  engine.RunFrames(3, 0.1);
  EXPECT_EQ(t->ticks, (std::vector<int64_t>{1, 2, 3}));
  // A rate shorter than the frame fires as often as it fell due.
  t->CancelInvoke("Tick");
  EXPECT_FALSE(t->IsInvoking("Tick"));
  // About twenty fires fall due within the single 0.1 frame, so stopping at exactly 5 shows that
  // the cancel takes effect in the middle of the catch-up.
  t->InvokeRepeating("RepeatAdd", 0, 0.005f);
  engine.Frame(0.1);
  EXPECT_EQ(t->repeats, 5);  // cancelled from inside its own step
  EXPECT_FALSE(t->IsInvoking());
}

TEST_F(TimerTest, TimersFollowScaledTimeSurviveDisableAndEndWithDestroy) {
  engine.SetTimeScale(0);
  t->InvokeRepeating("Tick", 0, 0.1f);
  engine.RunFrames(3, 0.1);
  EXPECT_EQ(t->ticks.size(), 1u);  // the first fire is due at once; the next never comes
  engine.SetTimeScale(1);
  t->SetEnabled(false);
  // Scaled time stood still at 0, which left the next fire due at 0.1. These frames reach 0.1 and
  // 0.2 and add two ticks.
  engine.RunFrames(2, 0.1);
  EXPECT_EQ(t->ticks.size(), 3u);
  host::Object::DestroyImmediate(t->GetGameObject());
  engine.RunFrames(2, 0.1);
  EXPECT_EQ(t->ticks.size(), 3u);
}

TEST_F(TimerTest, UnknownAndThrowingStepsAreReported) {
  host::LogCapture log(true);
  t->Invoke("Missing", 0);
  EXPECT_FALSE(t->IsInvoking());
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "Test.Ticker.Missing"));
  // A throw does not end the repetition, nor does it keep Tick from firing in the same frames.
  t->InvokeRepeating("Boom", 0, 0.1f);
  t->InvokeRepeating("Tick", 0, 0.1f);
  engine.RunFrames(2, 0.1);  // due at 0, 0.1 and 0.2
  EXPECT_EQ(
      log.Count(host::LogType::Error, "Invoke(Boom) of Test.Ticker on 'ticker' threw: step failed"),
      3u);
  EXPECT_EQ(t->ticks.size(), 3u);
}

}  // namespace
