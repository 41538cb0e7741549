// The loader holder, the loaders and the load scopes as scripts reach them.
#include "tests/support/BoundLua.h"

namespace {

class LoaderClassWrapsTest : public kvltest::BoundLua<> {};

TEST_F(LoaderClassWrapsTest, HolderAndScopes) {
  Results({
      {"return RL.Instance", "nil"},
      {"return rawequal(RL.New(), RL.New())", "false"},
      {"local f = RStack.Instance:push() local g = RStack.Instance:push('named') "
       "RStack.Instance:pop() RStack.Instance:pop() return f ~= nil, g ~= nil, rawequal(f, g)",
       "true,true,false"},
      {"local f = RFrame.New() RStack.Instance:open(f) RStack.Instance:close() f:dispose() "
       "return 1",
       "1"},
      {"local s = RStack.Instance s:stop() return rawequal(s, RStack.Instance)", "false"},
  });
  Errors({
      {"RL.start(1)", "bad argument #1 to 'RL.start' (RL.Mode expected, got number)"},
      {"RL.New(1)", "invalid arguments to ctor method: RL.New"},
      {"RStack.Instance:push('a', 'b')", "invalid arguments to method: RStack.push"},
      {"RFrame.New(1)", "invalid arguments to ctor method: RFrame.New"},
  });
}

TEST_F(LoaderClassWrapsTest, LoadersChooseTheirForms) {
  Results({
      {"local m = RM.New() m:set_active_scene('x') return type(m.set_active_scene)", "function"},
  });
  // The development loader has no asset source here: both forms reach it and say so.
  Errors({
      {"RM.New():load_asset('a')", "RM: load_asset has no asset source for 'a'"},
      {"RM.New():load_asset('a', typeof(RFrame))", "RM: load_asset has no asset source for 'a'"},
      {"RM.New():load_asset('a', nil, 1)", "invalid arguments to method: RM.load_asset"},
      {"RM.New():unload_asset(true)", "invalid arguments to method: RM.unload_asset"},
      {"RM.New():load_scene('a', 1)",
       "bad argument #3 to 'RM.load_scene' (HostEngine.SceneManagement.LoadSceneMode expected, "
       "got number)"},
      {"ABM.New(1)", "invalid arguments to ctor method: ABM.New"},
      {"ABM.New():load_asset('a', nil, 1)", "invalid arguments to method: ABM.load_asset"},
      {"ABM.New().progress_total = 1", "property 'progress_total' of ABM is read-only"},
  });
  EXPECT_EQ(Eval("local a = ABM.New() return a.progress_total, a.progress_current"), "0,0");
}

}  // namespace
