// The UI component as window scripts drive it: groups, lookups by id and by name, the close-all
// calls and the data handed to closing windows.
#include <memory>
#include <string>
#include <vector>

#include "bindings/core/CoreScriptTypes.h"
#include "host/lua/ArgObjects.h"
#include "host/object/Engine.h"
#include "host/system/LogCapture.h"
#include "host/ui/UiTypes.h"
#include "tests/support/BoundLua.h"

namespace {

using namespace HostQuarnFramework::Runtime;

// Records what each close and refocus was handed.
class RecordingLogic : public UIFormLogic {
  HOST_CLASS(RecordingLogic, UIFormLogic, "KVLTest.RecordingLogic")

 public:
  void OnClose(const UserData& userData) override {
    Seen().push_back("close:" + Text(userData));
    UIFormLogic::OnClose(userData);
  }
  void OnRefocus(const UserData& userData) override {
    Seen().push_back("refocus:" + Text(userData));
  }
  static std::vector<std::string>& Seen() {
    static std::vector<std::string> seen;
    return seen;
  }

 private:
  static std::string Text(const UserData& d) {
    if (d.IsNil()) return "nil";
    if (d.GetKind() == UserData::Kind::String) return d.AsString();
    return "other";
  }
};
HOST_CLASS_DEFINE(RecordingLogic)

class UIComponentWrapTest : public kvltest::BoundLua<> {
 protected:
  UIComponentWrapTest() {
    host::RegisterUiTypes();
    RecordingLogic::Seen().clear();
    m_template = host::GameObject::CreateIn("BagWnd", nullptr);
    m_template->AddComponent<RecordingLogic>();
    UIComponent::GetHooks() = {};
    // Templates arrive at once, or later for the names starting with "Slow".
    UIComponent::GetHooks().loadTemplate =
        [this](const std::string& asset, int,
               std::function<void(host::ObjectPtr, const std::string&)> done) {
          if (asset.rfind("Slow", 0) == 0) return m_later.push_back(std::move(done));
          done(m_template, "");
        };
    m_ui = host::GameObject::Create("UI")->AddComponent<UIComponent>();
    host::lua::Arg<std::shared_ptr<UIComponent>>::Push(L(), m_ui);
    lua_setglobal(L(), "ui");
  }
  ~UIComponentWrapTest() override {
    UIComponent::GetHooks() = {};
    host::Object::DestroyImmediate(m_ui->GetGameObject());
    host::Object::DestroyImmediate(m_template);
  }
  host::LogCapture m_log{true};
  host::Engine m_engine{std::make_shared<host::ManualClock>()};
  std::shared_ptr<host::GameObject> m_template;
  std::vector<std::function<void(host::ObjectPtr, const std::string&)>> m_later;
  std::shared_ptr<UIComponent> m_ui;
};

TEST_F(UIComponentWrapTest, GroupsAndLookupsByIdAndByName) {
  Results({
      {"return ui:AddUIGroup('Default'), ui:AddUIGroup('Top', 2), ui:AddUIGroup('Top', 3), "
       "ui.UIGroupCount",
       "true,true,false,2"},
      {"a = ui:OpenUIForm('Bag', 'Default') b = ui:OpenUIForm('Bag', 'Top', true) "
       "s = ui:OpenUIForm('SlowMail', 'Default') "
       "return ui:HasUIForm(a), ui:HasUIForm('Bag'), ui:HasUIForm('Mail'), ui:HasUIForm(99)",
       "true,true,false,false"},
      {"return ui:GetUIForm('Bag').SerialId == b, ui:GetUIForm(a).SerialId == a, "
       "#ui:GetUIForms('Bag'), #ui:GetAllLoadedUIForms()",
       "true,true,2,2"},
      {"local ids = ui:GetAllLoadingUIFormSerialIds() "
       "return #ids, ids[1] == s, ui:IsLoadingUIForm(s), ui:IsLoadingUIForm('SlowMail'), "
       "ui:IsLoadingUIForm('Bag')",
       "1,true,true,true,false"},
      {"local f = ui:GetUIForm(a) local ok = ui:IsValidUIForm(f) ui:CloseUIForm(f) "
       "return ok, ui:IsValidUIForm(f), ui:HasUIForm(a)",
       "true,false,false"},
      {"ui.InstanceCapacity = 4 return ui.InstanceCapacity, ui.InstanceRoot ~= nil", "4,true"},
  });
  Errors({
      {"ui:HasUIForm(true)",
       "invalid arguments to method: HostQuarnFramework.Runtime.UIComponent.HasUIForm"},
      {"ui:AddUIGroup('x', 1, 2)",
       "invalid arguments to method: HostQuarnFramework.Runtime.UIComponent.AddUIGroup"},
      {"ui.UIGroupCount = 1",
       "property 'UIGroupCount' of HostQuarnFramework.Runtime.UIComponent is read-only"},
  });
}

TEST_F(UIComponentWrapTest, ClosingWindowsHandsThemTheUserData) {
  m_ui->AddUIGroup("Default", 1);
  m_ui->AddUIGroup("Top", 2);
  Run("a = ui:OpenUIForm('Bag', 'Default') b = ui:OpenUIForm('Bag', 'Default') "
      "t = ui:OpenUIForm('Bag', 'Top') s = ui:OpenUIForm('SlowMail', 'Top')");
  Run("ui:RefocusUIForm(ui:GetUIForm(a), 'again')");
  Run("ui:CloseAllUIFormsByGroupName('Default', 'group')");
  EXPECT_EQ(RecordingLogic::Seen(),
            (std::vector<std::string>{"refocus:again", "close:group", "close:group"}));
  Run("ui:CloseAllLoadingUIForms()");
  for (auto& done : m_later) done(m_template, "");
  Results({{"return ui:HasUIForm(s), ui:HasUIForm(t)", "false,true"}});
  Run("ui:CloseAllLoadedUIForms('all')");
  EXPECT_EQ(RecordingLogic::Seen().back(), "close:all");
  Results({{"return #ui:GetAllLoadedUIForms()", "0"}});
}

}  // namespace
