/*
 * Checks that an EventTrigger runs the callbacks whose entry matches the incoming pointer event
 * and leaves the others alone. Press and release go through PointerInput, so the raycast and the
 * event delivery are exercised too.
 */
#include "host/ui/EventTrigger.h"

#include "Ui_fixture.h"
#include "host/ui/Graphic.h"
#include "host/ui/PointerInput.h"

namespace {

class EventTriggerTest : public uitest::UiTest {
 protected:
  host::PointerInput pointer;
};

TEST_F(EventTriggerTest, EventTriggerRunsOnlyTheEntriesOfTheKind) {
  auto go = Element("btn", {50, 50}, {300, 200});
  go->AddComponent<host::Image>();
  auto trig = go->AddComponent<host::EventTrigger>();
  int downs = 0, ups = 0;
  trig->triggers.push_back({host::EventTriggerType::PointerDown, {[&](auto&) { ++downs; }}});
  trig->triggers.push_back({host::EventTriggerType::PointerUp, {[&](auto&) { ++ups; }}});
  // The element's offset (300, 200) from the screen centre (400, 300) puts it at (700, 500).
  pointer.Press({700, 500});
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 0);
  pointer.Release({700, 500});
  EXPECT_EQ(ups, 1);
}

}  // namespace
