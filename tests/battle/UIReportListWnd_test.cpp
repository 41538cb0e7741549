// The pull-up loading tip against a small list view: arming, loading, and the filter hooks.
#include "battle/UIReportListWnd.h"

#include <gtest/gtest.h>

#include <map>

#include "host/object/RectTransform.h"
#include "host/scene/SceneBuilder.h"
#include "host/system/LogCapture.h"
#include "host/ui/Dropdown.h"
#include "host/ui/InputField.h"

using Status = UIReportListWnd::LoadingTipStatus;

namespace {

// Items shown by index, with the last data item's bottom edge set by the test.
class FakeList : public LoopListView {
 public:
  // Builds each item in code instead of from a template. The RectTransform is needed because the
  // tip's height is read through it, and Down also gets the tip component with the parts the
  // window switches on and off.
  std::shared_ptr<host::GameObject> NewListViewItem(const std::string& templateName) override {
    auto item = host::GameObject::CreateIn(templateName, nullptr);
    item->AddComponent<host::RectTransform>();
    if (templateName == "Down") {
      auto tip = item->AddComponent<UIReprotListItem>();
      tip->mRoot = host::GameObject::CreateIn("root", nullptr);
      tip->mArrow = host::GameObject::CreateIn("arrow", nullptr);
      tip->mWaitingIcon = host::GameObject::CreateIn("wait", nullptr);
      tip->mText = host::GameObject::CreateIn("text", nullptr)->AddComponent<host::Text>();
    }
    return item;
  }
  // Returns null for an index that is not in the map, as for an item out of view.
  std::shared_ptr<host::GameObject> GetShownItemByItemIndex(int index) override {
    auto it = shown.find(index);
    return it == shown.end() ? nullptr : it->second;
  }
  int ShownItemCount() override { return static_cast<int>(shown.size()); }
  // Together with bottom this decides arming: bottom + 600 is how far the last entry's lower edge
  // has risen above the viewport's, and 100 is enough.
  float ViewPortSize() override { return 600; }
  // Gives the same edge whichever item is asked about, so one field controls the whole pull.
  float ItemBottomInViewPort(const host::GameObject&) override { return bottom; }
  // Keeps each reported index, so tests can count how often the window asked for a new layout.
  void OnItemSizeChanged(int index) override { resized.push_back(index); }

  std::map<int, std::shared_ptr<host::GameObject>> shown;
  // Far from arming at the start: -1000 + 600 = -400.
  float bottom = -1000;
  std::vector<int> resized;
};

class FakeDropdown : public ListDropdown {
 public:
  void AddOption(const std::string& text) override { options.push_back(text); }
  int Value() override { return value; }
  std::vector<std::string> options;
  // Does not depend on the options added, so a 2 in the recorded call must have come from Value().
  int value = 2;
};

class FakeField : public ListInputField {
 public:
  void AddValueChangedListener(std::function<void(const std::string&)> l) override {
    listeners.push_back(l);
  }
  // Kept so that a test can call a listener itself, in place of a user typing.
  std::vector<std::function<void(const std::string&)>> listeners;
};

// Sets up a window with three entries over the fake list and turns script calls into strings. The
// script caller and the dropdown lookup are shared by all windows, so both are saved before each
// test and put back after it.
class ReportListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_saved = UIReportListWnd::CallScript();
    m_savedFind = UIReportListWnd::FindDropdown;
    // The lambda holds this fixture's address, so it must not stay installed once the fixture is
    // gone; TearDown replaces it.
    UIReportListWnd::CallScript() = [this](const std::string& m, const std::string& f,
                                           std::optional<int32_t> a) {
      // A call reads as "Module.Function(2)" with an argument and "Module.Function()" without one.
      calls.push_back(m + "." + f + (a ? "(" + std::to_string(*a) + ")" : "()"));
    };
    list = std::make_shared<FakeList>();
    wnd.mLoopListView = list;
    wnd.ModuleName = "UIReportMain";
    wnd.maxnum = 3;
    // Index 3 equals maxnum and so gives the tip, which is why maxnum has to be set first.
    tip = wnd.OnGetItemByIndex(*list, 3);
    // Both items must be shown for a pull to work: item 2 is the last entry, whose edge is
    // measured, and item 3 is the tip that gets redrawn.
    list->shown = {{2, wnd.OnGetItemByIndex(*list, 2)}, {3, tip}};
  }
  void TearDown() override {
    UIReportListWnd::CallScript() = m_saved;
    UIReportListWnd::FindDropdown = m_savedFind;
  }
  std::function<std::shared_ptr<ListDropdown>(const host::GameObject&)> m_savedFind;
  UIReprotListItem& Tip() { return *tip->GetComponent<UIReprotListItem>(); }
  // Reads the layout height: 0 for a hidden tip and 100 for a visible one.
  float TipHeight() {
    return std::dynamic_pointer_cast<host::RectTransform>(tip->GetTransform())->GetSizeDelta().y;
  }

  UIReportListWnd wnd;
  std::shared_ptr<FakeList> list;
  std::shared_ptr<host::GameObject> tip;
  std::vector<std::string> calls;

 private:
  UIReportListWnd::ScriptCaller m_saved;
};

}  // namespace

TEST_F(ReportListTest, ItemsComeFromTheirTemplates) {
  // A negative index gives no item.
  EXPECT_EQ(wnd.OnGetItemByIndex(*list, -1), nullptr);
  EXPECT_EQ(list->shown[2]->GetName(), "2");
  EXPECT_EQ(tip->GetName(), "Down");
  EXPECT_FALSE(Tip().mRoot->ActiveSelf());  // a fresh tip is hidden
  EXPECT_EQ(TipHeight(), 0.0f);
}

TEST_F(ReportListTest, PullArmsReleaseLoadsAndTheScriptResets) {
  list->bottom = -550;  // 50 short of the tip's height
  wnd.OnDraging();
  EXPECT_EQ(wnd.GetLoadingTipStatus(), Status::None);
  // Exactly at the threshold, -500 + 600 = 100, which already arms.
  list->bottom = -500;
  wnd.OnDraging();
  EXPECT_EQ(wnd.GetLoadingTipStatus(), Status::WaitRelease);
  EXPECT_EQ(Tip().mText->text, "上滑加载更多");
  EXPECT_TRUE(Tip().mArrow->ActiveSelf());
  EXPECT_EQ(TipHeight(), 100.0f);
  // One unit less, 99, disarms again, so a user can back out before letting go.
  list->bottom = -501;
  wnd.OnDraging();
  EXPECT_EQ(wnd.GetLoadingTipStatus(), Status::None);
  list->bottom = -400;
  wnd.OnDraging();
  wnd.OnEndDrag();
  EXPECT_EQ(wnd.GetLoadingTipStatus(), Status::WaitLoad);
  EXPECT_EQ(Tip().mText->text, "Loading ...");
  EXPECT_TRUE(Tip().mWaitingIcon->ActiveSelf());
  EXPECT_FALSE(Tip().mArrow->ActiveSelf());
  EXPECT_EQ(calls, (std::vector<std::string>{"UIReportMain.TReqReportlistNext()"}));
  // Only the release reported a size change; arming and disarming during the drag did not.
  EXPECT_EQ(list->resized, (std::vector<int>{3}));

  // While loading, and once loaded, drags change nothing; only the script leaves these states.
  wnd.OnEndDrag();
  wnd.SetLoadingTipStatus(Status::Loaded);
  // The edge is still at -400, which would arm the tip if the status were None.
  wnd.OnDraging();
  wnd.OnEndDrag();
  EXPECT_EQ(calls.size(), 1u);
  // Setting the status changes no visuals. The caller has to follow it with UpdateLoadingTip or a
  // new layout.
  wnd.SetLoadingTipStatus(Status::None);
  EXPECT_EQ(Tip().mText->text, "Loading ...");  // not redrawn until asked
  wnd.UpdateLoadingTip(tip);
  EXPECT_FALSE(Tip().mRoot->ActiveSelf());
}

TEST_F(ReportListTest, ReleaseWithoutArmingOnlyLaysOutAgain) {
  wnd.OnEndDrag();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(list->resized, (std::vector<int>{3}));
  // With this flag off, OnEndDrag does nothing, so no second size change is recorded.
  wnd.IsOnEndDrag = false;
  wnd.OnEndDrag();
  EXPECT_EQ(list->resized.size(), 1u);
}

TEST_F(ReportListTest, AnEmptyListNeverArms) {
  // With no entries the tip is item 0 and there is no last entry to measure. The edge of 1000
  // would arm at once otherwise.
  wnd.maxnum = 0;
  list->shown = {{0, tip}};
  list->bottom = 1000;
  wnd.OnDraging();
  EXPECT_EQ(wnd.GetLoadingTipStatus(), Status::None);
}

TEST_F(ReportListTest, DropdownAndInputFieldHooks) {
  host::LogCapture log(true);
  auto target = host::GameObject::CreateIn("Filter", nullptr);
  // The object has no dropdown, so the window logs an error and keeps none, and the Choose that
  // follows makes no script call.
  wnd.SetDropdown(target, "all");
  EXPECT_TRUE(log.Contains(host::LogType::Error, "obj have not Dropdown   name = Filter"));
  wnd.Choose();
  EXPECT_TRUE(calls.empty());

  auto dropdown = std::make_shared<FakeDropdown>();
  // Replaces the lookup for every window until TearDown restores it.
  UIReportListWnd::FindDropdown = [&](const host::GameObject&) { return dropdown; };
  wnd.SetDropdown(target, "atk");
  wnd.Choose();
  EXPECT_EQ(dropdown->options, (std::vector<std::string>{"atk"}));
  EXPECT_EQ(calls, (std::vector<std::string>{"UIReportListWnd.SetAtkOrDef(2)"}));

  FakeField field;
  wnd.InitInputFieldData(field);
  ASSERT_EQ(field.listeners.size(), 1u);
  field.listeners[0]("abc");
  // The call carries no argument, so the script learns that the text changed but not what it is.
  EXPECT_EQ(calls.back(), "UILeagueListWnd.UpdateInputField()");
}

// The filter bar as the window's content carries it: the engine's dropdown and input field.
constexpr const char* kFilterBar = R"({
  "name": "Filter",
  "components": [{"type": "HostEngine.UI.Dropdown"}],
  "children": [{"name": "Search", "components": [{"type": "HostEngine.UI.InputField"}]}]
})";

// Repeats the hook checks with the engine's own components, using the default dropdown lookup and
// the input field adapter in place of the fakes.
TEST_F(ReportListTest, TheEngineDropdownAndInputFieldOfTheContentAreUsed) {
  std::string error;
  auto desc = host::SceneDescription::ParseTemplate(kFilterBar, "filter", error);
  ASSERT_TRUE(desc) << error;
  auto original = host::SceneBuilder::BuildTemplate(*desc, "filter", error);
  ASSERT_TRUE(original) << error;
  const auto& bar = original;  // the template's own objects: the list needs no scene
  // Each call adds one option to the same dropdown, so the two calls leave two options.
  wnd.SetDropdown(bar, "all");
  wnd.SetDropdown(bar, "atk");
  auto dropdown = bar->GetComponent<host::Dropdown>();
  ASSERT_EQ(2u, dropdown->options.size());
  dropdown->SetValue(1);
  wnd.Choose();
  EXPECT_EQ(calls, (std::vector<std::string>{"UIReportListWnd.SetAtkOrDef(1)"}));

  auto field =
      UIReportListWnd::AdaptInputField(bar->FindChild("Search")->GetComponent<host::InputField>());
  ASSERT_TRUE(field);
  wnd.InitInputFieldData(*field);
  bar->FindChild("Search")->GetComponent<host::InputField>()->SetText("abc");  // typing
  EXPECT_EQ(calls.back(), "UILeagueListWnd.UpdateInputField()");
  // A missing input field gives a null adapter, so callers must check before passing it on.
  EXPECT_EQ(nullptr, UIReportListWnd::AdaptInputField(nullptr));
}
