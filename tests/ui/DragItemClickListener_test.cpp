/*
 * Checks an item inside a scroll view, where the start of a drag decides what the whole gesture
 * does. An upward pull creates a copy that can be dropped on a slot, and other directions are
 * passed on to the list. The tests drive this through the simulated pointer or by calling the drag
 * handlers directly, and read the result from the copy, the list's state and the recorded
 * callbacks.
 */
#include "ui/DragItemClickListener.h"

#include <vector>

#include "Widget_fixture.h"
#include "ui/DragItem.h"

namespace {

class DragItemClickListenerTest : public widgettest::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    auto view = Element("view", {400, 400}, {0, 0});
    scroll = view->AddComponent<host::ScrollRect>();
    auto content = Element("Content", {400, 1000}, {0, 0}, view, false);
    scroll->content = content->GetComponent<host::RectTransform>();
    // Without bounds the content follows the pointer exactly, so its position can be compared with
    // plain pointer travel.
    scroll->movementType = host::ScrollRect::MovementType::Unrestricted;
    auto go = Element("item", {100, 100}, {0, 0}, content);
    visual = Element("visual", {100, 100}, {0, 0}, go);
    visual->AddComponent<host::CanvasGroup>();
    listener = go->AddComponent<DragItemClickListener>();
    // The 5 is the item's own index, which comes back as the middle value of a drop.
    listener->Init(
        canvasObject->GetTransform(), visual->GetTransform(), 5,
        DragItemClickListener::DelegateEndDrag::FromCallable([this](int p, int f, int t) {
          drops.push_back({p, f, t});
        }),
        DragItemClickListener::VoidDelegate::FromCallable([this](auto, auto) { ++clicks; }), scroll,
        {}, {}, {}, {});
  }
  std::shared_ptr<host::ScrollRect> scroll;
  std::shared_ptr<host::GameObject> visual;
  std::shared_ptr<DragItemClickListener> listener;
  std::vector<std::vector<int>> drops;
  int clicks = 0;
};

// Straight up and both upward diagonals pull the item out. {10, 2} rises by only about 11 degrees
// and scrolls, as does anything downward.
TEST_F(DragItemClickListenerTest, DirectionDecidesBetweenPullOutAndScroll) {
  struct Case {
    host::Vector2 delta;
    bool pulls;
  } cases[] = {{{10, -10}, false}, {{10, 2}, false}, {{10, 10}, true},
               {{-10, 10}, true},  {{0, 10}, true},  {{-10, -10}, false}};
  for (const auto& c : cases)
    EXPECT_EQ(DragItemClickListener::PullsOut(c.delta), c.pulls) << c.delta.x << "," << c.delta.y;
}

TEST_F(DragItemClickListenerTest, FlatDragScrollsTheList) {
  pointer.Press(Screen({0, 0}));
  pointer.Move(Screen({0, -20}));
  pointer.Move(Screen({0, -60}));
  EXPECT_FALSE(listener->MoveItem());
  EXPECT_TRUE(scroll->IsDragging());
  // Counted from where the drag began, at -20, to -60; the first 20 units only start the drag.
  EXPECT_EQ(scroll->content->GetAnchoredPosition().y, -40);
  pointer.Release(Screen({0, -60}));
  EXPECT_FALSE(scroll->IsDragging());
}

// The upward delta {0, 10} would pull the item out of a resting list, but the remaining velocity
// takes precedence.
TEST_F(DragItemClickListenerTest, GlidingListScrollsWhateverTheDirection) {
  scroll->SetVelocity({0, 50});
  listener->OnBeginDrag(Event({0, 10}));
  EXPECT_FALSE(listener->MoveItem());
  EXPECT_TRUE(scroll->IsDragging());
}

TEST_F(DragItemClickListenerTest, UpwardDragDropsOnASlot) {
  auto slotGo = Element("slot", {100, 100}, {0, 150});
  auto slot = slotGo->AddComponent<DragItem>();
  slot->index = 9;
  slot->pos = 3;
  pointer.Press(Screen({0, 0}));
  pointer.Move(Screen({0, 20}));
  ASSERT_TRUE(listener->MoveItem());
  EXPECT_FALSE(visual->ActiveSelf());
  pointer.Move(Screen({0, 150}));
  pointer.Release(Screen({0, 150}));
  // Reports the slot's position 3, the dragged index 5 and the slot's index 9.
  EXPECT_EQ(drops, (std::vector<std::vector<int>>{{3, 5, 9}}));
  EXPECT_TRUE(visual->ActiveSelf());
  EXPECT_EQ(clicks, 0);
}

// The flat delta selects the scrolling path, so all three handlers have to cope with a null
// scrollRect.
TEST_F(DragItemClickListenerTest, MissingScrollViewCountsAsStillAndTakesNoForwarding) {
  listener->scrollRect = nullptr;
  listener->OnBeginDrag(Event({10, -10}));
  listener->OnDrag(Event({10, -10}));
  listener->OnEndDrag(Event({10, -10}));
  EXPECT_FALSE(listener->MoveItem());
}

// A press of 0.5 s counts as a click and one of 1.1 s does not, so the limit lies between them.
TEST_F(DragItemClickListenerTest, ShortPressClicksOnce) {
  pointer.Press(Screen({0, 0}));
  Advance(0.5);
  pointer.Release(Screen({0, 0}));
  pointer.Press(Screen({0, 0}));
  Advance(1.1);
  pointer.Release(Screen({0, 0}));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
