/*
 * Exercises calls from C++ into script modules, both through a cached function handle and by
 * module and function name. Modules are planted in the script state first, then called, and the
 * effect is read from script globals, exceptions or the log. A cached handle depends on the state
 * it was fetched from, so replacing the state is part of the checks.
 */
#include "content/ProxyScript.h"

#include <gtest/gtest.h>

#include "host/system/LogCapture.h"
#include "tests/content/ProxyFixture.h"

namespace {

using KVL::Proxy::CachedScriptFunction;
using KVL::Proxy::ProxyScript;

class ProxyScriptTest : public kvltest::ProxyFixture {};

TEST_F(ProxyScriptTest, CachedFunctionIsFetchedOnceAndAgainAfterClearOrANewState) {
  ASSERT_TRUE(lua->DoString(R"(fetches = 0
    package.preload["Counted"] = function() fetches = fetches + 1
      return { f = function(x) last = x end } end)"));
  CachedScriptFunction fn("Counted", "f");
  fn.Call({1.0});
  fn.Call({2.0});
  lua_State* L = lua->GetStata();
  lua_getglobal(L, "last");
  EXPECT_EQ(2, lua_tonumber(L, -1));
  lua_pop(L, 1);
  EXPECT_TRUE(fn.Get().IsValid());
  fn.Clear();
  EXPECT_TRUE(fn.Get().IsValid());  // require caches the module: fetched again, not reloaded
  NewState();
  EXPECT_FALSE(fn.Get().IsValid());  // the new state has no such module
  EXPECT_THROW(fn.Call({}), std::runtime_error);
}

TEST_F(ProxyScriptTest, BridgeCallRaisesScriptErrorsAndCallMethodLogsThem) {
  // "Bad" exists both as a preloaded module and as a global table, so either way of looking it up
  // finds a function that raises.
  ASSERT_TRUE(lua->DoString(
      R"(package.preload["Bad"] = function() return { f = function() error("nope") end } end
    Bad = { f = function() error("nope") end })"));
  EXPECT_THROW(ProxyScript::Call("Bad", "f", {}), std::runtime_error);
  EXPECT_THROW(ProxyScript::Call("Bad", "missing", {}), std::runtime_error);
  host::LogCapture log(true);
  ProxyScript::CallMethod("Bad", "f", {});
  ProxyScript::CallMethod("Bad", "missing", {});
  ProxyScript::CallMethod("NoSuchModule", "f", {});
  // Only the raising function logs this warning. The missing function and the missing module add
  // none and do not throw.
  EXPECT_EQ(1u, log.Count(host::LogType::Warning, "Error!! "));
  // Failed calls must leave the Lua stack balanced, or entries would pile up with every error.
  EXPECT_EQ(0, lua_gettop(lua->GetStata()));
}

}  // namespace
