// The script host component and the window logic as scripts reach them, in the host's own
// script state.
#include "bindings/core/CoreScriptTypes.h"
#include "bindings/registry/BindingSetup.h"
#include "host/lua/ArgObjects.h"
#include "host/system/LogCapture.h"
#include "platform/Account.h"
#include "tests/support/BoundLua.h"

namespace {

using HostQuarnFramework::Runtime::LuaComponent;

// A script host with a live state of its own, reachable there as the global `host`.
class ScriptHostWrapsTest : public ::testing::Test {
 protected:
  ScriptHostWrapsTest() {
    // Has to come before InitLua, so that the state made there gets the bindings.
    HostQuarnFramework::Runtime::UseBindingRegistry();
    m_go = host::GameObject::Create("Lua");
    m_lua = m_go->AddComponent<LuaComponent>();
    m_lua->InitLua();
    Expose();
  }
  ~ScriptHostWrapsTest() override {
    // The state is closed while its component still exists. DisposeRetired runs last and clears
    // states set aside earlier, such as one replaced by a script's own InitLua call.
    m_lua->Close();
    host::Object::DestroyImmediate(m_go);
    LuaComponent::DisposeRetired();
  }
  // Globals belong to one state, so this must be called again whenever InitLua has made a new one.
  void Expose() {
    lua_State* L = m_lua->GetStata();
    host::lua::Arg<std::shared_ptr<LuaComponent>>::Push(L, m_lua);
    lua_setglobal(L, "host");
  }
  // Evaluates an expression in the component's current state and returns its text, or "error: "
  // and the message if it raises. tostring uses its first argument only, so an expression with
  // several results shows the first: a failed pcall gives "false", and select(2, ...) is needed to
  // see the message.
  std::string Global(const char* code) {
    lua_State* L = m_lua->GetStata();
    std::string chunk = std::string("return tostring(") + code + ")";
    luaL_loadstring(L, chunk.c_str());
    if (lua_pcall(L, 0, 1, 0) != 0) {
      std::string e = lua_tostring(L, -1);
      lua_pop(L, 1);
      return "error: " + e;
    }
    // Copied before the pop, because Lua's pointer is good only while the value is on the stack.
    std::string s = lua_tostring(L, -1);
    lua_pop(L, 1);
    return s;
  }
  std::shared_ptr<host::GameObject> m_go;
  std::shared_ptr<LuaComponent> m_lua;
};

TEST_F(ScriptHostWrapsTest, CallMethodPassesNoArrayOrEveryValueAfterTheNames) {
  // select('#', ...) counts nils as well, which the length of a table would not do reliably. The
  // CallFunction at the end overwrites `got`, so the first count is saved in `none`.
  ASSERT_TRUE(m_lua->DoString(R"(
    M = {f = function(...) got = {n = select('#', ...), ...} end}
    host:CallMethod('M', 'f')
    none = got.n
    host:CallMethod('M', 'f', 1, nil, 'x')
    host:CallFunction('M.f', true)
  )"));
  EXPECT_EQ(Global("none"), "0");
  EXPECT_EQ(Global("got.n .. ',' .. tostring(got[1])"), "1,true");
  // Repeated by itself so that `got` survives: the nil in the middle must keep its place, giving
  // three values with 'x' third.
  ASSERT_TRUE(m_lua->DoString("host:CallMethod('M', 'f', 1, nil, 'x')"));
  EXPECT_EQ(Global("got.n .. ',' .. got[1] .. ',' .. tostring(got[2]) .. ',' .. got[3]"),
            "3,1,nil,x");
}

TEST_F(ScriptHostWrapsTest, VariablesAndCounts) {
  ASSERT_TRUE(m_lua->DoString("host.useLuaAB = true"));
  EXPECT_TRUE(m_lua->useLuaAB);
  // Without the two names CallMethod raises an error. In the next check the object counts as an
  // argument, so one extra value makes two.
  EXPECT_EQ(Global("pcall(host.CallMethod, host)"), "false");
  EXPECT_EQ(Global("select(2, pcall(host.LuaGC, host, 1))"),
            "no overload for method takes '2' arguments");
}

TEST_F(ScriptHostWrapsTest, TheStateIsAnObjectScriptsCanOnlyHold) {
  EXPECT_EQ(Global("type(host:GetStata())"), "userdata");
  EXPECT_EQ(Global("host:GetStata() == host:GetStata()"), "true");
  EXPECT_EQ(Global("select(2, pcall(host.GetStata))"),
            "no overload for method takes '0' arguments");
}

TEST_F(ScriptHostWrapsTest, ScriptCallingInitLuaKeepsRunningAndGetsANewState) {
  lua_State* before = m_lua->GetStata();
  // The running chunk belongs to the state being replaced, which must last until the chunk ends;
  // `after = 1` still runs and DoString reports success.
  ASSERT_TRUE(m_lua->DoString("host:InitLua() after = 1"));
  EXPECT_NE(m_lua->GetStata(), before) << "the call made the new state";
  // Allowed only now that the chunk has returned. The new state has no `host` global until Expose
  // sets it.
  LuaComponent::DisposeRetired();
  Expose();
  EXPECT_EQ(Global("type(KVL.GameMain)"), "table") << "the new state is bound";
}

// Puts a window logic component and its game object into a plain bound state as `wnd` and `go`,
// without the script host component used above.
class UIFormLuaLogicWrapTest : public kvltest::BoundLua<> {
 protected:
  UIFormLuaLogicWrapTest() {
    m_go = host::GameObject::Create("Wnd");
    m_logic = m_go->AddComponent<KVL::UIFormLuaLogic>();
    host::lua::Arg<std::shared_ptr<KVL::UIFormLuaLogic>>::Push(L(), m_logic);
    lua_setglobal(L(), "wnd");
    host::lua::Arg<std::shared_ptr<host::GameObject>>::Push(L(), m_go);
    lua_setglobal(L(), "go");
  }
  ~UIFormLuaLogicWrapTest() override { host::Object::DestroyImmediate(m_go); }
  std::shared_ptr<host::GameObject> m_go;
  std::shared_ptr<KVL::UIFormLuaLogic> m_logic;
};

TEST_F(UIFormLuaLogicWrapTest, WindowLogicFunctions) {
  // AddClick takes a function alone or an object and a function. GameObjectIsNull accepts nil as a
  // real question and answers true, yet a number is refused further down.
  Results({
      {"return wnd:Replace('a-b', '-', '+'), wnd:GetDistance(vec3.New(0, 0, 0), "
       "vec3.New(3, 4, 0)), tostring(wnd:Color(1, 0, 0, 1))",
       "a+b,5,(1, 0, 0, 1)"},
      {"return KVL.UIFormLuaLogic.GameObjectIsNull(go), KVL.UIFormLuaLogic.GameObjectIsNull(nil)",
       "false,true"},
      {"wnd:AddClick(function() end) wnd:AddClick(go, function() end) wnd:ClearClick() return 1",
       "1"},
  });
  // Gives the window a child, so that removing the children has something to remove.
  auto child = host::GameObject::Create("Child");
  child->GetTransform()->SetParent(m_go->GetTransform(), false);
  // DOMove hands its tween back to the script, while SetTweenerDORotate returns nothing.
  Results({
      {"local c = wnd:Clone(go) local same = rawequal(c, go) "
       "wnd:DestoryTargeAllChildren(go) wnd:DestroyImmediate(c) "
       "return c ~= nil, same",
       "true,false"},
      {"return wnd:DOMove(go, vec3.New(1, 2, 3), 0.5) ~= nil, "
       "wnd:SetTweenerDORotate(go, 90, 0.5) == nil",
       "true,true"},
      {"wnd:UnloadUnusedAssets() return 1", "1"},
  });
  EXPECT_EQ(m_go->GetTransform()->ChildCount(), 0) << "children go at once";
  // The 90 that SetTweenerDORotate accepts is refused by DORotate, which wants an object there.
  EXPECT_NE(Error("wnd:DORotate(go, 90, 0.5)").find("expected, got number"), std::string::npos);
  Errors({
      {"wnd:UnloadUnusedAssets(1)", "no overload for method takes '2' arguments"},
      {"wnd:AddClick(go, function() end, 1)",
       "invalid arguments to method: KVL.UIFormLuaLogic.AddClick"},
      {"KVL.UIFormLuaLogic.GameObjectIsNull(5)",
       "invalid arguments to method: KVL.UIFormLuaLogic.GameObjectIsNull"},
  });
}

class GameMainWrapTest : public kvltest::BoundLua<> {};

TEST_F(GameMainWrapTest, ClassWideReferencesBeforeStart) {
  // No GameMain has been created, so the class-wide references read as nil instead of raising an
  // error.
  Results({
      {"return KVL.GameMain.Instance, KVL.GameMain.UI, KVL.GameMain.LoadLuaSuccess", "nil,nil,nil"},
      {"KVL.GameMain.BRAND = 'b' return KVL.GameMain.BRAND", "b"},
      {"return KVL.GameMain.WebRequestProxy, KVL.GameMain.Entity", "nil,nil"},
  });
  // The script's BRAND is stored in this static, which would otherwise keep 'b' for later tests.
  KVL::Platform::Account::BRAND.clear();
  // With a dot call, nil takes the object's place. CrashReportLog's other arguments fit, so the
  // nil object is reported; HTTPPOST's numbers fail the type check first.
  Errors({
      {"KVL.GameMain.Event = 1", "property 'Event' of KVL.GameMain is read-only"},
      {"KVL.GameMain.CrashReportLog(nil, 'a', 'b', 1)",
       "attempt to call KVL.GameMain.CrashReportLog on a nil object"},
      {"KVL.GameMain.HTTPPOST(nil, 1, 2, 3, 4, 5, 6, 7)",
       "invalid arguments to method: KVL.GameMain.HTTPPOST"},
  });
}

TEST_F(GameMainWrapTest, ShowTreeLogsEachEntry) {
  host::LogCapture log{true};
  // The table mixes a string, a number and a boolean, and each is logged as text after "table =".
  Results({{"KVL.GameMain.ShowTree({'7', 8, true}) return 1", "1"}});
  EXPECT_NE(Error("KVL.GameMain.ShowTree(5)").find("expected, got number"), std::string::npos);
  for (const char* line : {"table =7", "table =8", "table =true"})
    EXPECT_TRUE(log.Contains(host::LogType::Log, line)) << line;
  Errors({
      {"KVL.GameMain.ShowTree()", "no overload for method takes '0' arguments"},
  });
}

}  // namespace
