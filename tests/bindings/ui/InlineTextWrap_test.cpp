// The inline text as window scripts meet it: built from a window template with a link component
// beside it, its markup set from the script, a pointer click on a link reaching the script
// module the link component names.
#include <memory>
#include <string>

#include "bindings/registry/BindingSetup.h"
#include "content/InlineText.h"
#include "host/lua/ArgObjects.h"
#include "host/object/Instantiate.h"
#include "host/render/FontModel.h"
#include "host/scene/SceneBuilder.h"
#include "platform/ClickHref.h"
#include "script/LuaComponent.h"
#include "ui/Widget_fixture.h"

namespace {

using HostQuarnFramework::Runtime::LuaComponent;

// A 400 x 100 label whose top left sits at the canvas centre, and a plain text to compare with.
constexpr const char* kChatWindow = R"({
  "name": "ChatWnd",
  "rectTransform": {"sizeDelta": [400, 100], "pivot": [0, 1]},
  "components": [
    {"type": "InlineText", "fields": {"text": "hello", "fontSize": 20, "delbrackets": true}},
    {"type": "ClickHref", "fields": {"module": "Links"}}
  ],
  "children": [
    {"name": "Plain", "rectTransform": {"sizeDelta": [400, 100]},
     "components": [{"type": "HostEngine.UI.Text", "fields": {"fontSize": 20}}]}
  ]
})";

// The globals outlive this chunk, so later chunks can use label, plain, clicks and shows.
// Links.OnHrefClick logs a click as name:id. shows compares width and height with a plain text of
// the same font size, so a tag that took up room would make it return false.
constexpr const char* kChatScript = R"(
  clicks = {}
  Links = {OnHrefClick = function(name, id) clicks[#clicks + 1] = name .. ':' .. tostring(id) end}
  label = wnd:GetComponent(typeof(InlineText))
  plain = wnd.transform:Find('Plain'):GetComponent(typeof(HostEngine.UI.Text))
  -- Whether the label measures as the plain text showing `shown` does.
  function shows(markup, shown)
    label.text = markup
    label:SetVerticesDirty()
    plain.text = shown
    return label.preferredWidth == plain.preferredWidth
       and label.preferredHeight == plain.preferredHeight
  end
)";

// Builds the window from its template under the widget fixture's canvas and runs the scripts in a
// LuaComponent of its own. Clicks go through the real pointer, and results are read with Eval.
class InlineTextWrapTest : public widgettest::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    // Comes before InitLua, since the state made there must know InlineText and the other classes
    // the chunk uses.
    HostQuarnFramework::Runtime::UseBindingRegistry();
    luaObject = host::GameObject::Create("Lua");
    lua = luaObject->AddComponent<LuaComponent>();
    lua->InitLua();
    std::string error;
    auto desc = host::SceneDescription::ParseTemplate(kChatWindow, "chatwnd", error);
    ASSERT_TRUE(desc) << error;
    auto tmpl = host::SceneBuilder::BuildTemplate(*desc, "chatwnd", error);
    ASSERT_TRUE(tmpl) << error;
    window = host::Instantiate(tmpl);
    window->GetTransform()->SetParent(canvasObject->GetTransform(), false);
    host::lua::Arg<std::shared_ptr<host::GameObject>>::Push(lua->GetStata(), window);
    // Must be set before kChatScript runs, as that chunk looks up its label and plain text through
    // wnd while loading.
    lua_setglobal(lua->GetStata(), "wnd");
    ASSERT_TRUE(lua->DoString(kChatScript));
  }
  void TearDown() override {
    // The Lua state is closed while the objects its globals refer to still exist. The window goes
    // before the base class tears down the canvas it is parented to.
    lua->Close();
    host::Object::DestroyImmediate(window);
    host::Object::DestroyImmediate(luaObject);
    LuaComponent::DisposeRetired();
    WidgetTest::TearDown();
  }
  // Evaluates one expression and returns it as text. An error raised while it runs comes back as
  // "error: " plus the message instead of failing the test here. tostring uses only its first
  // argument, so a bare pcall yields just its status and select(2, ...) is needed to get the
  // message.
  std::string Eval(const std::string& code) {
    lua_State* L = lua->GetStata();
    std::string chunk = "return tostring(" + code + ")";
    luaL_loadstring(L, chunk.c_str());
    if (lua_pcall(L, 0, 1, 0) != 0) {
      std::string e = lua_tostring(L, -1);
      lua_pop(L, 1);
      return "error: " + e;
    }
    // Copied into a std::string before the pop, because the pointer belongs to a Lua string that
    // may be collected once off the stack.
    std::string s = lua_tostring(L, -1);
    lua_pop(L, 1);
    return s;
  }
  // Presses and releases at one point, which makes a click. x runs from the label's left edge and
  // y is negative downwards from its top.
  void Tap(float x, float y) {
    pointer.Press(Screen({x, y}));
    pointer.Release(Screen({x, y}));
  }
  // Measures at 20, the font size the template gives both texts, so offsets computed with it match
  // the laid-out glyphs.
  static float W(const char16_t* s) { return host::FontModel::Width(s, 20); }

  std::shared_ptr<host::GameObject> luaObject;
  std::shared_ptr<LuaComponent> lua;
  std::shared_ptr<host::GameObject> window;
};

TEST_F(InlineTextWrapTest, MarkupInShownTextOut) {
  struct Row {
    const char* markup;
    const char* shown;
  };
  // With delbrackets on, a link shows its text without the square brackets. In the nested row the
  // first opening tag pairs with the first closing tag: what lies between, "<a href=b>x", is shown
  // literally, followed by the leftover "</a>".
  const Row rows[] = {
      {"hello", "hello"},
      {"go to <a href=city>[Rome]</a> now", "go to Rome now"},
      {"two\n<a href=x>lines</a>", "two\nlines"},
      // Bad markup is shown as written, without an error.
      {"<a href=x>open", "<a href=x>open"},
      {"</a><sprite=1#smile><sprite=#><<>>", "</a><sprite=1#smile><sprite=#><<>>"},
      {"<a href=a><a href=b>x</a></a>", "<a href=b>x</a>"},
      {"<", "<"},
  };
  for (const Row& r : rows) {
    lua_State* L = lua->GetStata();
    lua_getglobal(L, "shows");
    lua_pushstring(L, r.markup);
    lua_pushstring(L, r.shown);
    // The error text is streamed only on failure, when the message is on top of the stack.
    ASSERT_EQ(lua_pcall(L, 2, 1, 0), 0) << lua_tostring(L, -1);
    EXPECT_TRUE(lua_toboolean(L, -1)) << r.markup;
    lua_pop(L, 1);
  }
  EXPECT_EQ(Eval("label.delbrackets"), "true") << "set by the template";
  ASSERT_TRUE(lua->DoString("label.delbrackets = false label.showcolor = true label:ActiveText()"));
  EXPECT_EQ(Eval("shows('<a href=c>[x]</a>', '[x]')"), "true") << "colour tags take no room";
  // With delbrackets off the brackets stay, and with showcolor on the link text is wrapped in a
  // colour tag.
  EXPECT_EQ(window->GetComponent<InlineText>()->GetOutputText(), "<color=#00A2FF>[x]</color>");
}

TEST_F(InlineTextWrapTest, AClickOnALinkReachesTheScript) {
  ASSERT_TRUE(lua->DoString("label.text = 'see <a href=city>[Rome]</a> or <a href=sea>port</a>'"));
  const float lineMid = -12;
  // Offsets are measured on the shown text, without tags or brackets: "see " and half of "Rome"
  // hit the middle of the first link, and "see Rome or " plus 2 falls just inside "port".
  Tap(W(u"see ") + W(u"Rome") / 2, lineMid);
  Tap(W(u"see Rome or ") + 2, lineMid);
  Tap(2, lineMid);                    // plain text
  Tap(W(u"see ") + 2, lineMid - 24);  // below the line
  // Only the two taps on links are logged. The id counts links from 0 in the order they appear in
  // the text.
  EXPECT_EQ(Eval("table.concat(clicks, ' ')"), "city:0 sea:1");

  // The event is the label's own, seen under the engine's event base: the link component is
  // its one listener, and clearing it leaves clicks unheard.
  EXPECT_EQ(Eval("label.OnHrefClick:GetListenerCount()"), "1");
  EXPECT_EQ(Eval("label.OnHrefClick == label.OnHrefClick"), "true");
  // Handed back, it stays the link component's to leave when disabled.
  ASSERT_TRUE(lua->DoString("label.OnHrefClick = label.OnHrefClick"));
  // Disabling the component removes its listener, taking the count from 1 to 0, even though the
  // script has assigned the event to itself in between.
  window->GetComponent<ClickHref>()->SetEnabled(false);
  EXPECT_EQ(Eval("label.OnHrefClick:GetListenerCount()"), "0");
  // Enabled again first, so that the count of 0 below is the result of assigning nil and not of
  // the component being off.
  window->GetComponent<ClickHref>()->SetEnabled(true);
  ASSERT_TRUE(lua->DoString("label.OnHrefClick = nil"));
  EXPECT_EQ(Eval("label.OnHrefClick:GetListenerCount()"), "0");
  // This point is on the first link, yet the log stays at the two clicks from before.
  Tap(W(u"see ") + 2, lineMid);
  EXPECT_EQ(Eval("#clicks"), "2");
}

TEST_F(InlineTextWrapTest, MeasuresAreReadOnlyTheEventTakesOnlyItsTypeAndTheColourTweens) {
  for (const char* name : {"preferredWidth", "preferredHeight"}) {
    // The assignment runs inside pcall and select picks the message. It is searched rather than
    // compared whole, as Lua code may put other text around it.
    std::string error =
        Eval(std::string("select(2, pcall(function() label.") + name + " = 3 end))");
    EXPECT_NE(error.find(std::string("property '") + name + "' of InlineText is read-only"),
              std::string::npos)
        << error;
  }
  // plain is a text component, so the setter refuses it and names both the expected event type and
  // the type it got.
  EXPECT_EQ(Eval("select(2, pcall(function() label.OnHrefClick = plain end))"),
            "bad argument #2 to 'InlineText.OnHrefClick' (InlineText.HrefClickEvent expected, got "
            "HostEngine.UI.Text)");
  // Called with a dot and nothing else, the method lacks even its label, so the count is 0. In the
  // next check the label and the extra 1 make 2.
  EXPECT_EQ(Eval("select(2, pcall(label.SetVerticesDirty))"),
            "no overload for method takes '0' arguments");
  EXPECT_EQ(Eval("select(2, pcall(label.ActiveText, label, 1))"),
            "no overload for method takes '2' arguments");
  // The template gives the plain text no words while the label says "hello", so their widths
  // differ until shows sets both.
  EXPECT_EQ(Eval("label.preferredWidth == plain.preferredWidth"), "false");
  // The colour tween for inline texts takes the label.
  EXPECT_EQ(Eval("pcall(PublicFunction.ColorTweenTextByInlineText, label, 1, 0, 0, 1, 0.5, 0)"),
            "true");
  // 0.6 is longer than the 0.5 passed to the tween, so the label should have reached the target
  // colour 1, 0, 0, 1, whose green is 0.
  Advance(0.6);
  EXPECT_FLOAT_EQ(window->GetComponent<InlineText>()->color.g, 0);
}

}  // namespace
