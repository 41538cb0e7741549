/*
 * Runs LuaBridge against a real Lua state and checks its id cache, argument conversion, results,
 * errors and behaviour when the state is replaced. Start() packs a small bridge script, opens the
 * state, defines the target table M and runs InitStart; only then can call and invoke reach M
 * through the script's toid and call functions. The bridge script and M.f write to the same
 * recorded list, so ToidCalls and Calls split it into id lookups and real calls. The last test
 * checks process exit while a static still holds the script host.
 */
#include "script/LuaBridge.h"

// g++ names AddressSanitizer with a macro, clang only through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define KVL_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KVL_TEST_ASAN 1
#endif
#endif
#if defined(KVL_TEST_ASAN)
#include <sanitizer/lsan_interface.h>
#endif

#include "host/lua/Errors.h"
#include "script/Module_CallToLua.h"
#include "tests/script/ScriptFixture.h"

namespace {

using kvltest::Recorded;

// Constant-initialised, so destroyed at exit after every static of the libraries, as the root
// object's script host is.
std::shared_ptr<HostQuarnFramework::Runtime::LuaComponent> g_keptUntilExit;
using Any = host::lua::Any;

class LuaBridgeTest : public kvltest::ScriptFixture {
 protected:
  // M is a global, and the bridge script looks names up in _G at call time, so M.f gets the
  // bridged arguments directly. f records its arguments as type:value and returns them, which lets
  // the invoke test read them back. The list is cleared last so that lines recorded during
  // start-up are not counted.
  void Start() {
    BuildBundle({{"Main", "function Main() end"}, {"bridge", kBridge}});
    InitBundleState();
    ASSERT_TRUE(lua->DoString(R"lua(
      local function show(v)
        return type(v) .. ":" .. tostring(v)
      end
      M = { f = function(...)
        local parts = {}
        for i = 1, select("#", ...) do parts[#parts + 1] = show((select(i, ...))) end
        record(table.concat(parts, " "))
        return ...
      end, fail = function() error("bridge target failed") end,
      four = function(...) return select("#", ...) == 4 end }
    )lua"));
    lua->InitStart();
    Recorded().clear();
  }

  // What the script saw, with the toid lines left out.
  std::vector<std::string> Calls() const {
    std::vector<std::string> out;
    // Only a line that begins with "toid " is dropped; the empty line of a call without arguments
    // stays.
    for (const auto& line : Recorded())
      if (line.rfind("toid ", 0) != 0) out.push_back(line);
    return out;
  }
  size_t ToidCalls() const { return Recorded().size() - Calls().size(); }
};

TEST_F(LuaBridgeTest, IdsAreAskedOncePerDistinctName) {
  Start();
  LuaBridge::call("M", "f");
  LuaBridge::call("M", "f");
  // The first call asks for M and f, the second finds both ids in the cache: 2 lookups, not 4.
  EXPECT_EQ(2u, ToidCalls());
  EXPECT_EQ((std::vector<std::string>{"toid M", "toid f"}),
            std::vector<std::string>(Recorded().begin(), Recorded().begin() + 2));
  ASSERT_TRUE(lua->DoString("M.M = M.f"));
  LuaBridge::call("M", "M");  // a module name equal to a function name shares its id
  EXPECT_EQ(2u, ToidCalls());
  EXPECT_EQ(LuaBridge::toid("M"), LuaBridge::fetch("M"));
}

TEST_F(LuaBridgeTest, IdsAreAskedAnewAfterTheScriptsStartAgain) {
  Start();
  LuaBridge::call("M", "f");
  LuaBridge::start();
  EXPECT_EQ(0u, LuaBridge::CachedIds());
  LuaBridge::call("M", "f");
  // Two lookups before the restart and two after it.
  EXPECT_EQ(4u, ToidCalls());
}

TEST_F(LuaBridgeTest, CallsBeforeStartOrAfterTheStateWentFailCleanly) {
  EXPECT_THROW(LuaBridge::call("M", "f"), host::lua::ScriptError);
  Start();
  lua->InitLua();  // restart: the bridge's functions belonged to the old state
  EXPECT_FALSE(LuaBridge::IsStarted());
  EXPECT_THROW(LuaBridge::call("M", "f"), host::lua::ScriptError);
  EXPECT_THROW(LuaBridge::toid("M"), host::lua::ScriptError);
}

TEST_F(LuaBridgeTest, ScriptErrorsReachTheCaller) {
  Start();
  EXPECT_THROW(LuaBridge::call("M", "fail"), host::lua::LuaError);
}

TEST_F(LuaBridgeTest, EveryArgumentKindArrivesAsItsScriptValue) {
  Start();
  auto obj = Any(std::string("o"));
  const host::Vector3 v{1, 2, 3};
  LuaBridge::call("M", "f");
  LuaBridge::call("M", "f", true);
  LuaBridge::call("M", "f", 7);
  LuaBridge::call("M", "f", 7, -8);
  LuaBridge::call("M", "f", 1, 2, 3);
  // A 64-bit integer reaches the script as userdata, not as a number; 1 << 40 prints as
  // 1099511627776.
  LuaBridge::call("M", "f", int64_t{1} << 40);
  LuaBridge::call("M", "f", obj);
  LuaBridge::call("M", "f", obj, std::string("p"));
  LuaBridge::call("M", "f", obj, obj, obj);
  LuaBridge::call("M", "f", obj, obj, obj, obj);
  LuaBridge::call("M", "f", obj, 0.5f, 1.5f);
  // 4000000000 does not fit in a signed 32-bit integer, so a signed conversion would show up as a
  // negative number.
  LuaBridge::call("M", "f", obj, uint32_t{4000000000u}, -1);
  LuaBridge::call("M", "f", obj, v, v);
  LuaBridge::call("M", "f", 0.25f);
  LuaBridge::call("M", "f", 0.25f, 0.5f);
  LuaBridge::call("M", "f", 0.25f, 0.5f, 0.75f);
  LuaBridge::call("M", "f", 0.25f, 0.5f, obj);
  const std::vector<std::string> want = {
      "",
      "boolean:true",
      "number:7",
      "number:7 number:-8",
      "number:1 number:2 number:3",
      "userdata:1099511627776",
      "string:o",
      "string:o string:p",
      "string:o string:o string:o",
      "string:o string:o string:o string:o",
      "string:o number:0.5 number:1.5",
      "string:o number:4000000000 number:-1",
      "string:o userdata:(1, 2, 3) userdata:(1, 2, 3)",
      "number:0.25",
      "number:0.25 number:0.5",
      "number:0.25 number:0.5 number:0.75",
      "number:0.25 number:0.5 string:o",
  };
  EXPECT_EQ(want, Calls());
}

TEST_F(LuaBridgeTest, InvokeReturnsTheFirstResult) {
  Start();
  const host::Vector3 v{1, 2, 3};
  // four returns true only when exactly four arguments arrive, whatever their types.
  EXPECT_TRUE((LuaBridge::invoke<bool>("M", "four", uint32_t{1}, 2, v, v)));
  auto back = LuaBridge::invoke<host::Vector3>("M", "f", v);
  EXPECT_TRUE(back == v);
  EXPECT_EQ("a", LuaBridge::invoke<Any>("M", "f", Any("a"), Any("b")).AsString());
  // f called with nothing returns nothing, which reads as nil.
  EXPECT_TRUE(LuaBridge::invoke<Any>("M", "f").IsNil());
}

TEST_F(LuaBridgeTest, CachedHexGridFunctionLivesFromDoStartToClear) {
  Start();
  ASSERT_TRUE(
      lua->DoString("UINewMapWnd = { UpdateBigGrids = function(c, g) record('grids', c, g) end }"));
  Module_CallToLua::Clear();
  Module_CallToLua::UpdateBigGrids(1, std::string("g"));  // before DoStart
  Module_CallToLua::DoStart();
  Module_CallToLua::UpdateBigGrids(2, std::string("g"));
  Module_CallToLua::Clear();
  Module_CallToLua::UpdateBigGrids(3, std::string("g"));  // after Clear
  // Only the call with 2 fell between DoStart and Clear, so it alone is recorded; calls 1 and 3
  // return without an error.
  EXPECT_EQ(std::vector<std::string>{"grids 2 g"}, Calls());
  Module_CallToLua::DoStart();
  lua->InitLua();  // the cached function died with its state
  Module_CallToLua::UpdateBigGrids(4, std::string("g"));
  EXPECT_EQ(std::vector<std::string>{"grids 2 g"}, Calls());
  Module_CallToLua::Clear();
}

TEST_F(LuaBridgeTest, AScriptHostHeldByAStaticExitsCleanly) {
  // The threadsafe style runs the test again in a fresh child process, so std::exit destroys the
  // statics of a process that has run only this test.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
#if defined(KVL_TEST_ASAN)
        // The state is still open at exit, and the leak check does not scan the script
        // runtime's own allocator, so what only the state holds would read as leaked.
        __lsan_disable();
#endif
        Start();
        LuaBridge::call("M", "f");
        g_keptUntilExit = lua;
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
