// The UI component as window scripts drive it: groups, lookups by id and by name, the close-all
// calls and the data handed to closing windows.
#include <memory>
#include <string>
#include <vector>

#include "bindings/core/CoreScriptTypes.h"
#include "host/lua/ArgObjects.h"
#include "host/object/Engine.h"
#include "host/system/LogCapture.h"
#include "host/ui/Canvas.h"
#include "host/ui/UiTypes.h"
#include "tests/support/BoundLua.h"

namespace {

using namespace HostQuarnFramework::Runtime;

// Records what each close and refocus was handed.
class RecordingLogic : public UIFormLogic {
  HOST_CLASS(RecordingLogic, UIFormLogic, "KVLTest.RecordingLogic")

 public:
  // Records first and then passes the call on, so the window still goes through the normal closing
  // of its base class.
  void OnClose(const UserData& userData) override {
    Seen().push_back("close:" + Text(userData));
    UIFormLogic::OnClose(userData);
  }
  void OnRefocus(const UserData& userData) override {
    Seen().push_back("refocus:" + Text(userData));
  }
  // Text is taken from the data before the base call, and the frame is moved on because this class
  // has no use for it.
  void OnInit(std::shared_ptr<RFrame> rf, const UserData& userData) override {
    if (Steps()) Seen().push_back("init:" + Text(userData));
    UIFormLogic::OnInit(std::move(rf), userData);
  }
  void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override {
    if (Steps())
      Seen().push_back("depth:" + std::to_string(uiGroupDepth) + "/" +
                       std::to_string(depthInUIGroup));
  }
  // Whether the opening steps are recorded too.
  static bool& Steps() {
    // Off unless a test asks for it, so that tests about closing and refocusing need not list the
    // init and depth entries that opening a window adds.
    static bool steps = false;
    return steps;
  }
  // One list for all instances, because several windows are opened from the same template and
  // their calls are compared as one sequence.
  static std::vector<std::string>& Seen() {
    static std::vector<std::string> seen;
    return seen;
  }

 private:
  static std::string Text(const UserData& d) {
    if (d.IsNil()) return "nil";
    // AsString is reached only for the String kind. Other data, such as a boolean, is recorded as
    // "other", so a test can compare only nil and texts exactly.
    if (d.GetKind() == UserData::Kind::String) return d.AsString();
    return "other";
  }
};
HOST_CLASS_DEFINE(RecordingLogic)

class UIComponentWrapTest : public kvltest::BoundLua<> {
 protected:
  UIComponentWrapTest() {
    host::RegisterUiTypes();
    // Both values are static and would otherwise carry over from the test that ran before.
    RecordingLogic::Seen().clear();
    RecordingLogic::Steps() = false;
    m_template = host::GameObject::CreateIn("BagWnd", nullptr);
    // The logic sits on the template, which is how the windows opened from it come to report into
    // Seen.
    m_template->AddComponent<RecordingLogic>();
    UIComponent::GetHooks() = {};
    // Templates arrive at once, or later for the names starting with "Slow".
    UIComponent::GetHooks().loadTemplate =
        [this](const std::string& asset, int,
               std::function<void(host::ObjectPtr, const std::string&)> done) {
          // The callback is kept and not called, so the window counts as loading until a test runs
          // the entries of m_later. The return only leaves the lambda early.
          if (asset.rfind("Slow", 0) == 0) return m_later.push_back(std::move(done));
          // Answered before the hook returns, so a script can look the window up right after
          // OpenUIForm.
          done(m_template, "");
        };
    m_ui = host::GameObject::Create("UI")->AddComponent<UIComponent>();
    host::lua::Arg<std::shared_ptr<UIComponent>>::Push(L(), m_ui);
    lua_setglobal(L(), "ui");
  }
  ~UIComponentWrapTest() override {
    // The hooks are static and the one set above captures this, so it must not outlive the
    // fixture.
    UIComponent::GetHooks() = {};
    host::Object::DestroyImmediate(m_ui->GetGameObject());
    host::Object::DestroyImmediate(m_template);
  }
  host::LogCapture m_log{true};
  // Built before the constructor body and destroyed after the members below, so an engine exists
  // for as long as the fixture holds scene objects.
  host::Engine m_engine{std::make_shared<host::ManualClock>()};
  std::shared_ptr<host::GameObject> m_template;
  std::vector<std::function<void(host::ObjectPtr, const std::string&)>> m_later;
  std::shared_ptr<UIComponent> m_ui;
};

TEST_F(UIComponentWrapTest, GroupsAndLookupsByIdAndByName) {
  // Adding 'Top' again returns false even with another depth, and the count stays at 2. A window
  // still loading is listed by the loading calls alone: GetAllLoadedUIForms gives 2 although three
  // were opened. The name 'Bag' matches two windows, and GetUIForm returns b, the one in 'Top'.
  // The chunks build on each other through the globals a, b and s.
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
  // HasUIForm takes an id or a name, so a boolean fits neither form. AddUIGroup stops at a name
  // and a depth.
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
  // Refocusing hands its data to the one window it is given, so a single entry appears even though
  // a and b share a group.
  Run("ui:RefocusUIForm(ui:GetUIForm(a), 'again')");
  Run("ui:CloseAllUIFormsByGroupName('Default', 'group')");
  // Two close entries for the two windows of 'Default' and none for t in 'Top'. Their texts are
  // equal, so the check does not fix which of the two closes first.
  EXPECT_EQ(RecordingLogic::Seen(),
            (std::vector<std::string>{"refocus:again", "close:group", "close:group"}));
  Run("ui:CloseAllLoadingUIForms()");
  // The held-back template arrives after its request was cancelled. It must not turn into a window
  // then, while t, which was already open, is untouched.
  for (auto& done : m_later) done(m_template, "");
  Results({{"return ui:HasUIForm(s), ui:HasUIForm(t)", "false,true"}});
  Run("ui:CloseAllLoadedUIForms('all')");
  EXPECT_EQ(RecordingLogic::Seen().back(), "close:all");
  Results({{"return #ui:GetAllLoadedUIForms()", "0"}});
}

TEST_F(UIComponentWrapTest, GroupsAreObjectsScriptsHoldAndHandBack) {
  m_ui->AddUIGroup("Default", 1);
  m_ui->AddUIGroup("Top", 2);
  Results({
      {"local all = ui:GetAllUIGroups() "
       "return #all, ui:GetUIGroup('Nowhere') == nil, ui:GetUIGroup('Top') ~= nil",
       "2,true,true"},
      {"a = ui:OpenUIForm('Bag', 'Default') f = ui:GetUIForm(a) "
       "return f.UIFormAsset.name, f.UIGroup ~= nil, f.DepthInUIGroup",
       "BagWnd,true,1"},
  });
  // The first window opened gets the serial id 0, which lets C++ fetch it without reading a from
  // Lua.
  auto form = m_ui->GetUIForm(0);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->GetUIGroup(), m_ui->GetUIGroup("Default"));
  EXPECT_EQ(form->UIFormAsset, m_template);
  // A group read by a script and handed back is the component's own.
  Run("f:OnInit(f.rf, 7, 'Moved', f.UIFormAsset, ui:GetUIGroup('Top'), true, true, 'again')");
  EXPECT_EQ(form->GetUIGroup(), m_ui->GetUIGroup("Top"));
  // OnInit overwrites what the form stores about itself: opened as 0 with the name Bag, it now
  // reports 7 and Moved.
  Results({{"return f.SerialId, f.UIFormAssetName, f.PauseCoveredUIForm", "7,Moved,true"}});
  // The nil group and the nil form pass the binding and are refused by the framework's own
  // messages. UIGroup changes through OnInit, as above, but cannot be assigned directly.
  Errors({
      {"f:OnInit(f.rf, 7, 'Moved', f.UIFormAsset, nil, true, true, nil)", "UI group is invalid."},
      {"f.UIGroup = ui:GetUIGroup('Top')",
       "property 'UIGroup' of HostQuarnFramework.Runtime.UIForm is read-only"},
      {"ui:SetUIFormLocked(nil, true)", "UI form is invalid."},
  });
}

TEST_F(UIComponentWrapTest, ScriptsTakeAWindowThroughItsSteps) {
  m_ui->AddUIGroup("Default", 1);
  // Switched on before the window opens, because the init and depth calls come from inside
  // OpenUIForm.
  RecordingLogic::Steps() = true;
  Run("a = ui:OpenUIForm('Bag', 'Default', 'first') f = ui:GetUIForm(a)");
  auto form = m_ui->GetUIForm(0);
  ASSERT_NE(form, nullptr);
  // Initialisation comes before the depth. In "depth:1/1" the first number is the depth given to
  // AddUIGroup and the second is the place of the only window in the group.
  EXPECT_EQ(RecordingLogic::Seen(), (std::vector<std::string>{"init:first", "depth:1/1"}));
  RecordingLogic::Seen().clear();
  // A reused instance keeps its logic's first initialisation; a new one is told again.
  Run("f:OnInit(f.rf, a, 'Bag', f.UIFormAsset, f.UIGroup, false, false, 'reused') "
      "f:OnInit(f.rf, a, 'Bag', f.UIFormAsset, f.UIGroup, false, true, 'new') "
      "f:OnRefocus('focus') f:OnDepthChanged(3, 4) f:OnUILayerChanged(450) f:OnClose('shut')");
  // No entry carries 'reused', as that OnInit passed false for its new-instance flag. The layer
  // change adds no entry either, because RecordingLogic does not override it.
  EXPECT_EQ(RecordingLogic::Seen(),
            (std::vector<std::string>{"init:new", "refocus:focus", "depth:3/4", "close:shut"}));
  // The layer shows up as the sorting order of the Canvas on the window's own object.
  EXPECT_EQ(form->GetComponent<host::Canvas>()->sortingOrder, 450);
  Run("f:OnOpen(nil) f:OnPause()");
  // The depth 4 and the layer 450 set earlier survive OnOpen and OnPause, while the pause makes
  // the logic unavailable.
  Results({{"return f.DepthInUIGroup, f.UILayer, f.Logic.IsAvailable", "4,450,false"}});
  Run("f:OnResume() f:OnCover() f:OnReveal() f:OnUpdate(0.5, 0.5) f:OnRecycle()");
  // OnResume makes the logic available again, and it is still so after the cover, reveal, update
  // and recycle steps.
  Results({{"return f.Logic.IsAvailable", "true"}});
  // Set through the component and checked on the form, which is where both values are kept.
  Run("ui:SetUIFormLocked(f, true) ui:SetUIFormPriority(f, 9)");
  EXPECT_TRUE(form->locked);
  EXPECT_EQ(form->priority, 9);
}

}  // namespace
