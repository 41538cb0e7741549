// Routines across the script boundary: script routines on the host's waits, host routines handed
// to a script unstarted, started, waited on and stopped there.
#include <lua.hpp>

#include "host/lua/ClassBuilder.h"
#include "host/lua/Routines.h"
#include "host/object/ScriptComponent.h"
#include "host/object/TypeRegistry.h"
#include "tests/script/ScriptFixture.h"

namespace rt {
class Stepper : public host::ScriptComponent {
  HOST_CLASS(Stepper, host::ScriptComponent, "RoutineStepper")

 public:
  // Read by the scripts to see how far a routine has run; routines of one component share it.
  int32_t steps = 0;
  // Counts one step now and one after each of two frames.
  host::Routine Run() {
    ++steps;
    co_await host::NextFrame{};
    ++steps;
    co_await host::NextFrame{};
    ++steps;
  }
};
HOST_CLASS_DEFINE(Stepper)
}  // namespace rt

namespace {

using kvltest::Recorded;

class LuaRoutinesTest : public kvltest::ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    InitBundleState();
    lua_State* L = lua->GetStata();
    // The lambda captures nothing, so the state comes in as its own parameter and the user pointer
    // stays null.
    host::lua::RunProtected(
        L,
        [](lua_State* L, void*) {
          host::lua::Registrar r(L);
          r.BeginModule("");
          r.Class<rt::Stepper>("RoutineStepper")
              .Fn<&rt::Stepper::Run>()
              .Field<&rt::Stepper::steps>()
              .End();
          r.EndModule();
        },
        nullptr);
    stepper = object->AddComponent<rt::Stepper>();
    host::lua::Push(L, stepper);
    lua_setglobal(L, "stepper");
  }
  void Run(const std::string& code) { ASSERT_TRUE(lua->DoString(code)) << log.Texts().back(); }
  // The result holds the number of recorded lines after each frame, so a test can tell in which
  // frame a line was added.
  std::vector<std::string> Frames(int n) {
    std::vector<std::string> seen;
    for (int i = 0; i < n; ++i) {
      Frame(0.1);
      seen.push_back(std::to_string(Recorded().size()));
    }
    return seen;
  }

  std::shared_ptr<rt::Stepper> stepper;
};

TEST_F(LuaRoutinesTest, ScriptRoutineWaitsTwoFramesThenFinishes) {
  // routine is a global so that the second script can ask for its status. "start" is recorded
  // before the first frame, and the second line comes on frame 2.
  Run(R"lua(
    routine = StartRoutine(function()
      record("start")
      WaitFrames(2)
      record("two frames")
    end)
  )lua");
  EXPECT_EQ((std::vector<std::string>{"1", "2", "2"}), Frames(3));
  EXPECT_EQ((std::vector<std::string>{"start", "two frames"}), Recorded());
  Run("record(coroutine.status(routine))");
  EXPECT_EQ("dead", Recorded().back());
}

TEST_F(LuaRoutinesTest, WaitsOnConditionsEndOfFrameAndOtherRoutines) {
  // After flag is set, frame 1 adds two lines, since the condition and the end of the frame fall
  // in the same frame. The inner routine is seen as done on frame 4, and the bare Yield waits for
  // frame 5.
  Run(R"lua(
    flag = false
    StartRoutine(function()
      WaitUntil(function() return flag end)
      record("flag")
      WaitEndOfFrame()
      record("end of frame")
      local inner = StartRoutine(function() WaitFrames(2) end)
      Yield(inner)
      record("inner done")
      Yield()
      record("next frame")
    end)
  )lua");
  EXPECT_EQ((std::vector<std::string>{"0", "0"}), Frames(2));
  Run("flag = true");
  // the condition holds at the next step; the end of that same frame; then 2 + 1 frames
  EXPECT_EQ((std::vector<std::string>{"2", "2", "2", "3", "4"}), Frames(5));
  EXPECT_EQ((std::vector<std::string>{"flag", "end of frame", "inner done", "next frame"}),
            Recorded());
}

TEST_F(LuaRoutinesTest, HostRoutineHandedToTheScriptStartsThereAndRunsOnItsComponent) {
  // Run only creates the routine, so steps is still 0. StartRoutine runs it at once up to its
  // first wait, which makes steps 1, and a second start of the same routine raises an error. The
  // two remaining waits end within the three frames, leaving steps at 3.
  Run(R"lua(
    local r = stepper:Run()
    record(tostring(r.isStarted), stepper.steps)
    handle = StartRoutine(r)
    record(tostring(r.isStarted), stepper.steps, tostring(handle.isOver))
    local ok, err = pcall(StartRoutine, r)
    record(err)
  )lua");
  EXPECT_EQ(
      (std::vector<std::string>{"false 0", "true 1 false", "the routine was already started"}),
      Recorded());
  Frames(3);
  Run("record(stepper.steps, tostring(handle.isDone))");
  EXPECT_EQ("3 true", Recorded().back());
}

TEST_F(LuaRoutinesTest, StopAndYieldOnHostRoutines) {
  // The stopped routine has counted one step before StopRoutine. The second one adds its three to
  // the same counter, so 1 + 3 = 4 is recorded once Yield returns.
  Run(R"lua(
    local h = StartRoutine(stepper:Run())
    StopRoutine(h)
    record(stepper.steps, tostring(h.isStopped))
    StartRoutine(function()
      Yield(stepper:Run())
      record("host routine over", stepper.steps)
    end)
  )lua");
  Frames(4);
  EXPECT_EQ((std::vector<std::string>{"1 true", "host routine over 4"}), Recorded());
}

TEST_F(LuaRoutinesTest, RoutineOfAGoneComponentIsRefused) {
  // The routine is created but not started, so its body has not run when its component is
  // destroyed; StartRoutine then raises an error instead of running it.
  Run("pending = stepper:Run()");
  host::Object::DestroyImmediate(stepper);
  Frame(0.1);
  Run("local ok, err = pcall(StartRoutine, pending) record(err)");
  EXPECT_EQ("the routine's component is gone", Recorded().back());
}

}  // namespace
