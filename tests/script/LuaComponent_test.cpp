/*
 * Exercises the script host component with real Lua states: calling functions by dotted path,
 * reporting script errors, replacing or closing the state, starting the scripts and running timed
 * routines. A typical test opens a state with InitBundleState, defines globals with Run and then
 * reads the recorded lines. CallMethod turns a script error into a logged warning, while
 * InvokeMethod, CallFunction and DoFile throw it to the caller. Several tests end by checking that
 * the Lua stack is back at zero, because a value left behind by a call would pile up.
 */
#include "script/LuaComponent.h"

#include "host/lua/Errors.h"
#include "host/object/Time.h"
#include "script/LuaLooper.h"
#include "tests/script/ScriptFixture.h"

namespace {

using kvltest::Recorded;
using Arg = HostQuarnFramework::Runtime::LuaComponent::Arg;

class LuaComponentTest : public kvltest::ScriptFixture {
 protected:
  // ASSERT_TRUE in a helper returns from the helper only, so a test goes on after a failed script.
  // The last log text is read only when the assertion fails.
  void Run(const std::string& code) { ASSERT_TRUE(lua->DoString(code)) << log.Texts().back(); }

  // lua_CFunction is a plain function pointer and cannot capture the fixture, so the tests store
  // their host here before the script calls restart or close.
  static inline HostQuarnFramework::Runtime::LuaComponent* s_host = nullptr;
  static int ScriptInitLua(lua_State*) {
    s_host->InitLua();
    return 0;
  }
  static int ScriptClose(lua_State*) {
    s_host->Close();
    return 0;
  }
};

TEST_F(LuaComponentTest, CallMethodWalksTheDottedFunctionPath) {
  InitBundleState();
  Run("A = { b = { c = function(x, y, z) record('c', x, y, z) end } }");
  LuaComponent::CallMethod("A", "b.c", {1, "two", true});
  EXPECT_EQ(std::vector<std::string>{"c 1 two true"}, Recorded());
  EXPECT_EQ(0, lua_gettop(lua->GetStata()));
}

TEST_F(LuaComponentTest, CallMethodLogsOneWarningForAScriptErrorAndReturns) {
  InitBundleState();
  Run("A = { fail = function() error('boom') end }");
  LuaComponent::CallMethod("A", "fail");
  EXPECT_EQ(1u, log.Count(host::LogType::Warning, "Error!! "));
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "boom"));
  EXPECT_EQ(0, lua_gettop(lua->GetStata()));
}

TEST_F(LuaComponentTest, CallMethodOfWhatIsNotThereDoesNothing) {
  LuaComponent::CallMethod("A", "f");  // no state yet
  InitBundleState();
  Run("A = { n = 1 } B = 5");
  // In order: no such module, no such function, a number where a function is expected, a module
  // that is a number, and a path that tries to go through the number n. None of them may log a
  // warning.
  for (auto [module, func] :
       {std::pair{"Missing", "f"}, {"A", "missing"}, {"A", "n"}, {"B", "f"}, {"A", "n.deeper"}})
    LuaComponent::CallMethod(module, func);
  EXPECT_EQ(0u, log.Count(host::LogType::Warning));
  EXPECT_EQ(0, lua_gettop(lua->GetStata()));
}

TEST_F(LuaComponentTest, InvokeMethodGivesTheFirstResultOrTheDefault) {
  InitBundleState();
  EXPECT_FALSE(LuaComponent::InvokeMethod<bool>("A", "missing"));
  Run("A = { yes = function() return true end, no = function() return false end,"
      "      obj = function() return 'text', 2 end, fail = function() error('bad') end }");
  EXPECT_FALSE(LuaComponent::InvokeMethod<bool>("A", "missing"));
  EXPECT_TRUE(LuaComponent::InvokeMethod<bool>("A", "yes"));
  EXPECT_FALSE(LuaComponent::InvokeMethod<bool>("A", "no"));
  EXPECT_EQ("text", LuaComponent::InvokeMethod<Arg>("A", "obj").AsString());
  EXPECT_TRUE(LuaComponent::InvokeMethod<Arg>("A", "missing").IsNil());
  EXPECT_THROW(LuaComponent::InvokeMethod<bool>("A", "fail"), host::lua::LuaError);
  EXPECT_EQ(0, lua_gettop(lua->GetStata()));
}

TEST_F(LuaComponentTest, CallFunctionAndDoFilePassScriptErrorsOn) {
  BuildBundle({{"Bad", "error('bad file')"}});
  InitBundleState();
  // InitStart is not run here, so the loader is started by hand to let DoFile read the bundle.
  lua->Loader()->start();
  Run("f = function(...) record(select('#', ...)) end g = function() error('g failed') end");
  lua->CallFunction("f");  // a null array passes nothing
  lua->CallFunction("f", LuaComponent::Args{1, 2});
  // A path that leads nowhere is ignored: no exception and no recorded line.
  lua->CallFunction("nothing.here");
  EXPECT_EQ((std::vector<std::string>{"0", "2"}), Recorded());
  EXPECT_THROW(lua->CallFunction("g"), host::lua::LuaError);
  EXPECT_THROW(lua->DoFile("Bad"), host::lua::LuaError);
  EXPECT_THROW(lua->DoFile("Absent"), host::lua::LuaError);
}

TEST_F(LuaComponentTest, SecondInitLuaInvalidatesTheFirstStatesFunctions) {
  InitBundleState();
  Run("function F() return 1 end");
  auto first = lua->GetFunction("F");
  auto* firstState = lua->GetState();
  ASSERT_TRUE(first.IsValid());
  lua->InitLua();
  EXPECT_NE(firstState, lua->GetState());
  // The handle outlives its state but knows that it is gone: it pushes nothing, reports a null
  // state, and calling through it throws.
  EXPECT_FALSE(first.IsValid());
  EXPECT_FALSE(first.Push());
  EXPECT_EQ(nullptr, first.State());
  EXPECT_THROW(host::lua::CallFunction(first.Function()), host::lua::ScriptError);
  EXPECT_FALSE(lua->GetFunction("F").IsValid());  // the new state has no F
}

TEST_F(LuaComponentTest, NewStateHasTheNativeModulesAndNoWorkingDirectorySearch) {
  InitBundleState();
  // 513 is 2 * 256 + 1, so both bytes of the packed value must survive the round trip. cjson
  // raises an error on bad text, while cjson.safe returns nil and a message. With both search
  // paths empty, require cannot pick up files from the working directory.
  Run(R"lua(
    local lpeg = require("lpeg")
    local digits = lpeg.C(lpeg.R("09")^1)
    local list = lpeg.Ct(digits * ("," * digits)^0)
    local got = list:match("12,3,456")
    assert(#got == 3 and got[1] == "12" and got[3] == "456")

    local cjson = require("cjson")
    local text = cjson.encode({ name = "kvl", list = { 1, 2, 3 } })
    local back = cjson.decode(text)
    assert(back.name == "kvl" and back.list[3] == 3)
    local ok = pcall(cjson.decode, "{bad")
    assert(not ok)
    local value, err = require("cjson.safe").decode("{bad")
    assert(value == nil and type(err) == "string")

    assert(struct.unpack("<I2", struct.pack("<I2", 513)) == 513)
    assert(type(pb.load) == "function")
    assert(package.path == "" and package.cpath == "")
    assert(not pcall(require, "no_such_module"))
  )lua");
  EXPECT_EQ(0, lua_gettop(lua->GetStata()));
}

TEST_F(LuaComponentTest, InitStartRunsMainLuaThenMainAndAttachesTheDriver) {
  BuildBundle({{"Main", "record('file') function Main() record('Main') end"}, {"bridge", kBridge}});
  InitBundleState();
  lua->InitStart();
  EXPECT_EQ((std::vector<std::string>{"file", "Main"}), Recorded());
  EXPECT_TRUE(log.Contains(host::LogType::Log, "LoadLoader.start:"));
  EXPECT_TRUE(LuaBridge::IsStarted());
  auto loop = object->GetComponent<HostQuarnFramework::Runtime::LuaLooper>();
  ASSERT_TRUE(loop);
  EXPECT_TRUE(loop->IsAttached());
}

TEST_F(LuaComponentTest, InitStartWithoutMainLuaFails) {
  BuildBundle({{"bridge", kBridge}});
  InitBundleState();
  EXPECT_THROW(lua->InitStart(), host::lua::LuaError);
}

TEST_F(LuaComponentTest, ScriptThatRestartsItsOwnStateFinishesItsCallFirst) {
  InitBundleState();
  s_host = lua.get();
  // restart replaces the state while f is still running in it. The old state therefore has to stay
  // open until the call returns, or the rest of f, which records 'after restart', would run in a
  // freed state.
  lua_register(lua->GetStata(), "restart", &ScriptInitLua);
  Run("A = { f = function() restart() record('after restart') end }");
  auto* oldState = lua->GetState();
  LuaComponent::CallMethod("A", "f");
  EXPECT_EQ(std::vector<std::string>{"after restart"}, Recorded());
  EXPECT_EQ(0u, log.Count(host::LogType::Warning));
  EXPECT_NE(oldState, lua->GetState());
  EXPECT_EQ(0u, LuaComponent::RetiredCount());  // closed once the call returned
  EXPECT_NE(nullptr, lua->GetStata());
}

TEST_F(LuaComponentTest, ScriptThatClosesItsOwnStateFinishesItsCallFirst) {
  InitBundleState();
  s_host = lua.get();
  lua_register(lua->GetStata(), "close", &ScriptClose);
  Run("A = { f = function() close() record('after close') end }");
  LuaComponent::CallMethod("A", "f");
  EXPECT_EQ(std::vector<std::string>{"after close"}, Recorded());
  EXPECT_EQ(nullptr, lua->GetStata());
  EXPECT_EQ(0u, LuaComponent::RetiredCount());
}

TEST_F(LuaComponentTest, RoutinesWaitForScaledSecondsAndFrames) {
  InitBundleState();
  // The second routine is stopped before a frame passes, so it never reaches its record call.
  Run(R"lua(
    StartRoutine(function(tag)
      record(tag .. " start")
      WaitFrames(2)
      record(tag .. " two frames")
      WaitSeconds(0.25)
      record(tag .. " quarter second")
    end, "r")
    local stopped = StartRoutine(function() WaitFrames(1) record("never") end)
    StopRoutine(stopped)
  )lua");
  std::vector<std::string> seen;
  for (int i = 0; i < 6; ++i) {
    // The first routine resumes on frame 2, and its 0.25 s then add up as 0.1, 0.2, 0.3, so the
    // last line appears on frame 5.
    Frame(0.1);
    seen.push_back(std::to_string(Recorded().size()));
  }
  EXPECT_EQ((std::vector<std::string>{"r start", "r two frames", "r quarter second"}), Recorded());
  // started at once; two frames later; 0.25 s (three frames of 0.1) after that
  EXPECT_EQ((std::vector<std::string>{"1", "2", "2", "2", "3", "3"}), seen);
}

}  // namespace
