// The recycled list filled by a script: the script hands its fill function to the list, which
// calls it for every row item it binds.
#include "bindings/engine/UiEngineTypes.h"
#include "bindings/ui/UiScriptTypes.h"
#include "host/lua/ArgObjects.h"
#include "host/ui/ScrollRect.h"
#include "tests/support/BoundLua.h"
#include "ui/PScrollView.h"
#include "ui/Widget_fixture.h"

namespace {

// Builds a small scroll view in C++, hands its list to Lua and checks that fill functions and
// click listeners supplied by scripts are the ones the list calls. Build must run first in each
// test, because it creates the objects and sets the global list that the scripts use.
class PScrollViewWrapTest : public kvltest::BoundLua<widgettest::WidgetTest> {
 protected:
  // Nests view, list, Content, Item and cell, parents first because each Element call takes its
  // parent. The scroll rect gets its content only once that object exists.
  void Build() {
    auto viewGo = Element("view", {300, 500}, {0, 0}, nullptr, false);
    auto scroll = viewGo->AddComponent<host::ScrollRect>();
    auto listGo = Element("list", {300, 500}, {0, 0}, viewGo, false);
    list = listGo->AddComponent<PScrollView>();
    auto content = Element("Content", {300, 100}, {0, 0}, listGo, false);
    auto item = Element("Item", {300, 100}, {0, 0}, content, false);
    Element("cell", {80, 80}, {-100, 0}, item, false);
    scroll->content = content->GetComponent<host::RectTransform>();
    host::lua::Arg<std::shared_ptr<PScrollView>>::Push(L(), list);
    lua_setglobal(L(), "list");
  }
  std::shared_ptr<PScrollView> list;
};

TEST_F(PScrollViewWrapTest, ScriptFillFunctionRunsForEveryItemAndCanBeReplacedByADelegate) {
  Build();
  // Row indices start at 0, so three items are logged as 0, 1 and 2, each with an object that is
  // not nil.
  Run(R"(
    rows = {}
    list:SetPScrollViewLua(3, 100, 1, 0, 0, function(obj, index)
      rows[#rows + 1] = tostring(obj ~= nil) .. index
    end)
  )");
  EXPECT_EQ(Eval("return table.concat(rows, ',')"), "true0,true1,true2");
  // The delegate is built with t as its self, which arrives ahead of obj and index.
  Run(R"(
    seen = {}
    t = {}
    list:SetPScrollView(2, 100, 1, 0, 0,
        PScrollView.DelegateDate(function(self, obj, index) seen[#seen + 1] = self == t end, t))
  )");
  EXPECT_EQ(Eval("return #seen, seen[1]"), "2,true");
  // The colon makes list argument 1, so the 5 in the function's place is argument 7.
  Errors({{"list:SetPScrollViewLua(3, 100, 1, 0, 0, 5)",
           "bad argument #7 to 'PScrollView.SetPScrollViewLua' (function expected, got number)"}});
}

TEST_F(PScrollViewWrapTest, ClickEventReadByAScriptIsTheListsOwn) {
  Build();
  Run("n = 0 list.ClickCallback:AddListener(function() n = n + 1 end)");
  // Invoking the C++ member reaches the listener added by the script, so the script was not given
  // a copy.
  list->ClickCallback.Invoke();
  Results({{"return n, list.ClickCallback:GetListenerCount()", "1,1"}});
  // Assigning an event copies its listeners into the list's own.
  auto other = std::make_shared<host::ButtonClickedEvent>();
  host::lua::Arg<std::shared_ptr<host::ButtonClickedEvent>>::Push(L(), other);
  lua_setglobal(L(), "other");
  // The copy replaces the earlier listener: n goes from 1 to 11, where keeping both would give 12.
  Run("other:AddListener(function() n = n + 10 end) list.ClickCallback = other");
  list->ClickCallback.Invoke();
  Results({{"return n", "11"}});
}

}  // namespace
