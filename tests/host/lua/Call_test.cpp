// Calls into script functions held by reference: results, failures and the stack on every path.
#include <functional>
#include <string>
#include <vector>

#include "LuaCase.h"
#include "host/lua/Call.h"

namespace tl {
namespace {

using host::lua::CallFunction;
using host::lua::CallReference;
using host::lua::Function;

// Fixture for calls through a Function reference. A table of cases drives each way a call can end,
// and one loop checks the kind of error, its first line, its trace, the result and the stack. The
// expected text for a bad number comes from NumberReadText, so it follows the reader that the
// calls are compared with.
class CallByReference : public LuaTest {
 public:  // the case table below reaches these through the fixture
  Function Global(const char* name) {
    lua_getglobal(L(), name);
    Function f = Function::FromStack(L(), -1);
    lua_pop(L(), 1);
    return f;
  }
  // The text a read of `value` (a chunk's result) as a number gives.
  std::string NumberReadText(const char* value) {
    // Running the chunk pushes its result, and a failed read throws past any pop, so the height is
    // saved here and restored after the catch. The returned text stays empty when the value does
    // read as a number.
    const int top = lua_gettop(L());
    luaL_dostring(L(), value);
    std::string text;
    try {
      host::lua::Arg<double>::Read(L(), -1);
    } catch (const host::lua::ArgError& e) {
      text = e.what();
    }
    lua_settop(L(), top);
    return text;
  }
};

// What a call must raise: nothing, a LuaError or a ScriptError, with the first line of its text.
enum class Raises { Nothing, Lua, Script };
// One row of the table. The call is stored as a function of the fixture so that building its
// arguments also happens inside the loop's try block. A row that raises keeps value at 0, the same
// number the loop's result starts from.
struct CallCase {
  const char* name;
  std::function<double(CallByReference&)> call;
  Raises raises;
  std::string firstLine;
  bool trace = false;
  double value = 0;  // the result when nothing is raised
};

TEST_F(CallByReference, EveryPathRaisesItsErrorAndRestoresTheStack) {
  m_state->Run(
      "function add(a, b) return a + b end "
      "function boom() error('boom') end "
      "function throwTable() error({}) end "
      "function text() return 'x' end "
      "function none() end");
  // A second state, whose function is later passed as an argument to a call in the fixture's
  // state. It is declared before the reference taken from it, so it is destroyed after that
  // reference.
  host::lua::State other;
  lua_getglobal(other.Lua(), "print");
  const Function foreign = Function::FromStack(other.Lua(), -1);
  lua_pop(other.Lua(), 1);
  // Three kept texts would drift if the wording were copied here, so the message is obtained once
  // by making the read fail on the same value that text() returns.
  const std::string readText = NumberReadText("return 'x'");
  // This table is passed as an argument in several rows, and the reference keeps it usable after
  // the pop.
  lua_newtable(L());
  const host::lua::Table self = host::lua::Table::FromStack(L(), -1);
  lua_pop(L(), 1);
  // An empty text would mean that the read succeeded, and the rows expecting a wrong kind would
  // then compare against nothing.
  ASSERT_FALSE(readText.empty());
  const std::vector<CallCase> cases = {
      {"result", [](auto& t) { return CallReference<double>(t.Global("add"), 1.5, 2.0); },
       Raises::Nothing, "", false, 3.5},
      {"through CallFunction", [](auto& t) { return CallFunction<double>(t.Global("add"), 2, 3); },
       Raises::Nothing, "", false, 5},
      {"no result wanted",
       [](auto& t) {
         // The script still computes 3, but no result type is given, so the value must be dropped
         // from the stack. The 0.0 only satisfies the row's signature.
         CallReference(t.Global("add"), 1, 2);
         return 0.0;
       },
       Raises::Nothing, ""},
      {"script error", [](auto& t) { return CallReference<double>(t.Global("boom")); }, Raises::Lua,
       "chunk:1: boom", true},
      {"error object of another kind",
       [](auto& t) { return CallReference<double>(t.Global("throwTable")); }, Raises::Lua,
       "(error object is a table value)", true},
      {"result of the wrong kind", [](auto& t) { return CallReference<double>(t.Global("text")); },
       Raises::Script, readText},
      {"missing result", [](auto& t) { return CallFunction<double>(t.Global("none")); },
       Raises::Script, "number expected, got nil"},
      {"argument from another state",
       [&foreign](auto& t) { return CallReference<double>(t.Global("add"), foreign, 1); },
       Raises::Script, host::lua::text::Disposed()},
      {"text result",
       [](auto& t) { return CallReference<std::string>(t.Global("text")) == "x" ? 1.0 : 0.0; },
       Raises::Nothing, "", false, 1},
      {"script error after a table argument",
       [&self](auto& t) { return CallReference<double>(t.Global("boom"), self, 1); }, Raises::Lua,
       "chunk:1: boom", true},
      {"wrong kind after a table argument",
       [&self](auto& t) { return CallReference<double>(t.Global("text"), self); }, Raises::Script,
       readText},
      {"table argument and a void result",
       [&self](auto& t) {
         // Adding 1 to a table fails inside the script, so the error must come through even though
         // no result was asked for.
         CallReference(t.Global("add"), self, 1);
         return 0.0;
       },
       Raises::Lua, "chunk:1: attempt to perform arithmetic on local 'a' (a table value)", true},
      {"moved-from reference",
       [](auto& t) {
         // After the move, taken holds the function and f holds none. Calling f must raise the
         // same text as a reference whose state is gone.
         Function f = t.Global("add");
         const Function taken = std::move(f);
         return CallReference<double>(f, 1, 2);  // NOLINT(bugprone-use-after-move)
       },
       Raises::Script, host::lua::text::Disposed()},
      {"nil function", [](auto&) { return CallFunction<double>(Function(), 1); }, Raises::Script,
       "attempt to call a nil script function"},
      {"empty reference", [](auto&) { return CallReference<double>(Function(), 1); },
       Raises::Script, host::lua::text::Disposed()},
  };
  lua_State* L = this->L();
  // Calls made while the stack holds values of its own, as from inside a running script.
  lua_pushinteger(L, 7);
  // With 7 and "kept" lying under each call, a call that pops too much, or resets the stack to
  // zero, is caught as well as one that leaves extra values.
  lua_pushstring(L, "kept");
  const int top = lua_gettop(L);
  for (const CallCase& c : cases) {
    SCOPED_TRACE(c.name);
    Raises got = Raises::Nothing;
    std::string text;
    double result = 0;
    // A throw skips the assignment, so result stays 0 and got tells which of the two error types
    // arrived.
    try {
      result = c.call(*this);
    } catch (const host::lua::LuaError& e) {
      got = Raises::Lua;
      text = e.what();
    } catch (const host::lua::ScriptError& e) {
      got = Raises::Script;
      text = e.what();
    }
    EXPECT_EQ(got, c.raises);
    // For a call that raises nothing, text is empty, find returns npos and substr gives an empty
    // string, which equals the empty firstLine of those rows.
    EXPECT_EQ(text.substr(0, text.find('\n')), c.firstLine);
    EXPECT_EQ(text.find("\nstack traceback:") != std::string::npos, c.trace) << text;
    EXPECT_EQ(result, c.value);
    // This one is fatal because the following rows measure from the same top, and a shifted stack
    // would make them fail for the wrong reason.
    ASSERT_EQ(lua_gettop(L), top);
    EXPECT_EQ(lua_tointeger(L, top - 1), 7);
    EXPECT_STREQ(lua_tostring(L, top), "kept");
  }
}

// The reference outlives its state here: it is used once while the state is open, then must be
// refused, and is finally destroyed after Dispose.
TEST_F(CallByReference, ACallAfterTheStateClosedIsRefused) {
  m_state->Run("function add(a, b) return a + b end");
  const Function add = Global("add");
  EXPECT_EQ(CallReference<double>(add, 1, 2), 3);
  m_state->Dispose();
  // The first pass, with 0, goes through CallReference and the second through CallFunction, so
  // both entry points must refuse with the same text.
  for (int viaCallFunction = 0; viaCallFunction < 2; ++viaCallFunction) {
    try {
      viaCallFunction ? CallFunction<double>(add, 1, 2) : CallReference<double>(add, 1, 2);
      ADD_FAILURE() << "the call went through";
    } catch (const host::lua::ScriptError& e) {
      EXPECT_EQ(std::string(e.what()), host::lua::text::Disposed());
    }
  }
}

// The protected call keeps its handler for host states and for states made without the host.
TEST_F(CallByReference, ProtectedCallAddsTheTraceOnEveryKindOfState) {
  // A bare state that has had no host set-up, so the trace cannot depend on anything the host
  // stores in its own states.
  lua_State* plain = luaL_newstate();
  luaL_openlibs(plain);
  for (lua_State* L : {this->L(), plain}) {
    // luaL_loadstring uses the source as the chunk name, which is why the expected message starts
    // with [string "error('late')"].
    ASSERT_EQ(luaL_loadstring(L, "error('late')"), 0);
    // The height without the loaded chunk. A failed protected call replaces the function with one
    // message, hence below + 1 afterwards.
    const int below = lua_gettop(L) - 1;
    ASSERT_NE(host::lua::ProtectedCall(L, 0, 0), 0);
    std::string msg = lua_tostring(L, -1);
    EXPECT_EQ(msg.substr(0, msg.find('\n')), "[string \"error('late')\"]:1: late");
    EXPECT_NE(msg.find("\nstack traceback:"), std::string::npos);
    EXPECT_EQ(lua_gettop(L), below + 1);
    lua_settop(L, below);
  }
  lua_close(plain);
}

}  // namespace
}  // namespace tl
