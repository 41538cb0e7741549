/*
 * Steps the engine by hand and checks which component callbacks and frame hooks run, in what
 * order, and how time advances. Recorder components and hooks append to g_events; a test clears
 * it, runs frames and compares the list. Frame times are passed in and the clock is a manual one,
 * so results do not depend on the speed of the machine. Engines and application settings are
 * global in effect, so tests that change them put them back.
 */
#include "host/object/Engine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "host/object/GameObject.h"
#include "host/object/ScriptComponent.h"
#include "host/object/Time.h"
#include "host/system/Application.h"
#include "host/system/LogCapture.h"

namespace {

using host::Engine;
using host::GameObject;

// Shared by all recorders and hooks, so the list shows the order between objects as well as within
// one. SetUp clears it.
std::vector<std::string> g_events;

class Recorder : public host::ScriptComponent {
  // The name given here is the one that appears in the log text when a callback throws.
  HOST_CLASS_MANUAL(Recorder, host::ScriptComponent, "Test.Recorder")
 public:
  std::string tag = "R";
  bool destroyInUpdate = false;
  bool throwInUpdate = false;

 protected:
  void Awake() override { g_events.push_back(tag + ".Awake"); }
  void OnEnable() override { g_events.push_back(tag + ".OnEnable"); }
  void Start() override { g_events.push_back(tag + ".Start"); }
  void FixedUpdate() override { g_events.push_back(tag + ".FixedUpdate"); }
  // The event is recorded before the throw or the destroy request, so a failing update still
  // counts as having run.
  void Update() override {
    g_events.push_back(tag + ".Update");
    if (throwInUpdate) throw std::runtime_error("update failed");
    if (destroyInUpdate) host::Object::Destroy(GetGameObject());
  }
  void LateUpdate() override { g_events.push_back(tag + ".LateUpdate"); }
  void OnDisable() override { g_events.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { g_events.push_back(tag + ".OnDestroy"); }
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { g_events.clear(); }
  // Undoes application settings such as the quit request and target frame rate, which would
  // otherwise reach the next test.
  void TearDown() override { host::Application::Reset(); }
  // Must be declared before engine, whose initializer reads it; members are initialized in
  // declaration order.
  std::shared_ptr<host::ManualClock> clock = std::make_shared<host::ManualClock>();
  Engine engine{clock};
};

TEST_F(EngineTest, LifecycleRunsCreationEnableFirstFramePerFrameLateFrameThenDestroyAtFrameEnd) {
  // Makes one fixed step fit each 0.1 frame, so FixedUpdate appears once in the lists below.
  engine.SetFixedDeltaTime(0.1f);
  auto go = GameObject::Create("obj");
  auto r = go->AddComponent<Recorder>();
  // No frame has run yet: Awake and OnEnable happen inside AddComponent, while Start waits for the
  // first frame.
  EXPECT_EQ(g_events, (std::vector<std::string>{"R.Awake", "R.OnEnable"}));
  g_events.clear();
  engine.Frame(0.1);
  EXPECT_EQ(g_events,
            (std::vector<std::string>{"R.Start", "R.FixedUpdate", "R.Update", "R.LateUpdate"}));
  g_events.clear();
  r->destroyInUpdate = true;
  engine.Frame(0.1);
  // The object lives through the rest of the frame and goes at its end.
  EXPECT_EQ(g_events, (std::vector<std::string>{"R.FixedUpdate", "R.Update", "R.LateUpdate",
                                                "R.OnDisable", "R.OnDestroy"}));
  // go still holds its shared_ptr, so IsNull reports the destroyed state of the object and not an
  // empty pointer.
  EXPECT_TRUE(host::Object::IsNull(go));
  g_events.clear();
  engine.Frame(0.1);
  EXPECT_TRUE(g_events.empty());
}

TEST_F(EngineTest, StartRunsOnlyOnceAndOnlyForEnabledComponents) {
  auto go = GameObject::Create("obj");
  auto r = go->AddComponent<Recorder>();
  r->SetEnabled(false);
  // Drops Awake, the first OnEnable and the OnDisable, so the two OnEnable events counted at the
  // end come from the later SetEnabled(true) calls.
  g_events.clear();
  engine.Frame(0.016);
  EXPECT_TRUE(g_events.empty());
  r->SetEnabled(true);
  engine.Frame(0.016);
  r->SetEnabled(false);
  r->SetEnabled(true);
  engine.Frame(0.016);
  EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "R.Start"), 1);
  EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "R.OnEnable"), 2);
}

TEST_F(EngineTest, ThrowingHookIsLoggedWithTypeAndObjectAndTheFrameGoesOn) {
  host::LogCapture log(true);
  auto a = GameObject::Create("first")->AddComponent<Recorder>();
  a->tag = "A";
  a->throwInUpdate = true;
  auto b = GameObject::Create("second")->AddComponent<Recorder>();
  b->tag = "B";
  g_events.clear();
  engine.Frame(0.016);
  engine.Frame(0.016);
  // The throw in A must not cost B its Update, nor A its own LateUpdate, in either frame. The
  // error is logged once per throw, hence the count of 2.
  EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "B.Update"), 2);
  EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "A.LateUpdate"), 2);
  EXPECT_EQ(
      log.Count(host::LogType::Error, "Update of Test.Recorder on 'first' threw: update failed"),
      2u);
}

TEST_F(EngineTest, TimeScaleScalesDeltaButNotUnscaledTimeOrRealtime) {
  engine.Frame(0.25);
  EXPECT_FLOAT_EQ(host::Time::DeltaTime(), 0.25f);
  host::Time::SetTimeScale(0);
  // Frame does not move the manual clock, so realtime is just this 0.5, while unscaled time sums
  // the frame arguments: 0.25 + 0.5 = 0.75. Scaled time stays at 0.25 because the second frame ran
  // at scale 0.
  clock->Advance(0.5);
  engine.Frame(0.5);
  EXPECT_FLOAT_EQ(host::Time::DeltaTime(), 0);
  EXPECT_FLOAT_EQ(host::Time::UnscaledDeltaTime(), 0.5f);
  EXPECT_DOUBLE_EQ(host::Time::ScaledTime(), 0.25);
  EXPECT_DOUBLE_EQ(host::Time::UnscaledTime(), 0.75);
  EXPECT_DOUBLE_EQ(host::Time::RealtimeSinceStartup(), 0.5);
  EXPECT_EQ(host::Time::FrameCount(), 2);
  host::LogCapture log(true);
  host::Time::SetTimeScale(-1);
  EXPECT_FLOAT_EQ(host::Time::TimeScale(), 0);
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "Time scale"));
}

TEST_F(EngineTest, FixedStepsAccumulateAndSeeTheFixedDelta) {
  struct Fixed : host::ScriptComponent {
    int steps = 0;
    float seen = 0;
    void FixedUpdate() override {
      ++steps;
      seen = host::Time::DeltaTime();
    }
  };
  engine.SetFixedDeltaTime(0.02f);
  auto f = GameObject::Create("f")->AddComponent<Fixed>();
  engine.Frame(0.05);  // 2 steps, 0.01 carried over
  EXPECT_EQ(f->steps, 2);
  engine.Frame(0.01);  // reaches 0.06: one more
  EXPECT_EQ(f->steps, 3);
  // Inside FixedUpdate, DeltaTime reads as the fixed step and not as the length of the frame.
  EXPECT_FLOAT_EQ(f->seen, 0.02f);
  // Frames longer than the maximum delta are clamped for scaled time and fixed steps.
  engine.Frame(10.0);
  // The 10 second frame counts as 1/3 second. Divided by 0.02 that is 16.67, so 16 whole steps
  // run.
  EXPECT_FLOAT_EQ(host::Time::DeltaTime(), 1.0f / 3.0f);
  EXPECT_EQ(f->steps, 3 + 16);
}

TEST_F(EngineTest, HooksRunInTheirPhasesAndAThrowingHookIsContained) {
  host::LogCapture log(true);
  engine.AddHook(host::FramePhase::Input, "input", [] { g_events.push_back("input"); });
  engine.AddHook(host::FramePhase::Tween, "tween", [] { g_events.push_back("tween"); });
  auto bad = engine.AddHook(host::FramePhase::EarlyUpdate, "bad",
                            [] { throw std::runtime_error("hook failed"); });
  engine.AddHook(host::FramePhase::PostLateUpdate, "post", [] { g_events.push_back("post"); });
  GameObject::Create("o")->AddComponent<Recorder>();
  g_events.clear();
  // At 0.01 the frame is too short to reach a fixed step, which is why FixedUpdate is missing from
  // the list. The bad hook runs before Update, so the later entries show that the frame carried on
  // after it.
  engine.Frame(0.01);
  EXPECT_EQ(g_events, (std::vector<std::string>{"input", "R.Start", "R.Update", "tween",
                                                "R.LateUpdate", "post"}));
  EXPECT_TRUE(log.Contains(host::LogType::Error, "Frame hook 'bad' threw: hook failed"));
  EXPECT_TRUE(engine.RemoveHook(bad));
  EXPECT_FALSE(engine.RemoveHook(bad));
}

TEST_F(EngineTest, RunFramesStopsOnQuitAndRunForPacesAtTheFrameRate) {
  struct Quitter : host::ScriptComponent {
    void Update() override {
      if (host::Time::FrameCount() == 3) host::Application::Quit();
    }
  };
  auto q = GameObject::Create("q")->AddComponent<Quitter>();
  // The frame that asks to quit is finished and counted, so the result is 3 out of 10.
  EXPECT_EQ(engine.RunFrames(10, 0.1), 3);
  EXPECT_NEAR(engine.GetRealtimeSinceStartup(), 0.3,
              1e-9);  // the manual clock moved with the frames
  host::Object::DestroyImmediate(q->GetGameObject());
  // The quit request outlasts the run that it ended and has to be withdrawn before the next one.
  host::Application::CancelQuit();
  host::Application::SetTargetFrameRate(20);
  const double start = clock->Now();
  // At 20 frames per second, one second is 20 frames of 0.05 each.
  EXPECT_EQ(engine.RunFor(1.0), 20);
  EXPECT_NEAR(clock->Now() - start, 1.0, 1e-9);
}

TEST_F(EngineTest, DestroyWithDelayUsesScaledTime) {
  auto go = GameObject::Create("later");
  host::Object::Destroy(go, 0.5f);
  engine.Frame(0.25);
  EXPECT_FALSE(host::Object::IsNull(go));
  // With the scale at 0 the next frame adds nothing to scaled time, so the object survives a full
  // second. The last 0.25 brings the total to the 0.5 delay.
  engine.SetTimeScale(0);
  engine.Frame(1.0);
  EXPECT_FALSE(host::Object::IsNull(go));
  engine.SetTimeScale(1);
  engine.Frame(0.25);
  EXPECT_TRUE(host::Object::IsNull(go));
}

TEST_F(EngineTest, CurrentIsTheFirstEngineAndDestructionRunsDestroyHooks) {
  EXPECT_EQ(Engine::Current(), &engine);
  {
    // A second engine does not take over by being constructed; that needs MakeCurrent, as in the
    // next block.
    Engine other(std::make_shared<host::ManualClock>());
    EXPECT_EQ(Engine::Current(), &engine);
  }
  EXPECT_EQ(Engine::Current(), &engine);
  // Declared outside the block so that the pointer outlives the inner engine and can be tested
  // after it has gone.
  std::shared_ptr<Recorder> r;
  {
    auto clock2 = std::make_shared<host::ManualClock>();
    Engine inner(clock2);
    inner.MakeCurrent();
    r = GameObject::Create("x")->AddComponent<Recorder>();
    g_events.clear();
  }
  // Both events come from the destructor of inner, since no frame ran and the list was cleared
  // just before the block ended.
  EXPECT_EQ(g_events, (std::vector<std::string>{"R.OnDisable", "R.OnDestroy"}));
  EXPECT_TRUE(host::Object::IsNull(r));
  // Hands the role back to the fixture's engine after inner has held it.
  engine.MakeCurrent();
}

}  // namespace
