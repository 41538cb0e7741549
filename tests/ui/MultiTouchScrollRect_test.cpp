/*
 * Drives a scroll view whose drags follow the fingers in TouchInput instead of the position in the
 * pointer event. The tests set touches, call the drag handlers with a pointer id and read the
 * outcome from the content's y. From begin to end of a drag the view holds one pointer id, and it
 * runs the callbacks registered on it along the way.
 */
#include "ui/MultiTouchScrollRect.h"

#include <vector>

#include "Widget_fixture.h"
#include "host/input/TouchInput.h"

namespace {

class MultiTouchScrollRectTest : public widgettest::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    auto view = Element("view", {400, 400}, {0, 0});
    scroll = view->AddComponent<KVLScrollRect>();
    scroll->content =
        Element("Content", {400, 1000}, {0, 0}, view, false)->GetComponent<host::RectTransform>();
    // Unrestricted movement keeps clamping and spring-back out of the result, so the content moves
    // by exactly the finger's travel.
    scroll->movementType = host::ScrollRect::MovementType::Unrestricted;
    scroll->horizontal = false;
  }
  void TearDown() override {
    // The touch list is shared by the whole process, so fingers left in it would reach the next
    // test.
    host::TouchInput::Clear();
    WidgetTest::TearDown();
  }
  static host::PointerEventDataPtr At(int id, host::Vector2 p) {
    auto e = std::make_shared<host::PointerEventData>();
    e->pointerId = id;
    e->position = p;
    return e;
  }
  static void Touches(std::vector<host::Vector2> points) {
    std::vector<host::Touch> t;
    for (size_t i = 0; i < points.size(); ++i) {
      host::Touch touch;
      touch.fingerId = static_cast<int>(i);
      touch.position = points[i];
      t.push_back(touch);
    }
    host::TouchInput::SetTouches(t);
  }
  float ContentY() const { return scroll->content->GetAnchoredPosition().y; }
  std::shared_ptr<KVLScrollRect> scroll;
};

TEST_F(MultiTouchScrollRectTest, WithoutTouchesNothingScrollsButBeginCallbacksRun) {
  int begins = 0;
  scroll->AddOnBeginDragCB(KVLScrollRect::callb::FromCallable([&](auto) { ++begins; }));
  scroll->OnBeginDrag(At(0, {400, 300}));
  // The event itself moves up by 100, but without a touch there is no finger to follow.
  scroll->OnDrag(At(0, {400, 400}));
  EXPECT_EQ(begins, 1);
  EXPECT_FALSE(scroll->IsDragging());
  EXPECT_EQ(ContentY(), 0);
}

TEST_F(MultiTouchScrollRectTest, TwoFingersFollowTheFirstAndOtherPointersAreIgnored) {
  Touches({{400, 300}, {100, 100}});
  auto begin = At(3, {999, 999});
  scroll->OnBeginDrag(begin);
  EXPECT_EQ(begin->position, (host::Vector2{400, 300}));  // overwritten for later receivers
  EXPECT_EQ(scroll->GetPointerId(), 3);
  Touches({{400, 350}, {100, 100}});
  scroll->OnDrag(At(3, {0, 0}));
  // The first finger went from y 300 to 350, hence 50; the event's own position plays no part.
  EXPECT_EQ(ContentY(), 50);
  Touches({{400, 380}, {100, 200}});
  // Pointer 4 does not hold the drag, so the finger's further 30 pixels are not applied.
  scroll->OnDrag(At(4, {0, 0}));
  EXPECT_EQ(ContentY(), 50);
  scroll->OnEndDrag(At(3, {0, 0}));
  // -100 stands for no pointer holding the drag.
  EXPECT_EQ(scroll->GetPointerId(), -100);
  EXPECT_FALSE(scroll->IsDragging());
}

TEST_F(MultiTouchScrollRectTest, CallbacksRunInOrderAndOneFailureDoesNotStopTheRest) {
  std::vector<int> ran;
  auto add = [&](int n, bool fail) {
    scroll->AddEndDrag(KVLScrollRect::callb::FromCallable([&ran, n, fail](auto) {
      ran.push_back(n);
      if (fail) throw std::runtime_error("boom");
    }));
  };
  add(1, true);
  add(2, false);
  Touches({{400, 300}});
  scroll->OnEndDrag(At(0, {}));
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  int stops = 0;
  auto stop = KVLScrollRect::stopcb::FromCallable([&] { ++stops; });
  scroll->AddStopMovement(stop);
  // Adding the same delegate twice registers it twice, hence two calls for one StopMovement.
  scroll->AddStopMovement(stop);
  scroll->SetVelocity({0, 100});
  scroll->StopMovement();
  EXPECT_EQ(stops, 2);
  EXPECT_EQ(scroll->GetVelocity(), (host::Vector2{}));
}

}  // namespace
