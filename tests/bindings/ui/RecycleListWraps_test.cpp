// The recycling list view driven by a window script: the list is built from a window template
// with two item templates, the script gives it a count and an item provider, scrolls it, hears
// clicks on its items and walks the list of shown items.
#include <limits>
#include <memory>
#include <string>

#include "battle/UIReportListWnd.h"
#include "bindings/ui/RecycleListTypes.h"
#include "host/lua/ArgObjects.h"
#include "host/object/Instantiate.h"
#include "host/scene/SceneBuilder.h"
#include "tests/support/BoundLua.h"
#include "ui/Widget_fixture.h"

namespace {

// A 300-high list of 50-high entries with an 80-high title row; the entry template carries its
// own item (with an id) and a click listener on a button, the title gets its item from the list.
constexpr const char* kWindow = R"({
  "name": "ListWnd",
  "rectTransform": {"sizeDelta": [400, 300], "pivot": [0, 1]},
  "components": [
    {"type": "HostEngine.UI.RecyclingListView", "fields": {
      "content": {"ref": "ListWnd/Content"}, "horizontal": false, "movementType": 0,
      "mItemPrefabList": [{"ref": "ListWnd/Templates/Item"}, {"ref": "ListWnd/Templates/Title"},
                          {"ref": "ListWnd/Templates/Down"}]}},
    {"type": "UIReportListWnd", "fields": {"maxnum": 3, "ModuleName": "ReportModule"}}
  ],
  "children": [
    {"name": "Content", "rectTransform": {"anchorMin": [0, 1], "anchorMax": [0, 1],
                                          "pivot": [0, 1], "sizeDelta": [400, 0]}},
    {"name": "Templates", "active": false, "children": [
      {"name": "Item", "rectTransform": {"sizeDelta": [400, 50]},
       "components": [{"type": "HostEngine.UI.RecyclingListItem", "fields": {"itemId": 7}}],
       "children": [{"name": "Button", "rectTransform": {"sizeDelta": [80, 40]},
                     "components": [{"type": "HostEngine.UI.Image"},
                                    {"type": "HostEngine.UI.RecyclingListClickListener"}]}]},
      {"name": "Title", "rectTransform": {"sizeDelta": [400, 80]}},
      {"name": "Down", "rectTransform": {"sizeDelta": [400, 100]},
       "components": [{"type": "UIReprotListItem", "fields": {
         "mRoot": {"ref": "ListWnd/Templates/Down/Root"},
         "mText": {"ref": "ListWnd/Templates/Down/Root/Text"},
         "mArrow": {"ref": "ListWnd/Templates/Down/Root/Arrow"},
         "mWaitingIcon": {"ref": "ListWnd/Templates/Down/Root/Waiting"}}}],
       "children": [{"name": "Root", "children": [
         {"name": "Text", "components": [{"type": "HostEngine.UI.Text"}]},
         {"name": "Arrow"}, {"name": "Waiting"}]}]}
    ]}
  ]
})";

// Every tenth row is a title; each item is filled with data derived from its index, and the
// distinct item objects the provider ever returned are counted.
constexpr const char* kProvider = R"(
  asked, made, madeCount = {}, {}, 0
  function provide(view, index)
    asked[#asked + 1] = index
    local item = view:NewListViewItem(index % 10 == 0 and "Title" or "Item")
    if not made[item] then made[item], madeCount = true, madeCount + 1 end
    item.userIntData1 = index * 2
    item.userStringData = "row " .. index
    return item
  end
  -- Every shown item stands at the index it was filled for.
  function consistent()
    local ok = true
    list:GetShownItems():ForEach(function(item)
      local at = list:GetShownItemByItemIndex(item.itemIndex)
      ok = ok and at == item and item.userIntData1 == item.itemIndex * 2
           and item.parentListView == list
    end)
    return ok
  end
)";

class RecycleListWrapsTest : public kvltest::BoundLua<widgettest::WidgetTest> {
 protected:
  std::shared_ptr<host::GameObject> Window() {
    std::string error;
    auto desc = host::SceneDescription::ParseTemplate(kWindow, "listwnd", error);
    EXPECT_TRUE(desc) << error;
    auto tmpl = host::SceneBuilder::BuildTemplate(*desc, "listwnd", error);
    EXPECT_TRUE(tmpl) << error;
    auto window = host::Instantiate(tmpl);
    window->GetTransform()->SetParent(canvasObject->GetTransform(), false);
    return window;
  }
  void SetUp() override {
    BoundLua::SetUp();
    window = Window();
    list = window->GetComponent<host::RecyclingListView>();
    ASSERT_TRUE(list);
    host::lua::Arg<RecycleList::ViewPtr>::Push(L(), list);
    lua_setglobal(L(), "list");
    Run(kProvider);
  }
  // The item objects under the list's content, shown or pooled.
  int ItemObjects() const {
    return list->content ? static_cast<int>(list->content->ChildCount()) : 0;
  }

  std::shared_ptr<host::GameObject> window;
  std::shared_ptr<host::RecyclingListView> list;
};

TEST_F(RecycleListWrapsTest, TheProviderFillsTheShownIndicesAndScrollingReusesItems) {
  Run("list:InitListView(100, provide)");
  // 80 + 5 * 50 passes the 300 viewport's edge with index 5; index 6 starts below it.
  Results({{"return list.itemTotalCount, list.shownItemCount", "100,6"},
           {"return table.concat(asked, ',')", "0,1,2,3,4,5"},
           {"return consistent(), madeCount", "true,6"},
           {"local t = list:GetShownItemByItemIndex(0) return t.templateName, t.itemId", "Title,0"},
           {"local e = list:GetShownItemByItemIndex(1) return e.templateName, e.itemId, "
            "e.userStringData",
            "Item,7,row 1"},
           {"return list:GetShownItemByItemIndex(6)", "nil"}});

  // Refreshing asks again for every shown row; a new count keeps the place unless told to reset
  // (row 49 ends on the viewport's top edge, which counts as shown).
  Results({{"asked = {} list:RefreshAllShownItem() return table.concat(asked, ','), consistent()",
            "0,1,2,3,4,5,true"},
           {"list:MovePanelToItemIndex(50) asked = {} list:SetListItemCount(60, false) "
            "return list.itemTotalCount, list:GetShownItems()[1].itemIndex, asked[1]",
            "60,49,49"},
           {"list:SetListItemCount(100) return list:GetShownItems()[1].itemIndex", "0"}});
  // The title scrolled out of view waits in its template's pool, placed nowhere.
  Results(
      {{"t0 = list:GetShownItemByItemIndex(0) list:MovePanelToItemIndex(3) "
        "return t0.itemIndex, t0.parentListView == list, list:GetShownItemByItemIndex(0)",
        "-1,true,nil"}});
  // Scrolling to the end in small steps shows every index once in turn from few objects.
  Run(R"(
    asked = {}
    worst, most = true, 0
    for i = 1, 99 do
      list:MovePanelToItemIndex(i)
      worst = worst and consistent()
      most = math.max(most, list.shownItemCount)
    end
  )");
  Results({{"return worst, list:GetShownItemByItemIndex(99).userStringData", "true,row 99"},
           {"local seen = {} for _, i in ipairs(asked) do seen[i] = true end "
            "for i = 10, 99 do if not seen[i] then return 'missed ' .. i end end return 'all'",
            "all"}});
  // No more objects were ever made than the rows shown at once and one pooled per template, and
  // every made object stays under the content.
  int made = std::stoi(Eval("return madeCount"));
  int most = std::stoi(Eval("return most"));
  EXPECT_GE(most, 6);
  EXPECT_LE(made, most + 2);
  EXPECT_EQ(made, ItemObjects());
  // Back to an offset inside the list; indices past either end stop at the end.
  Results({{"list:MovePanelToItemIndex(40, 20) return list:GetShownItems()[1].itemIndex", "39"},
           {"return consistent()", "true"},
           {"list:MovePanelToItemIndex(500) local s = list:GetShownItems() "
            "return s[s.Count].itemIndex, list:GetShownItemByItemIndex(99) ~= nil",
            "99,true"},
           {"list:MovePanelToItemIndex(-3) return list:GetShownItems()[1].itemIndex", "0"}});

  // A drag scrolls too: 120 up shows 120..420, bringing in rows 6 and 7 as it moves.
  Run("asked = {}");
  auto e = std::make_shared<host::PointerEventData>();
  e->position = Screen({0, 0});
  e->pressPosition = e->position;
  list->OnInitializePotentialDrag(e);
  list->OnBeginDrag(e);
  e->position = Screen({0, 120});
  list->OnDrag(e);
  Results({{"return consistent(), list:GetShownItemByItemIndex(0), table.concat(asked, ',')",
            "true,nil,6,7"}});
}

TEST_F(RecycleListWrapsTest, AClickOnAnItemReachesTheItemsHandlerAndTheLists) {
  Run(R"(
    clicks = {}
    list.onItemClicked = function(view, item)
      clicks[#clicks + 1] = (view == list and "list " or "? ") .. item.itemIndex
    end
    local fill = provide
    provide = function(view, index)
      local item = fill(view, index)
      local button = item.transform:Find("Button")
      if button then
        button:GetComponent(typeof(KVL.RecycleList.RecyclingListClickListener)).onClick =
            function(it, e) clicks[#clicks + 1] = "item " .. it.itemIndex .. " " .. tostring(e ~= nil) end
      end
      return item
    end
    list:InitListView(100, provide)
  )");
  auto item = list->GetShownItemByItemIndex(2);
  ASSERT_TRUE(item);
  auto listener = item->GetTransform()
                      ->Find("Button")
                      ->GetGameObject()
                      ->GetComponent<host::RecyclingListClickListener>();
  ASSERT_TRUE(listener);
  // The window's top left sits at the canvas centre: row 2 spans 130..180 below it, and its
  // button is centred on the row.
  const host::Vector2 button = Screen({200, -155});
  pointer.Press(button);
  pointer.Release(button);
  Results({{"return table.concat(clicks, ',')", "item 2 true,list 2"},
           {"return list.onItemClicked ~= nil", "true"}});
  // Cleared, the list no longer hears clicks.
  Run("list.onItemClicked = nil clicks = {}");
  pointer.Press(button);
  pointer.Release(button);
  Results({{"return table.concat(clicks, ','), list.onItemClicked", "item 2 true,nil"}});
}

TEST_F(RecycleListWrapsTest, TheShownItemListIsAListOfItsOwnWithTheContainerMembers) {
  Run("list:InitListView(100, provide) items = list:GetShownItems()");
  Results({
      {"local out = {} for i, it in items:ipairs() do out[#out + 1] = i .. '=' .. it.itemIndex "
       "end return table.concat(out, ' ')",
       "1=0 2=1 3=2 4=3 5=4 6=5"},
      {"return items:Find(function(it) return it.templateName == 'Title' end).itemIndex", "0"},
      {"items:Sort(function(a, b) return b.itemIndex - a.itemIndex end) return items[1].itemIndex",
       "5"},
      {"return items:Exists(HostStd.Predicate_KVL_RecycleList_RecyclingListItem("
       "function(it) return it.itemIndex == 3 end))",
       "true"},
      {"items:RemoveAt(1) return items.Count, list.shownItemCount", "5,6"},
  });
  Errors({{"items:Add(list)",
           "bad argument #2 to "
           "'HostStd.Collections.Generic.List_KVL_RecycleList_RecyclingListItem.Add' "
           "(KVL.RecycleList.RecyclingListItem expected, got "
           "KVL.RecycleList.RecyclingListView)"}});
}

TEST_F(RecycleListWrapsTest, BadInputIsAScriptErrorAndLeavesTheListWorking) {
  auto other = Window();
  host::lua::Arg<RecycleList::ViewPtr>::Push(L(), other->GetComponent<host::RecyclingListView>());
  lua_setglobal(L(), "other");
  Errors({
      {"KVL.RecycleList.RecyclingListView.InitListView(nil, 3, provide)",
       "attempt to call KVL.RecycleList.RecyclingListView.InitListView on a nil object"},
      {"list:InitListView(3, nil)",
       "bad argument #3 to "
       "'KVL.RecycleList.RecyclingListView.InitListView' (function expected, got nil)"},
      {"list:InitListView(3, 5)",
       "bad argument #3 to 'KVL.RecycleList.RecyclingListView.InitListView' "
       "(HostStd.Func_KVL_RecycleList_RecyclingListView_int32_KVL_RecycleList_RecyclingListItem "
       "expected, got number)"},
      {"list:InitListView(3, function() return nil end)",
       "RecyclingListView: the item provider returned no item for index 0"},
      {"list:InitListView(3, function() return 'x' end)",
       "KVL.RecycleList.RecyclingListItem expected, got string"},
      {"list:InitListView(3, function() return list end)",
       "KVL.RecycleList.RecyclingListItem expected, got KVL.RecycleList.RecyclingListView"},
      {"list:InitListView(3, function() return other:NewListViewItem('Item') end)",
       "RecyclingListView: the item provider returned an item of another list for index 0"},
      {"list:InitListView(3, function() error('boom') end)", "boom"},
      {"list:InitListView(-1, provide)",
       "RecyclingListView: item count -1 is out of range (0..1048576)"},
      {"list:SetListItemCount(2147483647)",
       "RecyclingListView: item count 2147483647 is out of range (0..1048576)"},
      {"list:SetListItemCount(1048577, false)",
       "RecyclingListView: item count 1048577 is out of range (0..1048576)"},
  });
  // One object cannot be shown at two indices: the later ones stay empty.
  Run("one = nil list:InitListView(3, function(v) one = one or v:NewListViewItem('Item') return "
      "one end)");
  Results({{"return list.shownItemCount, one.itemIndex", "1,0"}});
  // After every failure the list takes a sound provider again.
  Run("list:InitListView(100, provide)");
  Results({{"return list.shownItemCount, consistent()", "6,true"},
           {"return list:NewListViewItem('Nothing')", "nil"}});
  // The engine's own callers are cut to the limit rather than refused.
  list->SetListItemCount(std::numeric_limits<int>::max());
  EXPECT_EQ(list->ItemTotalCount(), host::RecyclingListView::kMaxItemCount);
  host::Object::DestroyImmediate(other);
}

// The report list window serves the engine's list through its script-visible variable, and a
// script redraws the tip item it holds.
TEST_F(RecycleListWrapsTest, TheReportListWindowTakesTheListAndRedrawsTheTipItem) {
  auto wnd = window->GetComponent<UIReportListWnd>();
  ASSERT_TRUE(wnd);
  host::lua::Arg<std::shared_ptr<UIReportListWnd>>::Push(L(), wnd);
  lua_setglobal(L(), "wnd");
  Results({{"return wnd.mLoopListView", "nil"},
           {"wnd.mLoopListView = list return wnd.mLoopListView == list", "true"}});
  EXPECT_EQ(wnd->AttachedListView(), list);
  Run(R"(
    list:SetListItemCount(wnd.maxnum + 1)
    tip = list:GetShownItemByItemIndex(wnd.maxnum)
    wnd:SetLoadingTipStatus(2)
    wnd:UpdateLoadingTip(tip)
  )");
  Results({{"return tip.templateName, list:GetShownItemByItemIndex(0).templateName", "Down,Item"},
           {"return tip.transform:Find('Root/Text'):GetComponent(typeof(HostEngine.UI.Text)).text",
            "Loading ..."}});
  // A nil item is left alone, as the window's own redraw does.
  Run("wnd:UpdateLoadingTip(nil) wnd.mLoopListView = nil");
  EXPECT_FALSE(wnd->AttachedListView());
}

}  // namespace
