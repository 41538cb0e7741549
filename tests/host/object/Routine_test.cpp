/*
 * Checks when routines resume, how they nest, and how they end by finishing, failing or being
 * stopped. The tests step an engine on a manual clock frame by frame. Routines and the component's
 * own update hooks write "text@frame" entries into one list, so a test can compare both the order
 * within a frame and the frame number.
 */
#include "host/object/Routine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "host/object/Engine.h"
#include "host/object/GameObject.h"
#include "host/object/RoutineScheduler.h"
#include "host/object/ScriptComponent.h"
#include "host/object/Time.h"
#include "host/system/LogCapture.h"

namespace {

using host::Engine;
using host::GameObject;
using host::Routine;

// Its update entries serve as landmarks: they show where in a frame a routine was resumed.
class Runner : public host::ScriptComponent {
  HOST_CLASS_MANUAL(Runner, host::ScriptComponent, "Test.Runner")
 public:
  std::vector<std::string> marks;
  void Mark(const std::string& m) {
    marks.push_back(m + "@" + std::to_string(host::Time::FrameCount()));
  }

 protected:
  void Update() override { marks.push_back("update@" + std::to_string(host::Time::FrameCount())); }
  void LateUpdate() override {
    marks.push_back("late@" + std::to_string(host::Time::FrameCount()));
  }
};

struct Pending {
  bool done = false;
  bool IsDone() const { return done; }
};

Routine NextFrameThenMark(Runner* self) {
  co_await host::NextFrame{};
  self->Mark("inner");
}

Routine WaitInnerThenOp(Runner* self, std::shared_ptr<Pending> op) {
  co_await NextFrameThenMark(self);
  self->Mark("after inner");
  // The wait is named first because the kind WaitFor returns cannot be awaited as a temporary.
  auto opDone = host::WaitFor(std::move(op));
  co_await opDone;
  self->Mark("op done");
}

Routine FailAtOnce(Runner*) {
  throw std::runtime_error("inner failed");
  // Never reached, but it makes the function a coroutine. Without it the throw would leave the
  // call directly and not travel through the awaiting routine.
  co_return;
}

Routine CallFailingInner(Runner* self) {
  co_await FailAtOnce(self);
  self->Mark("not reached");
}

class RoutineTest : public ::testing::Test {
 protected:
  std::shared_ptr<host::ManualClock> clock = std::make_shared<host::ManualClock>();
  Engine engine{clock};
  std::shared_ptr<Runner> r = GameObject::Create("runner")->AddComponent<Runner>();
  // rfind with position 0 can match only at the start, so "scaled" does not count "unscaled@5".
  size_t CountOf(const std::string& prefix) const {
    size_t n = 0;
    for (const auto& m : r->marks)
      if (m.rfind(prefix, 0) == 0) ++n;
    return n;
  }
  bool Has(const std::string& m) const {
    return std::find(r->marks.begin(), r->marks.end(), m) != r->marks.end();
  }
};

TEST_F(RoutineTest, ScaledWaitsStopAtTimeScaleZeroAndRealtimeWaitsDoNot) {
  // The component comes in as a parameter because a coroutine frame keeps its parameters, whereas
  // captures stay in the lambda object.
  auto scaled = [](Runner* self) -> Routine {
    co_await host::WaitForSeconds(0.5f);
    self->Mark("scaled");
  };
  auto unscaled = [](Runner* self) -> Routine {
    co_await host::WaitForSecondsRealtime(0.5f);
    self->Mark("unscaled");
  };
  r->StartRoutine(scaled(r.get()));
  r->StartRoutine(unscaled(r.get()));
  engine.SetTimeScale(0);
  // At 0.1 per frame the realtime wait of 0.5 ends in frame 5, while the scaled one has not moved.
  // It needs five more frames at scale 1, hence frame 15.
  engine.RunFrames(10, 0.1);
  EXPECT_FALSE(Has("scaled@5")) << "scaled time does not move at time scale 0";
  EXPECT_EQ(CountOf("scaled"), 0u);
  EXPECT_TRUE(Has("unscaled@5"));
  engine.SetTimeScale(1);
  engine.RunFrames(5, 0.1);
  EXPECT_TRUE(Has("scaled@15"));
}

TEST_F(RoutineTest, StartRunsAtOnceAndFrameWaitsResumeAfterUpdate) {
  auto body = [](Runner* self) -> Routine {
    self->Mark("begin");
    co_await host::NextFrame{};
    self->Mark("next");
    co_await host::EndOfFrame{};
    self->Mark("eof");
    co_await host::EndOfFrame{};
    self->Mark("eof2");
  };
  // One frame goes by first so that the routine starts between frames, with the count at 1. The
  // entries of that frame are then dropped.
  engine.Frame(0.1);
  r->marks.clear();
  r->StartRoutine(body(r.get()));
  EXPECT_EQ(r->marks, std::vector<std::string>{"begin@1"});
  engine.Frame(0.1);
  engine.Frame(0.1);
  // NextFrame resumes between Update and LateUpdate, EndOfFrame after LateUpdate. The second
  // EndOfFrame is awaited at the end of frame 2 and so waits for the end of frame 3.
  EXPECT_EQ(r->marks, (std::vector<std::string>{"begin@1", "update@2", "next@2", "late@2", "eof@2",
                                                "update@3", "late@3", "eof2@3"}));
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEndAndPendingOperationsAreAwaited) {
  auto op = std::make_shared<Pending>();
  auto h = r->StartRoutine(WaitInnerThenOp(r.get(), op));
  // One frame is enough for the inner routine to end and the outer one to go on; no extra frame is
  // lost in between.
  engine.Frame(0.1);
  EXPECT_TRUE(Has("inner@1"));
  EXPECT_TRUE(Has("after inner@1"));
  engine.RunFrames(3, 0.1);
  EXPECT_EQ(CountOf("op done"), 0u);
  op->done = true;
  engine.Frame(0.1);
  EXPECT_TRUE(Has("op done@5"));
  EXPECT_TRUE(h->IsDone());
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineWithAnErrorNamingTheComponent) {
  // Opened before the routines start, because the nested one fails without waiting and may report
  // during StartRoutine itself.
  host::LogCapture log(true);
  auto failing = [](Runner*) -> Routine {
    co_await host::NextFrame{};
    throw std::runtime_error("routine failed");
  };
  auto h = r->StartRoutine(failing(r.get()));
  r->StartRoutine(CallFailingInner(r.get()));
  engine.Frame(0.1);
  EXPECT_TRUE(h->IsDone());
  EXPECT_TRUE(log.Contains(host::LogType::Error,
                           "Routine of Test.Runner on 'runner' threw: routine failed"));
  EXPECT_EQ(log.Count(host::LogType::Error, "inner failed"), 1u);  // passed up once, logged once
  EXPECT_EQ(CountOf("not reached"), 0u);
}

TEST_F(RoutineTest, StopAllDeactivationAndDestroyEndRoutinesButDisablingDoesNot) {
  auto loop = [](Runner* self, std::string name) -> Routine {
    while (true) {
      co_await host::NextFrame{};
      self->Mark(name);
    }
  };
  auto a = r->StartRoutine(loop(r.get(), "a"));
  engine.Frame(0.1);
  r->SetEnabled(false);
  engine.Frame(0.1);
  // One entry from frame 1 and one from frame 2, the latter while the component was disabled.
  EXPECT_EQ(CountOf("a"), 2u);
  r->SetEnabled(true);
  r->StopAllRoutines();
  EXPECT_TRUE(a->IsStopped());
  auto b = r->StartRoutine(loop(r.get(), "b"));
  r->GetGameObject()->SetActive(false);
  EXPECT_TRUE(b->IsStopped());
  host::LogCapture log(true);
  // On an inactive object nothing is started: the result is null and an error is logged.
  EXPECT_EQ(r->StartRoutine(loop(r.get(), "c")), nullptr);
  EXPECT_TRUE(log.Contains(host::LogType::Error, "inactive"));
  r->GetGameObject()->SetActive(true);
  auto d = r->StartRoutine(loop(r.get(), "d"));
  host::Object::DestroyImmediate(r->GetGameObject());
  EXPECT_TRUE(d->IsStopped());
  // Stopped routines must also leave the scheduler, whichever way they were ended.
  EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndDestroyItsObject) {
  auto self = [](Runner* me) -> Routine {
    co_await host::NextFrame{};
    // Destroys the object from inside its own routine, so the running frame must not be freed yet.
    // The fixture's handle keeps the component's memory, which is why Mark still works on the next
    // line.
    host::Object::DestroyImmediate(me->GetGameObject());
    me->Mark("still running until the next wait");
    co_await host::NextFrame{};
    me->Mark("never");
  };
  auto h = r->StartRoutine(self(r.get()));
  engine.RunFrames(3, 0.1);
  EXPECT_TRUE(h->IsStopped());
  EXPECT_EQ(CountOf("never"), 0u);
  // Shows that the code after the destruction ran once, up to the next wait, and was not resumed
  // from there.
  EXPECT_EQ(CountOf("still running"), 1u);
}

}  // namespace
