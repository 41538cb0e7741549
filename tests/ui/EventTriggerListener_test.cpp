/*
 * Checks a listener component that is also the object's EventTrigger and hands pointer, submit and
 * move events to callbacks held in its fields. The tests get it through GetListener, assign
 * fields, then raise events with the simulated pointer or by calling the handlers directly.
 */
#include "ui/EventTriggerListener.h"

#include <string>
#include <vector>

#include "Widget_fixture.h"

namespace {

class EventTriggerListenerTest : public widgettest::WidgetTest {};

TEST_F(EventTriggerListenerTest, GetListenerAddsOnce) {
  auto go = Element("btn", {100, 100}, {0, 0});
  auto l = EventTriggerListener::GetListener(go);
  ASSERT_TRUE(l);
  EXPECT_EQ(EventTriggerListener::GetListener(go), l);
  EXPECT_EQ(go->GetComponent<host::EventTrigger>(), l);
}

TEST_F(EventTriggerListenerTest, OnlyTheAssignedCallbackRunsAndTriggerEntriesDoNot) {
  auto go = Element("btn", {100, 100}, {0, 0});
  auto l = EventTriggerListener::GetListener(go);
  std::vector<std::string> log;
  l->onPointerDown = EventTriggerListener::PointerEventDelegate::FromCallable(
      [&](auto g, auto) { log.push_back(g->GetName() + " down"); });
  // An entry in the triggers list must stay silent: the press and release below make a click, yet
  // only the pointer-down callback may log.
  l->triggers.push_back(
      {host::EventTriggerType::PointerClick, {[&](auto&) { log.push_back("entry"); }}});
  pointer.Press(Screen({0, 0}));
  pointer.Release(Screen({0, 0}));
  EXPECT_EQ(log, (std::vector<std::string>{"btn down"}));
}

TEST_F(EventTriggerListenerTest, EveryKindCallsItsOwnField) {
  auto go = Element("obj", {100, 100}, {0, 0});
  auto l = EventTriggerListener::GetListener(go);
  int base = 0, axis = 0;
  l->onSubmit = EventTriggerListener::BaseEventDelegate::FromCallable([&](auto, auto) { ++base; });
  l->onMove = EventTriggerListener::AxisEventDelegate::FromCallable([&](auto, auto) { ++axis; });
  l->OnSubmit(std::make_shared<host::BaseEventData>());
  // Cancel has no callback assigned, so this call must pass quietly and leave base at 1.
  l->OnCancel(std::make_shared<host::BaseEventData>());
  l->OnMove(std::make_shared<host::AxisEventData>());
  EXPECT_EQ(base, 1);
  EXPECT_EQ(axis, 1);
}

}  // namespace
