/*
 * Checks listeners that sit on an item inside a scroll view and share its pointer events between
 * clicking, scrolling and dragging. PointerClickListener picks the scroll view or a DragItem when
 * a drag begins, ScrollViewItemClickListener passes drags on to the view, and SliderDrag reports
 * the begin and end of a slider drag. The tests mix direct handler calls with the simulated
 * pointer, which also proves that real hits reach the listener.
 */
#include "ui/PointerClickListener.h"

#include <string>
#include <vector>

#include "Widget_fixture.h"
#include "ui/DragItem.h"

namespace {

class PointerClickListenerTest : public widgettest::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    auto view = Element("view", {400, 400}, {0, 0});
    scroll = view->AddComponent<host::ScrollRect>();
    scroll->content =
        Element("Content", {400, 1000}, {0, 0}, view, false)->GetComponent<host::RectTransform>();
    scroll->movementType = host::ScrollRect::MovementType::Unrestricted;
    // The item is a child of the content, so it moves along when the view scrolls; the click tests
    // depend on where it ends up.
    itemGo = Element("item", {100, 100}, {0, 0}, scroll->content->GetGameObject());
    slotGo = Element("slot", {100, 100}, {200, 0}, nullptr, false);
    slot = slotGo->AddComponent<DragItem>();
    // The drag item needs both its visual and the parent for the time of the move before a drag
    // can begin.
    slot->childItem = Element("visual", {100, 100}, {0, 0}, slotGo, false)->GetTransform();
    slot->movePar = canvasObject->GetTransform();
  }
  std::shared_ptr<host::ScrollRect> scroll;
  std::shared_ptr<host::GameObject> itemGo, slotGo;
  std::shared_ptr<DragItem> slot;
};

TEST_F(PointerClickListenerTest, AnyVerticalPartOfTheFirstMoveGoesToTheDragItem) {
  // A y of 0.5 beside an x of 10 is enough to choose the drag item, while a y of exactly 0 goes to
  // the view. Without a drag item even a vertical move scrolls.
  struct Case {
    host::Vector2 delta;
    bool withItem, toItem;
  } cases[] = {{{10, 0.5f}, true, true}, {{10, 0}, true, false}, {{0, 10}, false, false}};
  for (const auto& c : cases) {
    auto go = Element("l", {10, 10}, {0, 0}, nullptr, false);
    auto l = PointerClickListener::Get(go);
    if (c.withItem)
      l->Init(scroll, slot);
    else
      l->Init(scroll);
    l->OnBeginDrag(Event(c.delta));
    EXPECT_EQ(slot->MoveItem() != nullptr, c.toItem) << c.delta.x << "," << c.delta.y;
    EXPECT_EQ(scroll->IsDragging(), !c.toItem);
    // Ending the drag must also let go of the moved item, because the next case expects MoveItem
    // to be null again.
    l->OnEndDrag(Event({}));
    EXPECT_FALSE(scroll->IsDragging());
  }
}

TEST_F(PointerClickListenerTest, ClickAfterADragIsSuppressedThenReportedAgain) {
  int clicks = 0;
  auto l = PointerClickListener::Get(itemGo);
  EXPECT_EQ(PointerClickListener::Get(itemGo), l);
  l->InitClick(7, scroll,
               PointerClickListener::VoidDelegate::FromCallable([&](auto, auto) { ++clicks; }));
  EXPECT_EQ(l->_uid, 7);
  l->OnBeginDrag(Event({5, 0}));
  l->OnPointerClick(Event({}));  // a click inside the drag's press
  EXPECT_EQ(clicks, 0);
  l->OnEndDrag(Event({}));
  // The suppression must end with the drag, so this full press and release counts.
  pointer.Press(Screen({0, 0}));
  pointer.Release(Screen({0, 0}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerClickListenerTest, ItemListenerForwardsDragsAndSkipsAMissingView) {
  std::vector<std::shared_ptr<host::GameObject>> clicked;
  auto l = itemGo->AddComponent<ScrollViewItemClickListener>();
  l->Init(scroll, ScrollViewItemClickListener::DelegatePointerClick::FromCallable(
                      [&](auto g) { clicked.push_back(g); }));
  pointer.Press(Screen({0, 0}));
  pointer.Move(Screen({0, 20}));
  pointer.Move(Screen({0, 50}));
  // The drag starts at the first move, at 20, so the content travels 50 - 20 = 30 and not 50.
  EXPECT_EQ(scroll->content->GetAnchoredPosition().y, 30);
  pointer.Release(Screen({0, 50}));
  // The item has moved up by 30 with the content, so the pointer aims at its new centre. The
  // release at 50 ended a drag and must not be among the clicks.
  pointer.Press(Screen({0, 30}));
  pointer.Release(Screen({0, 30}));
  EXPECT_EQ(clicked, (std::vector<std::shared_ptr<host::GameObject>>{itemGo}));
  l->scrollRect = nullptr;
  // Without a view the three drag handlers must return without touching it.
  l->OnBeginDrag(Event({0, 5}));
  l->OnDrag(Event({0, 5}));
  l->OnEndDrag(Event({0, 5}));
}

TEST_F(PointerClickListenerTest, SliderDragReportsUpFirstAndDownLast) {
  auto go = Element("slider", {200, 20}, {0, -250});
  auto slider = go->AddComponent<host::Slider>();
  std::vector<std::string> log;
  slider->onValueChanged.AddListener([&](float) { log.push_back("value"); });
  auto drag = go->AddComponent<SliderDrag>();
  drag->Init(slider, SliderDrag::IPointerUpDelegata::FromCallable([&](int i) {
               log.push_back("up" + std::to_string(i));
             }),
             SliderDrag::IPoniteDownDelegate::FromCallable(
                 [&](int i) { log.push_back("down" + std::to_string(i)); }),
             3);
  drag->OnBeginDrag(Event({}));
  auto step = Event({});
  // The slider is 200 wide and centred on x 0, so x 50 lies (50 + 100) / 200 = 0.75 along it.
  step->position = Screen({50, -250});
  drag->OnDrag(step);
  drag->OnEndDrag(Event({}));
  // The first callback runs at the begin of the drag and the second at its end, both with the
  // index 3 given to Init.
  EXPECT_EQ(log, (std::vector<std::string>{"up3", "value", "down3"}));
  EXPECT_FLOAT_EQ(slider->GetValue(), 0.75f);
}

}  // namespace
