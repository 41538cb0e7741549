// The registered tree against its golden manifest, counters, protection and restarts.
#include "bindings/registry/LuaBinder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "bindings/delegates/DelegateFactory.h"
#include "host/lua/Errors.h"
#include "host/lua/State.h"

namespace {

using host::lua::State;

// Reads the expected tree one line per entry and drops empty lines. A file that can't be opened
// gives an empty list, not an error, so the caller has to check for that.
std::vector<std::string> Golden() {
  std::ifstream in(std::string(KVL_SOURCE_DIR) + "/tests/bindings/registry/LuaBinder.tree");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

// A fresh state with everything bound. The log sink is set before Bind so that the timing line
// Bind writes lands in logs. The sink captures this, so a Bound must stay where it was built and
// not be copied or moved.
struct Bound {
  State state;
  std::vector<std::string> logs;
  Bound() {
    state.SetLogSink([this](host::lua::LogLevel, const std::string& l) { logs.push_back(l); });
    LuaBinder::Bind(state.Lua());
    DelegateFactory::Init();
  }
  // Wraps the expression in tostring, so results of any type compare as text: a true comes back as
  // "true" and a missing value as "nil". A runtime error comes back as text starting with "error:
  // ". Either way the one value left by the call is popped.
  std::string Eval(const std::string& expr) {
    lua_State* L = state.Lua();
    std::string code = "return tostring(" + expr + ")";
    EXPECT_EQ(luaL_loadstring(L, code.c_str()), 0);
    if (lua_pcall(L, 0, 1, 0) != 0) {
      std::string err = lua_tostring(L, -1);
      lua_pop(L, 1);
      return "error: " + err;
    }
    std::string v = lua_tostring(L, -1);
    lua_pop(L, 1);
    return v;
  }
};

TEST(LuaBinder, TreeMatchesTheManifest) {
  Bound b;
  std::vector<std::string> golden = Golden();
  // Separates a missing or empty manifest from a real difference, which the comparison below would
  // otherwise report as a mismatch of the whole tree.
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(b.state.Report().lines, golden);
}

TEST(LuaBinder, CountsEveryEntryOfTheOrder) {
  State s;
  s.SetLogSink([](host::lua::LogLevel, const std::string&) {});
  lua_State* L = s.Lua();
  // With a value already on the stack, the check after Bind also catches code that assumes it
  // starts from an empty stack or clears it.
  lua_pushliteral(L, "below");
  int top = lua_gettop(L);
  LuaBinder::Bind(L);
  EXPECT_EQ(lua_gettop(L), top) << "the stack is left as it was found";
  const auto& c = s.Report().counters;
  // Exact totals, to be updated together with the registration order. Opened and closed must be
  // equal, or a module was left open. Slots are counted even when nothing fills them: 124 delegate
  // slots stand against 39 registered delegates.
  EXPECT_EQ(c.modulesOpened, 62);
  EXPECT_EQ(c.modulesClosed, 62);
  EXPECT_EQ(c.classSlots, 283);
  EXPECT_EQ(c.delegateSlots, 124);
  EXPECT_EQ(c.preloadSlots, 13);
  EXPECT_EQ(c.delegatesRegistered, 39) << "every own delegate type whose classes exist";
}

TEST(LuaBinder, ARestartYieldsTheSameTreeAndAnotherTimingLine) {
  // Both states are alive together, so the second registration can't depend on the first having
  // been torn down.
  Bound first;
  Bound second;
  EXPECT_EQ(first.state.Report().lines, second.state.Report().lines);
  ASSERT_EQ(first.logs.size(), 1u);
  ASSERT_EQ(second.logs.size(), 1u);
  // Just the start of the line is compared, since the measured time differs from run to run; rfind
  // with position 0 matches at the beginning or not at all.
  EXPECT_EQ(second.logs[0].rfind("Register lua type cost time: ", 0), 0u) << second.logs[0];
}

TEST(LuaBinder, ModulesOfOneNameInDifferentTablesStayApart) {
  Bound b;
  EXPECT_EQ(b.Eval("KVL.WorldMap ~= WorldMap"), "true");
  EXPECT_EQ(b.Eval("KVL.UI ~= HostEngine.UI"), "true");
  EXPECT_EQ(b.Eval("KVL.Network ~= QuarnFramework.Network"), "true");
  EXPECT_EQ(b.Eval("getmetatable(MapCellData)"), "nil") << "a module, not a class";
  EXPECT_EQ(b.Eval("type(QuarnFramework.Resource)"), "table");
  EXPECT_EQ(b.Eval("HostEngine.Object ~= nil"), "true") << "the state's base types remain";
}

TEST(LuaBinder, RegistrationErrorSurfacesAsAnException) {
  State s;
  // Bind needs KVL to be a table to hang its modules on. A number under that name makes
  // registration fail partway, and the failure must reach C++ as a LuaError.
  s.Run("KVL = 5");
  EXPECT_THROW(LuaBinder::Bind(s.Lua()), host::lua::LuaError);
  s.Run("x = 1");  // the process and the state go on
}

TEST(LuaBinder, DelegateFactoryIsRefilledEveryTime) {
  Bound b;
  size_t n = DelegateFactory::Count();
  EXPECT_GT(n, 0u);
  // The constructor of Bound has already run Init once, so this is a second fill; the count must
  // stay at n and not grow.
  DelegateFactory::Init();
  EXPECT_EQ(DelegateFactory::Count(), n);
}

TEST(LuaBinder, DelegateConstructorsSitInTheirOwnersTables) {
  Bound b;
  EXPECT_EQ(b.Eval("type(HTTP.http_cb_t)"), "function");
  EXPECT_EQ(b.Eval("type(KVL.Proxy.LocalizationManCompProxy.GameRefreshDelegate)"), "function");
  EXPECT_EQ(b.Eval("HTTP.http_cb_t(nil)"), "HTTP.http_cb_t") << "the shared no-op";
}

// Bounded, fixed-seed: random argument lists against handlers with several forms only ever
// raise script errors and leave the stack as it was.
TEST(LuaBinder, RandomArgumentsOnlyRaise) {
  Bound b;
  lua_State* L = b.state.Lua();
  // The pool has 13 entries counting the leading nil, so the pick uses the literal 13 and not the
  // # operator, which is unreliable with nils. rnd(5) - 1 gives 0 to 4 arguments, and unpack with
  // explicit bounds passes nils on instead of cutting the list short. A trial succeeds if the call
  // returns or raises a string.
  b.state.Run(R"(
    pool = {nil, 0, 2.9, -1, 'x', '', true, {}, function() end, vec3.New(1, 2, 3),
            HTTP.http_cb_t(function() end), KVL.Network.PacketHeader.New(), typeof(RFrame)}
    targets = {
      function(...) return RStack.Instance:push(...) end,
      function(...) return KVL.Network.PacketBody.New(...) end,
      function(...) return KVL.Network.PacketHandler.New(...) end,
      function(...) return VersionInfo.New(...) end,
      function(...) return HostQuarnFramework.Runtime.SettingComponent.GetInt(...) end,
      function(...) return HostQuarnFramework.Runtime.UIComponent.CloseUIForm(...) end,
      function(...) return PublicFunction.Clone(...) end,
      function(...) return PublicFunction.GetDistance(...) end,
      function(...) return KVL.UIFormLuaLogic.GameObjectIsNull(...) end,
      function(...) return DragItem.DelegateEndDrag(...) end,
      function(...) return MonitorProxy.New():SetGameData(...) end,
      function(...) return KVL.Proxy.SceneCompProxy.New():LoadScene(...) end,
    }
    seed = 12345
    function rnd(n) seed = (seed * 1103515245 + 12345) % 2147483648 return seed % n + 1 end
    function trial()
      local f = targets[rnd(#targets)]
      local args, n = {}, rnd(5) - 1
      for i = 1, n do args[i] = pool[rnd(13)] end
      local ok, err = pcall(f, unpack(args, 1, n))
      return ok or type(err) == 'string'
    end
  )");
  int top = lua_gettop(L);
  for (int i = 0; i < 400; ++i) {
    lua_getglobal(L, "trial");
    // Errors from the targets are caught inside trial, so a failure here means the trial script
    // itself broke. The seed is fixed, so a reported trial number fails again on the next run.
    ASSERT_EQ(lua_pcall(L, 0, 1, 0), 0) << lua_tostring(L, -1);
    EXPECT_TRUE(lua_toboolean(L, -1)) << "trial " << i;
    lua_pop(L, 1);
  }
  EXPECT_EQ(lua_gettop(L), top);
}

}  // namespace
