/*
 * Checks how a drag step's angle decides which of two overlapping controls stays enabled: the
 * component's own scroll view or another control, which is a button or an outer scroll view. Each
 * OnDrag enables one and disables the other, and OnEndDrag turns both back on.
 */
#include "ui/NestedScrollRect.h"

#include "Widget_fixture.h"

namespace {

class NestedScrollRectTest : public widgettest::WidgetTest {
 protected:
  // Makes a step of length 10 turned away from straight up: 0 gives (0, 10), 90 gives about (10,
  // 0) and 30 gives about (5, 8.7).
  static host::PointerEventDataPtr Step(float angleFromUp) {
    float r = angleFromUp * 3.14159265f / 180;
    return Event({10 * std::sin(r), 10 * std::cos(r)});
  }
};

TEST_F(NestedScrollRectTest, ButtonAndViewTakeTurnsByTheStepAngle) {
  auto go = Element("view", {100, 100}, {0, 0});
  auto view = go->AddComponent<host::ScrollRect>();
  auto button = Element("btn", {100, 100}, {0, 0})->AddComponent<host::Button>();
  auto nested = go->AddComponent<NestedScrollRect2>();
  nested->another_Button = button;
  nested->OnDrag(Step(90));
  EXPECT_FALSE(view->GetEnabled());
  EXPECT_TRUE(button->GetEnabled());
  nested->OnDrag(Step(30));
  EXPECT_TRUE(view->GetEnabled());
  EXPECT_FALSE(button->GetEnabled());
  nested->OnEndDrag(Step(0));
  EXPECT_TRUE(view->GetEnabled());
  EXPECT_TRUE(button->GetEnabled());
}

TEST_F(NestedScrollRectTest, InnerViewFindsTheOuterAndSkipsWhenThereIsNone) {
  auto outerGo = Element("outer", {300, 300}, {0, 0});
  auto outer = outerGo->AddComponent<host::ScrollRect>();
  auto innerGo = Element("inner", {100, 100}, {0, 0}, outerGo);
  auto inner = innerGo->AddComponent<host::ScrollRect>();
  auto nested = innerGo->AddComponent<NestedScrollRect>();
  // No frame has run yet, so the outer view must be found while the component is being added.
  EXPECT_EQ(nested->anotherScrollRect, outer);
  nested->OnDrag(Step(100));
  EXPECT_FALSE(inner->GetEnabled());
  EXPECT_TRUE(outer->GetEnabled());
  nested->OnEndDrag(Step(0));
  EXPECT_TRUE(inner->GetEnabled());

  auto loneGo = Element("lone", {100, 100}, {0, 0});
  auto lone = loneGo->AddComponent<host::ScrollRect>();
  auto alone = loneGo->AddComponent<NestedScrollRect>();
  EXPECT_FALSE(alone->anotherScrollRect);
  alone->OnBeginDrag(Step(0));
  // With no outer view to hand over to, a drag must not switch the lone view off.
  alone->OnDrag(Step(0));
  EXPECT_TRUE(lone->GetEnabled());
}

}  // namespace
