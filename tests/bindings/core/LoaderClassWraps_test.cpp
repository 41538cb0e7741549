// The loader holder, the loaders and the load scopes as scripts reach them.
#include "bindings/core/CoreScriptTypes.h"
#include "content/RM.h"
#include "host/content/Assets.h"
#include "host/lua/ArgObjects.h"
#include "host/object/GameObject.h"
#include "tests/support/BoundLua.h"

namespace {

// Drives the loader holder, two concrete loaders and the stack of load scopes from Lua. Results
// are compared as text, and rawequal is used wherever it matters whether two values are the same
// object. The loaders have no assets to serve here, so a load call that picks a valid form still
// ends in the loader's own error, which differs from the text for a wrong form. Unloading is
// checked from C++ on objects the test creates and shares with the script.
class LoaderClassWrapsTest : public kvltest::BoundLua<> {};

// No loader has been started, so RL.Instance is nil. Each push is matched by a pop, which keeps
// the shared stack level for the rows that follow. After stop() the old stack object is no longer
// the instance, so scripts should fetch RStack.Instance again instead of keeping it.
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
  // RL.start wants an RL.Mode object, and a plain number is not converted to one.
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
  // A new ABM reports zero progress before any work has been started.
  EXPECT_EQ(Eval("local a = ABM.New() return a.progress_total, a.progress_current"), "0,0");
}

// The development loader gives back single assets by object or by request; instances stay.
TEST_F(LoaderClassWrapsTest, TheDevelopmentLoaderUnloadsSingleAssets) {
  auto byObject = std::make_shared<host::TextAsset>("a", "first");
  auto inRequest = std::make_shared<host::TextAsset>("b", "second");
  auto hero = host::GameObject::Create("Hero");
  // The text asset and the game object are pushed under the same base type, so their different
  // outcomes below depend on what the objects really are.
  host::lua::Arg<host::ObjectPtr>::Push(L(), byObject);
  lua_setglobal(L(), "textA");
  // The request merely wraps the asset; unloading the request must unload the asset inside it.
  host::lua::Arg<IRL::ARPtr>::Push(L(), std::make_shared<RM::AssetRef>(inRequest));
  lua_setglobal(L(), "requestB");
  host::lua::Arg<host::ObjectPtr>::Push(L(), hero);
  lua_setglobal(L(), "hero");
  // Five calls cover the accepted kinds of argument. Nil and a name are accepted without an error,
  // and the game object survives because it is an instance and not a loaded asset.
  Run("local m = RM.New() m:unload_asset(textA) m:unload_asset(requestB) m:unload_asset(hero) "
      "m:unload_asset(nil) m:unload_asset('by name does nothing')");
  EXPECT_TRUE(byObject->IsUnloaded());
  // Unloading empties the text even though this test still holds a reference to the asset.
  EXPECT_EQ("", byObject->GetText());
  EXPECT_TRUE(inRequest->IsUnloaded());
  EXPECT_FALSE(host::Object::IsNull(hero));
}

}  // namespace
