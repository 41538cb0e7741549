// The report list window's filter field as content builds it: a script hands the window the
// engine's input field, and each change of its text reaches the window's script module.
#include <memory>
#include <string>

#include "battle/UIReportListWnd.h"
#include "host/lua/ArgObjects.h"
#include "host/object/Instantiate.h"
#include "host/scene/SceneBuilder.h"
#include "host/ui/InputField.h"
#include "tests/support/BoundLua.h"
#include "ui/Widget_fixture.h"

namespace {

constexpr const char* kWindow = R"({
  "name": "ReportList",
  "rectTransform": {"sizeDelta": [400, 300]},
  "components": [{"type": "UIReportListWnd", "fields": {"maxnum": 3, "ModuleName": "ReportModule"}}],
  "children": [
    {"name": "Search", "rectTransform": {"sizeDelta": [200, 40]},
     "components": [{"type": "HostEngine.UI.Image"}, {"type": "HostEngine.UI.InputField"}]}
  ]
})";

class ReportListInputFieldTest : public kvltest::BoundLua<widgettest::WidgetTest> {
 protected:
  void SetUp() override {
    BoundLua::SetUp();
    std::string error;
    auto desc = host::SceneDescription::ParseTemplate(kWindow, "reportlist", error);
    ASSERT_TRUE(desc) << error;
    auto tmpl = host::SceneBuilder::BuildTemplate(*desc, "reportlist", error);
    ASSERT_TRUE(tmpl) << error;
    window = host::Instantiate(tmpl);
    window->GetTransform()->SetParent(canvasObject->GetTransform(), false);
    wnd = window->GetComponent<UIReportListWnd>();
    ASSERT_TRUE(wnd);
    host::lua::Arg<std::shared_ptr<UIReportListWnd>>::Push(L(), wnd);
    lua_setglobal(L(), "wnd");
    // The window's calls land in this state's globals, as the script host would route them.
    saved = UIReportListWnd::CallScript();
    UIReportListWnd::CallScript() = [this](const std::string& module, const std::string& func,
                                           std::optional<int32_t> arg) {
      Run(module + "." + func + "(" + (arg ? std::to_string(*arg) : std::string()) + ")");
    };
    Run(R"(
      typed = {}
      UILeagueListWnd = { UpdateInputField = function(...)
        typed[#typed + 1] = select("#", ...) .. ":" .. field.text
      end }
    )");
  }
  void TearDown() override {
    UIReportListWnd::CallScript() = saved;
    BoundLua::TearDown();
  }

  std::shared_ptr<host::GameObject> window;
  std::shared_ptr<UIReportListWnd> wnd;
  UIReportListWnd::ScriptCaller saved;
};

TEST_F(ReportListInputFieldTest, TypingIntoTheFieldTheScriptHandedOverReachesTheScript) {
  Run(R"(
    field = wnd.transform:Find("Search"):GetComponent(typeof(HostEngine.UI.InputField))
    wnd:InitInputFieldData(field)
    field.text = "ab"
    field.text = "ab"
    field.text = "abc"
  )");
  // Once per change, with no arguments; setting the same text again is no change.
  EXPECT_EQ(Eval("return table.concat(typed, ',')"), "0:ab,0:abc");
  // Keys typed into the focused field take the engine's path to the same listener.
  auto field =
      window->GetTransform()->Find("Search")->GetGameObject()->GetComponent<host::InputField>();
  field->SetText("");
  EXPECT_EQ(Eval("return #typed"), "3");
}

TEST_F(ReportListInputFieldTest, ANilOrForeignFieldIsTheScriptsErrorAndSubscribesNothing) {
  Run("field = wnd.transform:Find('Search'):GetComponent(typeof(HostEngine.UI.InputField))");
  Errors({
      {"wnd:InitInputFieldData(nil)", "UIReportListWnd.InitInputFieldData: field is nil"},
      {"wnd:InitInputFieldData(wnd)",
       "bad argument #2 to 'UIReportListWnd.InitInputFieldData' (HostEngine.UI.InputField "
       "expected, "
       "got UIReportListWnd)"},
      {"wnd:InitInputFieldData()", "no overload for method takes '1' arguments"},
  });
  Run("field.text = 'x'");
  EXPECT_EQ(Eval("return #typed"), "0");
}

}  // namespace
