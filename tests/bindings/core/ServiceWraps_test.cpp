// The version file, the content proxies and the static-clear list as scripts reach them.
#include "bindings/core/CoreScriptTypes.h"
#include "content/ProxyScript.h"
#include "host/lua/ArgObjects.h"
#include "tests/support/BoundLua.h"

namespace {

// Exercises VersionInfo, the content proxies, the static clear and RFrame from Lua. The proxies
// get their script modules through a require source, which the fixture points at this state's own
// require, so a test supplies a module by filling package.loaded before the proxy asks for it. The
// localisation tests add and remove listeners from both scripts and C++ to show that they share
// one set.
class ServiceWrapsTest : public kvltest::BoundLua<> {
 protected:
  // The proxies reach their script modules through this state's require.
  ServiceWrapsTest() {
    // A module already in package.loaded is returned by require without a file search. The stub
    // sets `refreshed`, which shows that the proxy reached it.
    Run("package.loaded['Man.LanMan'] = {RefreshUILan = function() refreshed = true end}");
    lua_getglobal(L(), "require");
    // Taken while the value is still on the stack; the pop below then removes only the stack's
    // copy.
    auto require = host::lua::Function::FromStack(L(), -1);
    lua_pop(L(), 1);
    KVL::Proxy::ProxyScript::SetRequireSource(
        [require] { return HostQuarnFramework::Runtime::LuaFunctionRef(require); });
  }
  // The source is static and holds a function of this test's state, so it is cleared here, before
  // the base class goes.
  ~ServiceWrapsTest() override { KVL::Proxy::ProxyScript::SetRequireSource({}); }
};

TEST_F(ServiceWrapsTest, VersionInfoDefaultsAndForm) {
  // The result starts with a comma because versionnow is an empty string by default; the two times
  // default to 500 and 1000, the ports to 0.
  Results({
      {"local v = VersionInfo.New() return v.versionnow, v.payshield, v.route_smart_time, "
       "v.route_gate_time, v.route_game_port, v.route_lobby_port",
       ",false,500,1000,0,0"},
      {"local v = VersionInfo.New() v.route_server = 'r' v.smartroute = true "
       "return v.route_server, v.smartroute",
       "r,true"},
      {"local f = VersionInfo.form() return type(f), #f > 0", "userdata,true"},
  });
  Errors({{"VersionInfo.New(1)", "invalid arguments to ctor method: VersionInfo.New"}});
}

TEST_F(ServiceWrapsTest, ProxiesAreSingletonsWithSeparateNew) {
  for (const char* p : {"SceneCompProxy", "ResManCompProxy", "PreManCompProxy", "SoundManCompProxy",
                        "LocalizationManCompProxy"}) {
    std::string cls = std::string("KVL.Proxy.") + p;
    // Instance compares equal on each read, while New makes an object apart from it.
    EXPECT_EQ(Eval("local P = " + cls +
                   " return P.Instance == P.Instance, rawequal(P.New(), "
                   "P.Instance)"),
              "true,false")
        << p;
    EXPECT_EQ(Error(cls + ".New(1)"), "invalid arguments to ctor method: " + cls + ".New");
  }
  // UnloadScene() lacks its arguments altogether, yet it is reported as invalid arguments and not
  // as a missing overload.
  Errors({
      {"KVL.Proxy.ResManCompProxy.Instance:LoadAsset('a', 1, 2, 3)",
       "invalid arguments to method: KVL.Proxy.ResManCompProxy.LoadAsset"},
      {"KVL.Proxy.SceneCompProxy.Instance:LoadScene('a', 1, 2)",
       "invalid arguments to method: KVL.Proxy.SceneCompProxy.LoadScene"},
      {"KVL.Proxy.SceneCompProxy.Instance:UnloadScene()",
       "invalid arguments to method: KVL.Proxy.SceneCompProxy.UnloadScene"},
  });
  Results(
      {{"KVL.Proxy.IStaticClear.ClearData() "
        "KVL.Proxy.SoundManCompProxy.New():Clear() return 1",
        "1"}});
}

TEST_F(ServiceWrapsTest, LocalizeDelegatesAddRunAndRemove) {
  // The delegates are played twice but f is removed in between, so n stops at 1. In the second
  // case the delegate is made from a function and a table, and the table arrives as self.
  Results({
      {"local p = KVL.Proxy.LocalizationManCompProxy.New() n = 0 "
       "local f = function() n = n + 1 end "
       "p:AddLocalizeDelegate(f) p:PlayLocalizeDelegate() "
       "p:RemoveLocalizeDelegate(f) p:PlayLocalizeDelegate() return n, refreshed",
       "1,true"},
      {"local p = KVL.Proxy.LocalizationManCompProxy.New() local t = {} "
       "p:AddLocalizeDelegate(KVL.Proxy.LocalizationManCompProxy.GameRefreshDelegate("
       "function(self) seen = self == t end, t)) p:PlayLocalizeDelegate() return seen",
       "true"},
      {"local p = KVL.Proxy.LocalizationManCompProxy.New() p:SetLanguageDic({hi = 'hello'}) "
       "return p:GetLanguageKeyToValue('hi')",
       "hello"},
  });
  Errors({{"KVL.Proxy.LocalizationManCompProxy.New().GetCurrentLanguage = 1",
           "property 'GetCurrentLanguage' of KVL.Proxy.LocalizationManCompProxy is read-only"}});
}

TEST_F(ServiceWrapsTest, LocalizeEventIsOneSetForScriptsAndTheHost) {
  auto p = std::make_shared<KVL::Proxy::LocalizationManCompProxy>();
  host::lua::Arg<std::shared_ptr<KVL::Proxy::LocalizationManCompProxy>>::Push(L(), p);
  lua_setglobal(L(), "lan");
  int host = 0;
  // A C++ listener is removed by this token, where a script passes the function itself.
  int token = p->AddLocalizeDelegate([&host] { ++host; });
  // The first play adds 1 from f and 10 from g. The second block removes each by the other route,
  // so playing again leaves n at 11.
  Results({
      {"n = 0 f = function() n = n + 1 end g = function() n = n + 10 end "
       "lan.OnLocalize = lan.OnLocalize + f lan:AddLocalizeDelegate(g) lan:PlayLocalizeDelegate() "
       "return n",
       "11"},
      // What the event removes, the remove call added, and the other way round.
      {"lan.OnLocalize = lan.OnLocalize - g lan:RemoveLocalizeDelegate(f) "
       "lan:PlayLocalizeDelegate() return n",
       "11"},
  });
  // The host's listener ran in both plays: removing the script functions left it in the set.
  EXPECT_EQ(host, 2);
  EXPECT_FALSE(p->OnLocalize.Empty());
  p->RemoveLocalizeDelegate(token);
  EXPECT_TRUE(p->OnLocalize.Empty());
  // rfind with position 0 tests for a prefix. Assigning a bare function is refused; the event
  // takes only the result of adding to it or subtracting from it.
  EXPECT_EQ(Error("lan.OnLocalize = f").rfind("The event '", 0), 0u);
}

TEST_F(ServiceWrapsTest, CachedScriptFunctionsAreFetchedOnceAndKept) {
  // The empty SoundMan table, and the failure function left out of PreMan, make a missing script
  // function read as nil instead of an error.
  Run("package.loaded['Man.PreMan'] = {LoadPreSuccess = function(x) return 'pre' .. x end} "
      "package.loaded['Man.SoundMan'] = {}");
  // rawequal shows that a second read gives the same function object, not a new wrapper.
  Results({
      {"local p = KVL.Proxy.PreManCompProxy.New() local f = p.Premancompsuccess "
       "return f('!'), rawequal(f, p.Premancompsuccess), p.Premancompfailure",
       "pre!,true,nil"},
      {"local s = KVL.Proxy.SoundManCompProxy.New() return s.Soundcompsuccess, "
       "s.Soundcompfailure",
       "nil,nil"},
      {"local l = KVL.Proxy.LocalizationManCompProxy.New() l.Luamanrefreshcallback() "
       "return refreshed, type(l.Luamanrefreshcallback), l.Lanmanlua",
       "true,function,nil"},
  });
  Errors({{"KVL.Proxy.PreManCompProxy.New().Premancompsuccess = 1",
           "property 'Premancompsuccess' of KVL.Proxy.PreManCompProxy is read-only"}});
}

TEST_F(ServiceWrapsTest, LoadCallbacksReadTheirStatusAsAnEnumerationObject) {
  const std::string bad = "expected, got number";
  // The 2 stands where the load status belongs; a plain number is refused there, so scripts must
  // pass an enumeration object.
  for (const char* code :
       {"KVL.Proxy.ResManCompProxy.New():LoadAssetFailureCallback('a', 2, 'e', nil)",
        "KVL.Proxy.PreManCompProxy.New():LoadAssetFailureCallback('a', 2, 'e', nil)"})
    EXPECT_NE(Error(code).find(bad), std::string::npos) << code;
  // A colon call counts the proxy as argument 1, so two written arguments are reported as three
  // and the first one written is #2.
  Errors({
      {"KVL.Proxy.ResManCompProxy.New():LoadAssetSuccessCallback('a', 1)",
       "no overload for method takes '3' arguments"},
      {"KVL.Proxy.PreManCompProxy.New():LoadAssetSuccessCallbackX('not an object', 'a', 1)",
       "bad argument #2 to 'KVL.Proxy.PreManCompProxy.LoadAssetSuccessCallbackX' "
       "(HostEngine.Object expected, got string)"},
  });
}

TEST_F(ServiceWrapsTest, LoadScopesCarryAName) {
  // The name starts as an empty string, not nil, so scripts can compare or join it before it is
  // set.
  Results(
      {{"local f = RFrame.New() local before = f.name f.name = 'bag' return before == '', f.name",
        "true,bag"}});
}

}  // namespace
