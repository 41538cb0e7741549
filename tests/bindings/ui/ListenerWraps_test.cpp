// The event listeners, click listeners, drag slots and scroll views as scripts reach them:
// callbacks set from scripts run when the widget is driven from C++, read back as what was set
// and come off again.
#include "bindings/delegates/DelegateFactory.h"
#include "bindings/ui/UiScriptTypes.h"
#include "host/lua/ArgObjects.h"
#include "host/object/GameObject.h"
#include "host/ui/EventData.h"
#include "tests/support/BoundLua.h"
#include "ui/ButtonSize.h"
#include "ui/DragItem.h"
#include "ui/DragItemClickListener.h"
#include "ui/DragItemMove.h"
#include "ui/EventTriggerListener.h"
#include "ui/MultiTouchScrollRect.h"
#include "ui/PScrollView.h"
#include "ui/PointerClickListener.h"

namespace {

// Runs widget components from both sides of the binding: scripts set callbacks or call methods,
// C++ fires the widget, and counters or logs kept in Lua show what ran. All components sit on one
// game object, published to scripts as go. Add attaches a component and publishes it as a global,
// so it must come before the script that names it. Statements within a test share one Lua state,
// so later checks build on what earlier ones left.
class ListenerWrapsTest : public kvltest::BoundLua<> {
 protected:
  ListenerWrapsTest() {
    m_go = host::GameObject::Create("Widget");
    Set("go", m_go);
    Set("ev", std::make_shared<host::PointerEventData>());
  }
  // This body runs before the base class is destroyed, so the object and its components go while
  // the base that supplies L() still exists.
  ~ListenerWrapsTest() override { host::Object::DestroyImmediate(m_go); }
  template <class T>
  void Set(const char* name, const std::shared_ptr<T>& v) {
    // Push leaves one value on the Lua stack and lua_setglobal pops it, so the stack ends at the
    // height it began.
    host::lua::Arg<std::shared_ptr<T>>::Push(L(), v);
    lua_setglobal(L(), name);
  }
  template <class T>
  std::shared_ptr<T> Add(const char* name) {
    auto c = m_go->AddComponent<T>();
    Set(name, c);
    return c;
  }
  // Takes a handle on a global function and then pops the stack value, so the returned handle does
  // not depend on a stack slot.
  host::lua::Function Fn(const char* global) {
    lua_getglobal(L(), global);
    host::lua::Function f = host::lua::Function::FromStack(L(), -1);
    lua_pop(L(), 1);
    return f;
  }
  std::shared_ptr<host::GameObject> m_go;
};

TEST_F(ListenerWrapsTest, AssignedCallbackRunsReadsBackEqualAndComesOff) {
  auto item = Add<DragItem>("item");
  auto listener = Add<EventTriggerListener>("listener");
  auto click = Add<PointerClickListener>("click");
  auto slider = Add<SliderDrag>("slider");
  // Each closure logs its tag and its argument count. select('#', ...) counts nil arguments too,
  // so a null event still shows up in the count.
  Run(R"(
    calls = {}
    function note(tag) return function(...) calls[#calls + 1] = tag .. select('#', ...) end end
    onClick = note("item") ; item.OnClick = onClick
    listener.onPointerClick = note("listener")
    click.onClick = note("click")
    slider._up = note("up") ; slider._down = SliderDrag.IPoniteDownDelegate(note("down"))
  )");
  item->OnClick(m_go);
  listener->OnPointerClick(std::make_shared<host::PointerEventData>());
  click->OnPointerClick(std::make_shared<host::PointerEventData>());
  // The start of the drag runs _up and its end runs _down, which gives the "up1,down1" at the end
  // of the expected log.
  slider->OnBeginDrag(nullptr);
  slider->OnEndDrag(nullptr);
  EXPECT_EQ(Eval("return table.concat(calls, ',')"), "item1,listener2,click2,up1,down1");
  // The rows run in order on the same item. A delegate built afresh from onClick equals the stored
  // one, a callback that was not set reads as nil, and subtracting the only callback leaves nil.
  Results({
      {"return item.OnClick == DragItem.DelegateOnClick(onClick)", "true"},
      {"return item.OnClick == item.OnClick, item.UnHero", "true,nil"},
      {"item.OnClick = item.OnClick - onClick return item.OnClick", "nil"},
      {"item.OnClick = nil return item.OnClick", "nil"},
  });
  EXPECT_FALSE(item->OnClick);
  Run("item.OnClick = onClick");
  ASSERT_TRUE(item->OnClick);
  // Removal matches on the Lua function: Fn fetches a new handle on the same global. What remains
  // is returned, so it has to be assigned back.
  item->OnClick = DelegateFactory::RemoveDelegate(item->OnClick, Fn("onClick"));
  EXPECT_FALSE(item->OnClick) << "the read-back delegate is the assigned one's bridge";
  EXPECT_NE(
      Error("item.OnClick = HTTP.http_cb_t(onClick)").find("DragItem.DelegateOnClick expected"),
      std::string::npos)
      << "a delegate of another type is refused";
}

TEST_F(ListenerWrapsTest, ClickEventsAddAndRemoveButRefusePlainAssignment) {
  auto list = Add<DragItemClickListener>("list");
  auto view = Add<ScrollViewItemClickListener>("view");
  // Adding to the event and assigning the result back is the accepted form. The listeners add 1
  // and 10, so a total of 11 proves that each ran exactly once.
  Run(R"(
    n = 0
    f = function(go, e) n = n + 1 end
    list.onClick = list.onClick + f
    view:Init(nil, function(go) n = n + 10 end)
  )");
  // A click on the list item takes a press followed by a release, so both are sent.
  auto tap = [&] {
    list->OnPointerDown(nullptr);
    list->OnPointerUp(std::make_shared<host::PointerEventData>());
  };
  tap();
  view->OnPointerClick(nullptr);
  EXPECT_EQ(Eval("return n"), "11");
  Run("list.onClick = list.onClick - f");
  // With f removed the second tap adds nothing, and n stays at 11.
  tap();
  EXPECT_EQ(Eval("return n"), "11");
  Errors({
      {"list.onClick = f",
       "The event 'DragItemClickListener.onClick' can only appear on the left hand side of += or "
       "-= when used outside of the type 'DragItemClickListener'"},
      {"view.onClick = nil",
       "The event 'ScrollViewItemClickListener.onClick' can only appear on the left hand side of "
       "+= or -= when used outside of the type 'ScrollViewItemClickListener'"},
  });
}

TEST_F(ListenerWrapsTest, FormsAreChosenByCount) {
  auto click = Add<PointerClickListener>("click");
  auto slot = Add<DragItem>("slot");
  auto scroll = Add<host::ScrollRect>("scroll");
  auto move = Add<DragItemMove>("move");
  Set("t", m_go->GetTransform());
  Run("click:Init(scroll)");
  EXPECT_EQ(click->scrollRect, scroll);
  EXPECT_FALSE(click->moveItem);
  Run("click:Init(scroll, slot)");
  EXPECT_EQ(click->moveItem, slot);
  // An explicit nil still counts as an argument, so this picks the two-argument form and clears
  // the slot set just before.
  Run("click:Init(scroll, nil)");
  EXPECT_FALSE(click->moveItem);
  // The calls pass 8 and 12 arguments. The second one decides the values read below: index is its
  // third argument, 3, and the team id its eleventh, 6.
  Run(R"(
    f = function() end
    move:NewInitPit(t, t, 1, 2, f, f, f, f)
    move:NewInitPit(t, t, 3, 4, f, f, f, f, 5, f, 6, 7)
  )");
  EXPECT_EQ(move->index, 3);
  EXPECT_EQ(move->GetTeamid(), 6);
  // Ten arguments fall between the two accepted counts and match neither. slot:Init() reports '1'
  // because the colon passes slot itself.
  Errors({
      {"click:Init(scroll, slot, 1)", "invalid arguments to method: PointerClickListener.Init"},
      {"move:NewInitPit(t, t, 1, 2, f, f, f, f, 5, f)",
       "invalid arguments to method: DragItemMove.NewInitPit"},
      {"slot:Init()", "no overload for method takes '1' arguments"},
  });
}

TEST_F(ListenerWrapsTest, StaticGettersTakeTheObjectWithADot) {
  Results({
      {"local l = EventTriggerListener.GetListener(go) "
       "return l == EventTriggerListener.GetListener(go)",
       "true"},
      {"return PointerClickListener.Get(go) == PointerClickListener.Get(go)", "true"},
  });
  // The test added no listener itself, so the component found here was attached by GetListener;
  // the second call handed back the same one.
  EXPECT_TRUE(m_go->GetComponent<EventTriggerListener>());
  // The colon passes l ahead of go, which makes two arguments for a function that takes one.
  Errors({{"local l = EventTriggerListener.GetListener(go) l:GetListener(go)",
           "no overload for method takes '2' arguments"}});
}

TEST_F(ListenerWrapsTest, ScrollViewsAddCallbacksAndKeepComputedValuesReadOnly) {
  auto rect = Add<KVLScrollRect>("rect");
  Run(R"(
    stops = 0
    s = KVLScrollRect.stopcb(function() stops = stops + 1 end)
    rect:AddStopMovement(s) rect:AddStopMovement(s)
    rect:AddOnDragCB(KVLScrollRect.callb(function(e) end))
  )");
  rect->StopMovement();
  EXPECT_EQ(Eval("return stops"), "2") << "the same callback added twice runs twice";
  // A stop called from the script runs both entries as well, taking the count from 2 to 4.
  Run("rect:StopMovement()");
  EXPECT_EQ(Eval("return stops"), "4");
  EXPECT_EQ(Eval("return rect.MultiTouchPosition.x"), "0");
  // The property is assigned its own value, so the type is right and the refusal comes from its
  // being read-only.
  EXPECT_NE(Error("rect.MultiTouchPosition = rect.MultiTouchPosition").find("is read-only"),
            std::string::npos);
}

TEST_F(ListenerWrapsTest, RecycledListFillsThroughTheScriptFunctionAndNamesItsEnd) {
  auto list = Add<PScrollView>("list");
  // A nil fill function is accepted here. The field named end is a Lua keyword, so scripts must
  // reach it with brackets and a string.
  Results({
      {"list:SetPScrollViewLua(3, 100, 1, 0, 0, nil) return 1", "1"},
      {"list.DoSign = true list['end'] = 7 return list.DoSign, list['end'], list._PageMaxNum",
       "true,7,0"},
      {"list.DelegateInitDate = function(obj, i) end "
       "return list.DelegateInitDate ~= nil",
       "true"},
  });
  EXPECT_EQ(list->end, 7);
  EXPECT_TRUE(list->DelegateInitDate);
}

TEST_F(ListenerWrapsTest, PressedButtonAddsItsListenerOnce) {
  auto button = Add<ButtonSize>("button");
  // Adding the same function again has no effect: one Invoke leaves n at 1, whereas the scroll
  // view's stop callback ran twice.
  Run("n = 0 f = function() n = n + 1 end button:AddListener(f) button:AddListener(f)");
  button->onClick.Invoke();
  EXPECT_EQ(Eval("return n"), "1");
}

}  // namespace
