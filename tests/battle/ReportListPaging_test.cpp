// The report list window as content builds it: the engine's recycling list pages through the
// pull-up tip, and the window's script is asked for the next page and the filter choice.
#include <gtest/gtest.h>

#include "battle/UIReportListWnd.h"
#include "host/object/Instantiate.h"
#include "host/object/RectTransform.h"
#include "host/scene/SceneBuilder.h"
#include "host/ui/Dropdown.h"
#include "host/ui/EventData.h"
#include "host/ui/RecyclingListView.h"
#include "tests/script/ScriptFixture.h"

namespace {

// Builds the report list window from a content template and drives it with pointer events, so the
// recycling list, the window component and the script run together. The fixture instantiates the
// window and registers script functions that record their calls. Drag holds the pointer down and
// Release ends the gesture, so a test can look at the tip's status in between. The tip takes the
// slot after the last entry, at index maxnum, so the list is always given maxnum + 1 items here.
constexpr const char* kWindow = R"({
  "name": "ReportList",
  "rectTransform": {"sizeDelta": [400, 300], "pivot": [0, 1]},
  "components": [
    {"type": "HostEngine.UI.RecyclingListView", "fields": {
      "content": {"ref": "ReportList/Content"}, "horizontal": false, "movementType": 0,
      "mItemPrefabList": [{"ref": "ReportList/Templates/Item"},
                          {"ref": "ReportList/Templates/Down"}]}},
    {"type": "UIReportListWnd", "fields": {
      "mLoopListView": {"ref": "ReportList"}, "maxnum": 3, "ModuleName": "ReportModule"}}
  ],
  "children": [
    {"name": "Content", "rectTransform": {"anchorMin": [0, 1], "anchorMax": [0, 1],
                                          "pivot": [0, 1], "sizeDelta": [400, 0]}},
    {"name": "Filter", "components": [{"type": "HostEngine.UI.Dropdown"}]},
    {"name": "Templates", "active": false, "children": [
      {"name": "Item", "rectTransform": {"sizeDelta": [400, 100]}},
      {"name": "Down", "rectTransform": {"sizeDelta": [400, 100]},
       "components": [{"type": "UIReprotListItem", "fields": {
         "mRoot": {"ref": "ReportList/Templates/Down/Root"}, "mText": {"ref": "ReportList/Templates/Down/Root/Text"},
         "mArrow": {"ref": "ReportList/Templates/Down/Root/Arrow"}, "mWaitingIcon": {"ref": "ReportList/Templates/Down/Root/Waiting"}}}],
       "children": [{"name": "Root", "children": [
         {"name": "Text", "components": [{"type": "HostEngine.UI.Text"}]},
         {"name": "Arrow"}, {"name": "Waiting"}]}]}
    ]}
  ]
})";

using Status = UIReportListWnd::LoadingTipStatus;

class ReportListPagingTest : public kvltest::ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    InitBundleState();
    // The table name ReportModule has to match the ModuleName field in the template, because the
    // next-page request goes to that module. The filter choice goes to the UIReportListWnd table
    // instead.
    ASSERT_TRUE(lua->DoString(R"lua(
      ReportModule = { TReqReportlistNext = function() record("next page") end }
      UIReportListWnd = { SetAtkOrDef = function(choice) record("filter", choice) end }
    )lua"));
    std::string error;
    auto desc = host::SceneDescription::ParseTemplate(kWindow, "reportlist", error);
    ASSERT_TRUE(desc) << error;
    auto tmpl = host::SceneBuilder::BuildTemplate(*desc, "reportlist", error);
    ASSERT_TRUE(tmpl) << error;
    window = host::Instantiate(tmpl);
    wnd = window->GetComponent<UIReportListWnd>();
    list = window->GetComponent<host::RecyclingListView>();
    ASSERT_TRUE(wnd && list);
  }
  // Joins the names of the items in view with commas. The loop includes maxnum because the tip
  // sits there, and indexes scrolled out of view return null and are skipped. Data items are named
  // by their index, while the tip keeps its template name, Down.
  std::string Shown() {
    std::string out;
    for (int i = 0; i <= wnd->maxnum; ++i)
      if (auto item = list->GetShownItemByItemIndex(i))
        out += (out.empty() ? "" : ",") + item->GetName();
    return out;
  }
  // Presses at y -250 and moves by dy, where a positive dy pulls the content up. No end event is
  // sent, so the list is still held when this returns.
  void Drag(float dy) {
    auto e = std::make_shared<host::PointerEventData>();
    e->position = {200, -250};
    e->pressPosition = e->position;
    list->OnInitializePotentialDrag(e);
    list->OnBeginDrag(e);
    e->position = {200, -250 + dy};
    list->OnDrag(e);
  }
  // Ends the gesture, which is the moment an armed tip starts loading. The position is where
  // Drag(150) stops: -250 + 150 = -100.
  void Release() {
    auto e = std::make_shared<host::PointerEventData>();
    e->position = {200, -100};
    list->OnEndDrag(e);
  }
  // The tip must be in view, since the lookup result is used without a null check.
  host::Text& TipText() {
    auto tip = list->GetShownItemByItemIndex(wnd->maxnum);
    return *tip->GetComponent<UIReprotListItem>()->mText;
  }

  std::shared_ptr<host::GameObject> window;
  std::shared_ptr<UIReportListWnd> wnd;
  std::shared_ptr<host::RecyclingListView> list;
};

TEST_F(ReportListPagingTest, PullingPastTheTipLoadsTheNextPageThroughTheScript) {
  // The template's mLoopListView refers to the window object itself, and the window has to resolve
  // that to the list component on it.
  ASSERT_EQ(list, wnd->AttachedListView());
  // Three entries of height 100 fill the 300 high viewport exactly, and the tip still counts as
  // shown because it is hidden with no height.
  list->SetListItemCount(wnd->maxnum + 1);
  EXPECT_EQ("0,1,2,Down", Shown());
  EXPECT_EQ(4, list->ShownItemCount());
  auto tip = list->GetShownItemByItemIndex(3);
  EXPECT_FALSE(tip->GetComponent<UIReprotListItem>()->mRoot->ActiveSelf());

  Drag(60);  // not far enough: the tip stays hidden
  EXPECT_EQ(Status::None, wnd->GetLoadingTipStatus());
  Release();
  EXPECT_EQ(Status::None, wnd->GetLoadingTipStatus());
  EXPECT_TRUE(kvltest::Recorded().empty());

  // Setting the count again returns the list to the top, so the next drag is measured from there
  // and not from the 60 already pulled.
  list->SetListItemCount(wnd->maxnum + 1);
  // The tip arms once the last entry's bottom edge is at least 100 above the viewport's lower
  // edge. A pull of 150 passes that, and the earlier 60 did not.
  Drag(150);
  EXPECT_EQ(Status::WaitRelease, wnd->GetLoadingTipStatus());
  EXPECT_EQ("上滑加载更多", TipText().text);
  Release();
  EXPECT_EQ(Status::WaitLoad, wnd->GetLoadingTipStatus());
  EXPECT_EQ("Loading ...", TipText().text);
  // While loading, the tip takes up its full height in the list.
  EXPECT_EQ(
      100, list->GetShownItemByItemIndex(3)->GetComponent<host::RectTransform>()->GetSizeDelta().y);
  EXPECT_EQ(std::vector<std::string>{"next page"}, kvltest::Recorded());

  // The page arrives: three more entries, the tip moves to the end, out of view for now.
  wnd->maxnum = 6;
  // The window does not leave WaitLoad by itself. The test does here what the script does when a
  // page arrives, before the list is laid out again.
  wnd->SetLoadingTipStatus(Status::None);
  // Passing false keeps the scroll offset. At 150 the viewport covers 150 to 450, which touches
  // items 1 to 4.
  list->SetListItemCount(wnd->maxnum + 1, false);
  EXPECT_EQ("1,2,3,4", Shown());
  EXPECT_FALSE(list->GetShownItemByItemIndex(6));
  // Back at the top, item 3 starts at 300, right on the viewport's edge, and still counts as
  // shown.
  list->SetListItemCount(wnd->maxnum + 1);
  EXPECT_EQ("0,1,2,3", Shown());
  EXPECT_EQ(4, list->ShownItemCount());
}

TEST_F(ReportListPagingTest, TheFilterDropdownOfTheWindowReachesTheScript) {
  auto filter = window->GetTransform()->Find("Filter")->GetGameObject();
  wnd->SetDropdown(filter, "all");
  wnd->SetDropdown(filter, "attack");
  // The options are numbered in the order they were added, so 1 is "attack". Choose then passes
  // that number to the script, not the text.
  filter->GetComponent<host::Dropdown>()->SetValue(1);
  wnd->Choose();
  EXPECT_EQ(std::vector<std::string>{"filter 1"}, kvltest::Recorded());
}

}  // namespace
