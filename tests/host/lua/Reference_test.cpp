// References held from C++: counted, and clean failures once their state is gone.
#include <gtest/gtest.h>

#include "host/lua/Bridge.h"
#include "host/lua/Reference.h"
#include "host/lua/State.h"

namespace {

using host::lua::Function;
using host::lua::State;
using host::lua::Table;

// Takes Function and Table references to Lua values and follows them through copying, release,
// disposal of the state and use with another state. Global leaves the stack as it found it,
// because the reference and not the stack slot keeps the function reachable.
Function Global(State& s, const char* name) {
  lua_getglobal(s.Lua(), name);
  Function f = Function::FromStack(s.Lua(), -1);
  lua_pop(s.Lua(), 1);
  return f;
}

TEST(Reference, CountedWhileHeld) {
  State s;
  s.Run("function f() return 1 end t = {}");
  // Counts are compared with this base, so references the state already holds do not matter.
  int64_t base = s.LiveReferences();
  {
    Function f = Global(s, "f");
    Function copy = f;
    EXPECT_EQ(s.LiveReferences(), base + 1) << "copies share one slot";
    lua_getglobal(s.Lua(), "t");
    Table t = Table::FromStack(s.Lua(), -1);
    lua_pop(s.Lua(), 1);
    EXPECT_EQ(s.LiveReferences(), base + 2);
  }
  EXPECT_EQ(s.LiveReferences(), base);
}

// Neither nil nor a value of the wrong kind throws here; the failure shows only through IsNull.
TEST(Reference, NilAndWrongKindsGiveNullReferences) {
  State s;
  lua_State* L = s.Lua();
  lua_pushnil(L);
  lua_pushnumber(L, 1);
  EXPECT_TRUE(Function::FromStack(L, -2).IsNull());
  EXPECT_TRUE(Function::FromStack(L, -1).IsNull());
  EXPECT_TRUE(Table::FromStack(L, -1).IsNull());
  lua_pop(L, 2);
}

TEST(Reference, DisposedStateFailsCleanly) {
  auto s = std::make_unique<State>();
  s->Run("function f(a) return a end");
  Function f = Global(*s, "f");
  EXPECT_TRUE(f.IsAlive());
  EXPECT_EQ(host::lua::CallFunction<int>(f, 5), 5);
  // From here f outlives its Lua state, so calls must throw before they reach Lua.
  s->Dispose();
  EXPECT_FALSE(f.IsAlive());
  EXPECT_THROW(host::lua::CallFunction(f), host::lua::ScriptError);
  // Copying and releasing must still work on a reference whose state is disposed.
  Function copy = f;
  copy.Release();
  s.reset();
  // Releasing the last share after the state is gone touches nothing.
  f.Release();
  EXPECT_TRUE(f.IsNull());
}

TEST(Reference, PushIntoAnotherStateFails) {
  State a, b;
  a.Run("function f() end");
  Function f = Global(a, "f");
  // The function exists only in a, so b has nothing to push.
  EXPECT_THROW(f.Push(b.Lua()), host::lua::ScriptError);
  int top = lua_gettop(a.Lua());
  f.Push(a.Lua());
  EXPECT_EQ(lua_type(a.Lua(), -1), LUA_TFUNCTION);
  lua_settop(a.Lua(), top);
}

// Each Global call takes its own reference, so equality has to come from the Lua function behind
// it.
TEST(Reference, EqualByIdentityWithinAGeneration) {
  State s;
  s.Run("function f() end function g() end");
  EXPECT_EQ(Global(s, "f"), Global(s, "f"));
  EXPECT_FALSE(Global(s, "f") == Global(s, "g"));
}

}  // namespace
