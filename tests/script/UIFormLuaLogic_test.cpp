/*
 * Runs the component that links a UI window to a Lua table of callbacks, with tables that record
 * their calls. SetUp opens a state, defines those tables and sets a hook that notes unloaded
 * assets; Window then builds a form with the logic component on it. The window tests call the
 * life-cycle methods directly, use Frame to advance the opening tween, and compare what was
 * recorded. The rest cover button clicks and the static text and colour helpers.
 */
#include "script/UIFormLuaLogic.h"

#include "ScriptFixture.h"
#include "core/runtime/UIComponent.h"
#include "host/ui/Canvas.h"
#include "host/ui/UiTypes.h"

namespace {

using HostQuarnFramework::Runtime::UIComponent;
using KVL::UIFormLuaLogic;

class UIFormLuaLogicTest : public kvltest::ScriptFixture {
 protected:
  // The state is opened without InitBundleState here, so record has to be registered by hand.
  // window(name) builds a table whose functions record name.method, such as "UITestWnd.OnOpen".
  void SetUp() override {
    ScriptFixture::SetUp();
    host::RegisterUiTypes();
    KVL::RegisterUIFormLuaLogic();
    lua->InitLua();
    lua_register(lua->GetStata(), "record", &kvltest::RecordLine);
    ASSERT_TRUE(lua->DoString(R"lua(
      local function window(name)
        local t = {}
        for _, n in ipairs({"OnInit", "OnMoveOver", "OnOpen", "OnClose", "OnPause", "OnResume",
                            "OnCover", "OnReveal", "OnRefocus"}) do
          t[n] = function() record(name .. "." .. n) end
        end
        return t
      end
      UITestWnd = window("UITestWnd")
      UIHomeWnd = window("UIHomeWnd")
      SoundMan = {OpenWndSound = function(m) record("open " .. m) end,
                  CloseWndSound = function(m) record("close " .. m) end}
      UINewHandWnd = {WndHasOpen = function(m) record("has " .. m) end}
      function clickA(o) record("A") end
      function clickB(o) record("B") end
    )lua"));
    UIComponent::GetHooks() = {};
    // The hooks are process-wide and this lambda holds the fixture's pointer, so TearDown must
    // clear them before the fixture goes away.
    UIComponent::GetHooks().unloadTemplate = [this](const std::string& a) {
      unloaded.push_back(a);
    };
  }
  void TearDown() override {
    UIComponent::GetHooks() = {};
    ScriptFixture::TearDown();
  }
  std::shared_ptr<UIFormLuaLogic> Window(const std::string& name) {
    auto go = host::GameObject::Create(name);
    auto form = go->AddComponent<HostQuarnFramework::Runtime::UIForm>();
    form->UIFormAssetName = "Assets/Res/UI/" + name + ".prefab";
    return go->AddComponent<UIFormLuaLogic>();
  }
  std::vector<std::string> unloaded;
};

TEST_F(UIFormLuaLogicTest, LifeCycleReachesTheWindowTableInOrder) {
  auto w = Window("TestWnd");
  w->OnInit(nullptr, {});
  EXPECT_EQ(w->moduleName, "UITestWnd");
  EXPECT_FLOAT_EQ(w->GetTransform()->GetLocalScale().x, 0.7f);
  w->OnOpen({});
  w->OnPause();
  w->OnResume();
  w->OnCover();
  w->OnReveal();
  w->OnRefocus({});
  EXPECT_EQ(
      kvltest::Recorded(),
      (std::vector<std::string>{"open UITestWnd", "UITestWnd.OnInit", "UITestWnd.OnOpen",
                                "has UITestWnd", "UITestWnd.OnPause", "UITestWnd.OnResume",
                                "UITestWnd.OnCover", "UITestWnd.OnReveal", "UITestWnd.OnRefocus"}));
  kvltest::Recorded().clear();
  Frame();  // the scale tween starts
  Frame();
  EXPECT_TRUE(kvltest::Recorded().empty());
  // With frames of 0.1 s, the first starts the tween and the next two bring it to 0.1 and 0.2 s,
  // where OnMoveOver fires and the scale has gone from 0.7 to 1.
  Frame();  // 0.2 s after it started
  EXPECT_EQ(kvltest::Recorded(), std::vector<std::string>{"UITestWnd.OnMoveOver"});
  EXPECT_FLOAT_EQ(w->GetTransform()->GetLocalScale().x, 1);
  auto group = w->GetComponent<host::CanvasGroup>();
  ASSERT_TRUE(group);
  EXPECT_GT(group->alpha, 0.2f);
}

TEST_F(UIFormLuaLogicTest, HomeWindowMovesOverAtOnceAndDoesNotFade) {
  auto w = Window("HomeWnd");
  w->OnInit(nullptr, {});
  w->OnOpen({});
  // No frame has run, yet OnMoveOver is already recorded and the scale is 1.
  EXPECT_EQ(kvltest::Recorded()[2], "UIHomeWnd.OnMoveOver");
  EXPECT_FLOAT_EQ(w->GetTransform()->GetLocalScale().x, 1);
  EXPECT_FALSE(w->GetComponent<host::CanvasGroup>());
}

TEST_F(UIFormLuaLogicTest, NoMoveOverWhileTheTimeScaleIsZero) {
  auto w = Window("TestWnd");
  engine->SetTimeScale(0);
  w->OnInit(nullptr, {});
  // Ten frames pass 1 s of unscaled time but no scaled time, so the tween does not move on.
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(
      std::count(kvltest::Recorded().begin(), kvltest::Recorded().end(), "UITestWnd.OnMoveOver"),
      0);
}

TEST_F(UIFormLuaLogicTest, SecondCloseAfterOneOpenReleasesOnceAndWarns) {
  auto w = Window("TestWnd");
  w->OnInit(nullptr, {});
  w->OnOpen({});
  kvltest::Recorded().clear();
  w->OnClose({});
  // One open minus two closes leaves -1, the number in the expected warning; this call neither
  // unloads again nor reaches the script.
  w->OnClose({});
  EXPECT_EQ(unloaded, std::vector<std::string>{"Assets/Res/UI/TestWnd.prefab"});
  EXPECT_EQ(kvltest::Recorded(),
            (std::vector<std::string>{"close UITestWnd", "UITestWnd.OnClose"}));
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "关闭次数比打开多-1"));
  EXPECT_FALSE(w->GetGameObject()->ActiveSelf());
}

TEST_F(UIFormLuaLogicTest, ClickHooksCallOnlyTheFunctionTheButtonHoldsNow) {
  auto w = Window("TestWnd");
  auto btnObject = host::GameObject::Create("btn");
  btnObject->GetTransform()->SetParent(w->GetTransform(), false);
  auto button = btnObject->AddComponent<host::Button>();
  btnObject->SetActive(false);  // inactive buttons are hooked too
  w->AddClick(lua->GetFunction("clickA"));
  // The button already holds clickA, so this second sweep leaves it alone: one listener, and the
  // first press records A, not B.
  w->AddClick(lua->GetFunction("clickB"));
  EXPECT_EQ(button->onClick.ListenerCount(), 1);
  btnObject->SetActive(true);
  button->Press();
  w->RemoveClick(btnObject);
  button->Press();  // released: nothing runs
  // Once the old function is released the button can take a new one, so the next recorded line is
  // B.
  w->AddClick(btnObject, lua->GetFunction("clickB"));
  button->Press();
  w->ClearClick();
  button->Press();
  EXPECT_EQ(kvltest::Recorded(), (std::vector<std::string>{"A", "B"}));
  w->AddClick(btnObject, lua->GetFunction("clickA"));
  lua->InitLua();  // the function's state is gone: the click does nothing, safely
  button->Press();
  EXPECT_EQ(kvltest::Recorded().size(), 2u);
}

TEST_F(UIFormLuaLogicTest, TextHelpers) {
  // The text splits at @: the second part, 3, is the type, and once the table exists both "3" and
  // "x" go to SetTextData. Without the [lyky prefix or a number the type is 0.
  EXPECT_EQ(UIFormLuaLogic::GetTextType("[lyky@3@x"), 3);
  EXPECT_EQ(kvltest::Recorded(), std::vector<std::string>{});  // no Module_ChatProxy: skipped
  ASSERT_TRUE(
      lua->DoString("Module_ChatProxy = {SetTextData = function(s) record('text ' .. s) end}"));
  EXPECT_EQ(UIFormLuaLogic::GetTextType("[lyky@3@x"), 3);
  EXPECT_EQ(kvltest::Recorded(), (std::vector<std::string>{"text 3", "text x"}));
  EXPECT_EQ(UIFormLuaLogic::GetTextType("plain@3"), 0);
  EXPECT_EQ(UIFormLuaLogic::GetTextType("[lyky"), 0);
  // The result holds the UTF-8 bytes of a no-break space. The literal is split because b is a hex
  // digit and would otherwise be read as part of the \xA0 escape.
  EXPECT_EQ(UIFormLuaLogic::Replace00A0("a b"),
            "a\xC2\xA0"
            "b");
  EXPECT_EQ(UIFormLuaLogic::Replace("aXbX", "X", "--"), "a--b--");
  // FF is 255 and gives 1, 80 is 128 and gives 128/255, 00 gives 0; alpha is 1.
  EXPECT_EQ(UIFormLuaLogic::Color16toRGB("FF8000"), host::Color(1, 128.0f / 255, 0, 1));
  EXPECT_EQ(UIFormLuaLogic::Color16toRGB(""), host::Color::Black());
  EXPECT_EQ(UIFormLuaLogic::Color16toRGB("zz"), host::Color::Black());
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "Color16toRGB"));
  EXPECT_TRUE(UIFormLuaLogic::GetIsShowTweenerOpenWnd("HeroPreviewListWnd"));
  EXPECT_FALSE(UIFormLuaLogic::GetIsShowTweenerOpenWnd("BagWnd"));
  EXPECT_TRUE(UIFormLuaLogic::GetIsShowAlphaOpenWnd("CardListWnd"));
}

}  // namespace
