// Script functions behind delegates, and calls into scripts from C++.
#include "LuaCase.h"
#include "TestClasses.h"

namespace tl {
namespace {

using C = LuaCase;
using host::lua::CallFunction;
using host::lua::Function;

// Fixture for calls that cross between script and C++ in both directions: scripts hand functions
// to delegates that C++ invokes, and C++ calls functions that a script left in globals. The tests
// watch the stack height and the live reference count of the shared state to see what a call
// leaves behind.
class Bridge : public LuaTest {
 protected:
  // FromStack leaves the value where it is, so the pop is needed to bring the stack back level
  // before the Function is returned.
  Function Global(const char* name) {
    lua_getglobal(L(), name);
    Function f = Function::FromStack(L(), -1);
    lua_pop(L(), 1);
    return f;
  }
};

// Lua sees '\0' as one zero byte, so 'ab' grows to 3 bytes and a length taken up to the first zero
// would give 2. When a function returns two values only the first is read: 'a' gives 1, not 3.
TEST_F(Bridge, ResultsAreReadByKind) {
  Run({
      C{"boolean result",
        "return T.Kinds.CallPredicate(function(v) return v > 2 end, 3)",
        {"true"}},
      C{"missing boolean",
        "return T.Kinds.CallPredicate(function() end, 3)",
        {},
        "boolean expected, got nil"},
      C{"bytes from a string",
        "return T.Kinds.CallDecrypt(function(s) return s .. '\\0' end, 'ab')",
        {"3"}},
      C{"no bytes", "return T.Kinds.CallDecrypt(function() return nil end, 'ab')", {"999"}},
      C{"first of two",
        "return T.Kinds.CallDecrypt(function() return 'a', 'bcd' end, 'ab')",
        {"1"}},
      C{"wrong bytes",
        "return T.Kinds.CallDecrypt(function() return 5 end, 'ab')",
        {},
        "bytes expected, got number"},
      C{"one function, two delegate types",
        "local f = function() return true end T.Kinds.CallCallback(f, 1) return "
        "T.Kinds.CallPredicate(f, 1)",
        {"true"}},
  });
}

// The second case follows the failing one on purpose: a raised error must not leave the invoker
// unable to make the next call.
TEST_F(Bridge, ScriptErrorsReachTheInvokerWithTheirTrace) {
  Run({
      C{"error in the function",
        "return T.Kinds.CallCallback(function() error('inner') end, 1)",
        {},
        "case:1: inner",
        Trace::With},
      C{"next call works",
        "local n = 0 T.Kinds.CallCallback(function(v) n = v end, 6) return n",
        {"6"}},
  });
}

TEST_F(Bridge, CallFunctionRestoresTheStack) {
  m_state->Run("function add(a, b) return a + b end function bad() error('boom') end");
  lua_State* L = this->L();
  int top = lua_gettop(L);
  EXPECT_EQ(CallFunction<int>(Global("add"), 2, 3), 5);
  EXPECT_EQ(lua_gettop(L), top);
  try {
    CallFunction(Global("bad"));
    ADD_FAILURE() << "no error";
  } catch (const host::lua::LuaError& e) {
    std::string msg = e.what();
    // The text holds the message, a newline and then the trace, so the message is compared up to
    // the first newline.
    EXPECT_EQ(msg.substr(0, msg.find('\n')), "chunk:1: boom");
    EXPECT_NE(msg.find("\nstack traceback:"), std::string::npos);
  }
  EXPECT_EQ(lua_gettop(L), top);
  // The script function succeeds here and returns the number 2. The failure comes from reading
  // that as a boolean, a later exit that must restore the stack too.
  EXPECT_THROW(CallFunction<bool>(Global("add"), 1, 1), host::lua::ScriptError);
  EXPECT_EQ(lua_gettop(L), top);
}

TEST_F(Bridge, BridgeReleasesItsFunctionWithItsLastDelegate) {
  int64_t base = m_state->LiveReferences();
  // The global f holds the function inside Lua without a counted reference, so the one added to
  // base belongs to the bridge.
  m_state->Run("e = T.Events.Make() f = function() end e.callback = f");
  EXPECT_EQ(m_state->LiveReferences(), base + 1);
  m_state->Run("d = T.Callback(f)");  // the same bridge serves a second delegate
  EXPECT_EQ(m_state->LiveReferences(), base + 1);
  // f stays global, so the drop back to base comes from losing both delegates and not from the
  // function dying. The second collection picks up what only becomes garbage once the first has
  // run its finalizers.
  m_state->Run("e.callback = nil d = nil collectgarbage() collectgarbage()");
  EXPECT_EQ(m_state->LiveReferences(), base);
}

TEST_F(Bridge, DelegateFromScriptRunsFromCpp) {
  m_state->Run("n = 0 e = T.Events.Make() e.callback = function(v) n = n + v end");
  lua_State* L = this->L();
  lua_getglobal(L, "e");
  // The shared pointer keeps the object usable after its handle is popped, and later after the
  // state itself is disposed.
  std::shared_ptr<Events> e = host::lua::Arg<std::shared_ptr<Events>>::Read(L, -1);
  lua_pop(L, 1);
  // Both calls must return to this height; the script adds 4 and 5 to n, which gives the 9 read
  // below.
  int top = lua_gettop(L);
  e->Call(4);
  e->Call(5);
  EXPECT_EQ(lua_gettop(L), top);
  lua_getglobal(L, "n");
  EXPECT_EQ(lua_tonumber(L, -1), 9);
  lua_pop(L, 1);
  // After the state is gone the bridge refuses to call instead of touching freed memory.
  m_state->Dispose();
  EXPECT_THROW(e->Call(1), host::lua::ScriptError);
}

}  // namespace
}  // namespace tl
