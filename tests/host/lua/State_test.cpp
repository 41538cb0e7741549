// State creation and disposal, protected runs and the module search paths.
#include <gtest/gtest.h>

#include "host/lua/Errors.h"
#include "host/lua/State.h"

namespace {

using host::lua::LuaError;
using host::lua::State;

// Exercises the life of a State: its rising generation number, disposal, protected runs and the
// libraries it starts with. Run and RunProtected report failures as LuaError, and the tests check
// that the stack is empty afterwards.
TEST(State, EachStateHasANewGeneration) {
  State a;
  State b;
  EXPECT_GT(b.Generation(), a.Generation());
  EXPECT_TRUE(a.IsAlive());
  a.Dispose();
  EXPECT_FALSE(a.IsAlive());
  EXPECT_EQ(a.Lua(), nullptr);
  a.Dispose();  // twice is harmless
  EXPECT_THROW(a.Run("x = 1"), LuaError);
}

// With empty search paths, require cannot pick up a script or library that happens to lie nearby.
TEST(State, NothingLoadsFromTheWorkingDirectory) {
  State s;
  s.Run("assert(package.path == '' and package.cpath == '')");
  EXPECT_THROW(s.Run("require 'nosuchmodule'"), LuaError);
}

TEST(State, RunFailuresCarryMessageAndTrace) {
  State s;
  try {
    s.Run("local x = nil + 1", "=probe");
    ADD_FAILURE() << "no error";
  } catch (const LuaError& e) {
    std::string msg = e.what();
    // Searching with rfind from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(msg.rfind("probe:1: attempt to perform arithmetic", 0), 0u) << msg;
    EXPECT_NE(msg.find("\nstack traceback:"), std::string::npos);
  }
  EXPECT_EQ(lua_gettop(s.Lua()), 0);
}

void Throwing(lua_State*, void*) {
  throw std::runtime_error("registration failed");
}
// Leaves through Lua's error path instead of a C++ throw.
void Raising(lua_State* L, void*) {
  luaL_error(L, "raised %d", 7);
}

// Both kinds of failure must arrive as the same exception type with their text unchanged.
TEST(State, ProtectedRunsTurnFailuresIntoExceptions) {
  State s;
  try {
    host::lua::RunProtected(s.Lua(), &Throwing, nullptr);
    ADD_FAILURE() << "no error";
  } catch (const LuaError& e) {
    EXPECT_STREQ(e.what(), "registration failed");
  }
  try {
    host::lua::RunProtected(s.Lua(), &Raising, nullptr);
    ADD_FAILURE() << "no error";
  } catch (const LuaError& e) {
    EXPECT_STREQ(e.what(), "raised 7");
  }
  EXPECT_EQ(lua_gettop(s.Lua()), 0);
  s.Run("x = 1");  // the state is still usable
}

// A failed assert leaves Run as a LuaError, which fails the test.
TEST(State, BaseTypesComeWithTheState) {
  State s;
  s.Run(R"(
    assert(type(HostLua.Object) == 'table' and type(HostEngine.Object) == 'table')
    assert(tostring(typeof(HostEngine.Object)) == 'HostEngine.Object')
    assert(type(int64.new) == 'function' and type(vec3.New) == 'function')
  )");
}

}  // namespace
