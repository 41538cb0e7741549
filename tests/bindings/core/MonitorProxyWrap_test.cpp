// The analytics bridge as scripts reach it.
#include "tests/support/BoundLua.h"

namespace {

// Exercises the analytics bridge purely from Lua, comparing results and error texts. The shared
// instance is only compared, never written to, so account values set on fresh objects do not leak
// between rows.
class MonitorProxyWrapTest : public kvltest::BoundLua<> {};

// The account is nil until set, and setGameAccount stores the JSON text as given, without taking
// it apart.
TEST_F(MonitorProxyWrapTest, NewIsASeparateObjectAndTheInstanceIsShared) {
  Results({
      {"return MonitorProxy.Instance == MonitorProxy.Instance", "true"},
      {"return rawequal(MonitorProxy.New(), MonitorProxy.Instance)", "false"},
      {"local m = MonitorProxy.New() m:setGameAccount('{\"a\":1}') return m.account", "{\"a\":1}"},
      {"local m = MonitorProxy.New() m.account = 'x' return m.account", "x"},
      {"return MonitorProxy.New().account", "nil"},
  });
}

// A number passes where a string is expected, as Lua converts it, so that row expects no error. A
// table does not convert. It is argument #2 because the object is #1.
TEST_F(MonitorProxyWrapTest, WrongUseNamesTheMember) {
  Errors({
      {"MonitorProxy.New(1)", "invalid arguments to ctor method: MonitorProxy.New"},
      {"MonitorProxy.New().setGameAccount('x')", "no overload for method takes '1' arguments"},
      {"MonitorProxy.New():SetGameData(5)", "(no error)"},
      {"MonitorProxy.New():SetGameData({})",
       "bad argument #2 to 'MonitorProxy.SetGameData' (string expected, got table)"},
  });
}

}  // namespace
