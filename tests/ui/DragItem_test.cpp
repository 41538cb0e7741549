/*
 * Checks a slot item that tells clicks, long presses and drags apart. A drag hides the item's
 * visual and moves a copy along with the pointer; releasing it reports a swap, a removal or
 * nothing, depending on what lies below. However the drag ends, even by a throwing callback or by
 * disabling the item, the visual must return and the copy must go. Tests build their slots through
 * one helper, which feeds the recorded lists.
 */
#include "ui/DragItem.h"

#include <string>
#include <vector>

#include "Widget_fixture.h"
#include "host/system/LogCapture.h"
#include "host/ui/Canvas.h"

namespace {

struct Slot {
  std::shared_ptr<DragItem> item;
  std::shared_ptr<host::GameObject> visual;
};

class DragItemTest : public widgettest::WidgetTest {
 protected:
  // The visual is a child of the slot and is what a drag hides, while the slot object itself stays
  // active.
  Slot MakeSlot(const std::string& name, host::Vector2 at, int index, int pos, int team) {
    auto go = Element(name, {100, 100}, at);
    auto visual = Element(name + "Visual", {100, 100}, {0, 0}, go);
    visual->AddComponent<host::CanvasGroup>();
    visual->GetComponent<host::Image>()->raycastTarget = false;  // the slot itself takes drops
    auto item = go->AddComponent<DragItem>();
    item->InitTeam(
        canvasObject->GetTransform(), visual->GetTransform(), index, team,
        DragItem::DelegateEndDrag::FromCallable([this](int a, int b, int c, int d, int e, int f) {
          swaps.push_back({a, b, c, d, e, f});
        }),
        DragItem::DelegateOnClick::FromCallable(
            [this](std::shared_ptr<host::GameObject> g) { clicks.push_back(g); }),
        DragItem::DelegateUnHero::FromCallable([this](int i, int p) {
          removals.push_back({i, p});
        }));
    // InitTeam takes no position, so it is set afterwards; a slot left at 0 accepts no swap.
    item->pos = pos;
    return {item, visual};
  }
  std::vector<std::vector<int>> swaps;
  std::vector<std::shared_ptr<host::GameObject>> clicks;
  std::vector<std::vector<int>> removals;
};

// 1.4 s is still a click and 1.6 s is a long press. The long press is reported while the button is
// down, and the later release adds neither a click nor a second report.
TEST_F(DragItemTest, ShortPressClicksLongPressOnlyReportsTheLongPress) {
  auto a = MakeSlot("a", {0, 0}, 1, 1, 0);
  int longPresses = 0;
  a.item->OnPointer = DragItem::DelegatePointerClick::FromCallable([&](auto) { ++longPresses; });
  pointer.Press(Screen({0, 0}));
  Advance(1.4);
  pointer.Release(Screen({0, 0}));
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0], a.item->GetGameObject());
  pointer.Press(Screen({0, 0}));
  Advance(1.6);
  EXPECT_EQ(longPresses, 1);
  pointer.Release(Screen({0, 0}));
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_EQ(longPresses, 1);
}

// Twelve steps of 0.25 s give only five reports, 0.25 to 1.25; from 1.5 s on the press counts as
// long and the reports stop.
TEST_F(DragItemTest, HeldTimeIsReportedUntilTheLongPressTime) {
  auto a = MakeSlot("a", {0, 0}, 1, 1, 0);
  std::vector<float> held;
  a.item->oncontinuedPointerDelegate =
      DragItem::DelegateContinuedPointer::FromCallable([&](auto, float t) { held.push_back(t); });
  pointer.Press(Screen({0, 0}));
  Advance(3.0, 0.25);
  ASSERT_EQ(held.size(), 5u);
  for (size_t i = 0; i < held.size(); ++i) EXPECT_NEAR(held[i], 0.25 * (i + 1), 1e-4);
}

TEST_F(DragItemTest, DropOnAnotherSlotSwapsAndRestoresTheVisual) {
  auto a = MakeSlot("a", {0, 0}, 1, 1, 7);
  auto b = MakeSlot("b", {200, 0}, 2, 3, 8);
  host::LogCapture log(true);
  pointer.Press(Screen({0, 0}));
  pointer.Move(Screen({30, 0}));
  ASSERT_TRUE(a.item->MoveItem());
  EXPECT_FALSE(a.visual->ActiveSelf());
  // The logged offset is the pointer's travel from the press point, here 30 to the right.
  EXPECT_TRUE(log.Contains(host::LogType::Log, "偏移量：x = 30 Y: 0"));
  pointer.Move(Screen({200, 10}));
  // Screen positions are shifted by (400, 300), so {200, 10} becomes (600, 310): the copy sits
  // right at the pointer.
  EXPECT_EQ(a.item->MoveItem()->GetPosition(), (host::Vector3{600, 310, 0}));
  // Kept so that the object can still be examined after the item lets go of it.
  auto copy = a.item->MoveItem();
  pointer.Release(Screen({200, 10}));
  // Slot a supplies 1 and 1, slot b its index 2 and position 3, followed by the teams 7 and 8.
  EXPECT_EQ(swaps, (std::vector<std::vector<int>>{{1, 1, 2, 3, 7, 8}}));
  EXPECT_TRUE(a.visual->ActiveSelf());
  EXPECT_FALSE(a.item->MoveItem());
  EXPECT_TRUE(clicks.empty());
  // Destruction takes effect with the next frame, so the copy is checked only after it.
  engine.Frame(0.02);
  EXPECT_TRUE(host::Object::IsNull(copy));
}

// A target with position 0 and one with the dragged item's own index both swallow the drop:
// neither a swap nor a removal is reported.
TEST_F(DragItemTest, DropsThatGetNoReport) {
  struct Case {
    const char* what;
    int targetIndex, targetPos;
  } cases[] = {{"slot without position", 2, 0}, {"same index", 1, 4}};
  for (const auto& c : cases) {
    swaps.clear();
    auto a = MakeSlot("a", {0, 0}, 1, 1, 0);
    auto b = MakeSlot("b", {200, 0}, c.targetIndex, c.targetPos, 0);
    pointer.Press(Screen({0, 0}));
    pointer.Move(Screen({30, 0}));
    pointer.Move(Screen({200, 0}));
    pointer.Release(Screen({200, 0}));
    EXPECT_TRUE(swaps.empty()) << c.what;
    EXPECT_TRUE(removals.empty()) << c.what;
    EXPECT_TRUE(a.visual->ActiveSelf()) << c.what;
    // Both slots go at once, because the next round puts new ones in the same places and old ones
    // could catch the pointer.
    host::Object::DestroyImmediate(a.item->GetGameObject());
    host::Object::DestroyImmediate(b.item->GetGameObject());
  }
}

TEST_F(DragItemTest, DropOutsideEverySlotRemoves) {
  auto a = MakeSlot("a", {0, 0}, 4, 2, 0);
  pointer.Press(Screen({0, 0}));
  pointer.Move(Screen({30, 0}));
  // Far outside the 100 x 100 slot around the origin, with no other slot there.
  pointer.Release(Screen({300, 250}));
  EXPECT_EQ(removals, (std::vector<std::vector<int>>{{4, 2}}));
}

TEST_F(DragItemTest, FailingCallbackStillRestoresTheVisual) {
  auto a = MakeSlot("a", {0, 0}, 4, 2, 0);
  // Replaces the callback given at set-up; the drop must use the current one.
  a.item->UnHero = DragItem::DelegateUnHero::FromCallable(
      [](int, int) { throw std::runtime_error("script error"); });
  host::LogCapture log(true);
  pointer.Press(Screen({0, 0}));
  pointer.Move(Screen({30, 0}));
  pointer.Release(Screen({300, 250}));
  EXPECT_TRUE(a.visual->ActiveSelf());
  EXPECT_FALSE(a.item->MoveItem());
  // The exception ends up in the log as an error instead of leaving the release.
  EXPECT_TRUE(log.Contains(host::LogType::Error, "script error"));
}

TEST_F(DragItemTest, DisablingMidDragDropsTheCopy) {
  auto a = MakeSlot("a", {0, 0}, 4, 2, 0);
  pointer.Press(Screen({0, 0}));
  pointer.Move(Screen({30, 0}));
  ASSERT_TRUE(a.item->MoveItem());
  // No release follows, so disabling alone has to end the drag.
  a.item->SetEnabled(false);
  EXPECT_TRUE(a.visual->ActiveSelf());
  EXPECT_FALSE(a.item->MoveItem());
}

}  // namespace
