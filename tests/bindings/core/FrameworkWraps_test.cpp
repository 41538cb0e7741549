// The UI form, the window logic base and the settings component as scripts reach them.
#include "bindings/core/CoreScriptTypes.h"
#include "host/lua/ArgObjects.h"
#include "tests/support/BoundLua.h"

namespace {

using namespace HostQuarnFramework::Runtime;

// Runs script chunks against UI, settings and resource components that live on one real game
// object. The fixture creates the object, fills in a form with known values and publishes it as
// the global "form"; tests add further components to the same object and publish them in the same
// way. Calls with unsuitable arguments are expected to fail with fixed texts that name the method
// or the argument count. Destroying the object in the destructor ends the components along with
// it.
class FrameworkWrapsTest : public kvltest::BoundLua<> {
 protected:
  FrameworkWrapsTest() {
    m_go = host::GameObject::Create("Window");
    m_form = m_go->AddComponent<UIForm>();
    m_form->SerialId = 7;
    m_form->UIFormAssetName = "UI/Bag";
    host::lua::Arg<std::shared_ptr<UIForm>>::Push(L(), m_form);
    lua_setglobal(L(), "form");
  }
  ~FrameworkWrapsTest() override { host::Object::DestroyImmediate(m_go); }
  std::shared_ptr<host::GameObject> m_go;
  std::shared_ptr<UIForm> m_form;
};

// A fresh form has no scope, so rf starts as nil. Once the script stores a frame in m_rf, rf
// returns the identical Lua value, which rawequal confirms without help from an equality
// metamethod.
TEST_F(FrameworkWrapsTest, FormVariablesReadTheFormAndItsScope) {
  Results({
      {"return form.SerialId, form.UIFormAssetName, form.UILayer, form.rf, form.Logic",
       "7,UI/Bag,0,nil,nil"},
      {"local f = RFrame.New() form.m_rf = f return rawequal(form.rf, f)", "true"},
      {"return form.Handle ~= nil", "true"},
  });
  Errors({{"form.SerialId = 3",
           "property 'SerialId' of HostQuarnFramework.Runtime.UIForm is read-only"}});
}

// The component is passed as nil in both calls, yet the error speaks of the arguments: the form is
// chosen before the object is looked at. Four arguments fit no GetInt form, and one fits no
// GetString form.
TEST_F(FrameworkWrapsTest, SettingGettersPickTheirFormByCount) {
  Errors({
      {"HostQuarnFramework.Runtime.SettingComponent.GetInt(nil, 'k', 1, 2)",
       "invalid arguments to method: HostQuarnFramework.Runtime.SettingComponent.GetInt"},
      {"HostQuarnFramework.Runtime.SettingComponent.GetString(nil)",
       "invalid arguments to method: HostQuarnFramework.Runtime.SettingComponent.GetString"},
  });
}

TEST_F(FrameworkWrapsTest, UiAndResourceCallsPickTheirFormByCount) {
  const char* ui = "HostQuarnFramework.Runtime.UIComponent";
  for (const char* fn : {"OpenUIForm", "CloseUIForm", "AddUIGroup", "CloseAllUIFormsByGroupName"}) {
    std::string path = std::string(ui) + "." + fn;
    // Six arguments, counting the nil in the object's place, are more than any form of these four
    // methods takes.
    EXPECT_EQ(Error(path + "(nil, 1, 2, 3, 4, 5)"), "invalid arguments to method: " + path);
  }
  // SetResourceMode reports the count instead of naming itself, unlike the methods in the loop
  // above. The single argument counted is the nil object.
  Errors({{"HostQuarnFramework.Runtime.ResourceComponent.SetResourceMode(nil)",
           "no overload for method takes '1' arguments"}});
}

TEST_F(FrameworkWrapsTest, ResourceLookupsAndLoadForms) {
  auto res = m_go->AddComponent<ResourceComponent>();
  host::lua::Arg<std::shared_ptr<ResourceComponent>>::Push(L(), res);
  lua_setglobal(L(), "res");
  Results({{"return res:HasAsset('UI/Bag')", "false"}});
  const std::string bad =
      "invalid arguments to method: HostQuarnFramework.Runtime.ResourceComponent.LoadAsset";
  // A colon call passes res as the first argument, so HasAsset() is reported as taking 1 and
  // LoadAsset('a') arrives with 2. The second row has an acceptable count but fails on the type of
  // its last argument.
  Errors({
      {"res:LoadAsset('a')", bad.c_str()},
      {"res:LoadAsset('a', 5, 'not callbacks')", bad.c_str()},
      {"res:LoadAsset('a', 1, 2, 3, 4, 5)", bad.c_str()},
      {"res:HasAsset()", "no overload for method takes '1' arguments"},
  });
}

// The mode is a plain 2 in C++ but a userdata in Lua. The value read can be assigned back
// unchanged, whereas a bare number is refused, so scripts must pass the enumeration object.
TEST_F(FrameworkWrapsTest, FullScreenModeIsAnEnumerationObject) {
  auto logic = m_go->AddComponent<UIFormLogic>();
  logic->isfullscreen = 2;
  host::lua::Arg<std::shared_ptr<UIFormLogic>>::Push(L(), logic);
  lua_setglobal(L(), "logic");
  Results({
      {"local v = logic.isfullscreen logic.isfullscreen = v return type(v), v:ToInt()",
       "userdata,2"},
  });
  EXPECT_EQ(logic->isfullscreen, 2);
  // Only the tail of the message is compared, which leaves the expected type's name open.
  EXPECT_NE(Error("logic.isfullscreen = 1").find("expected, got number"), std::string::npos);
}

}  // namespace
