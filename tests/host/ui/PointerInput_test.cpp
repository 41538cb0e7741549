/*
 * Checks the order in which PointerInput turns presses, moves and releases into events, and which
 * object gets them. Target builds a 100x100 image with a Recorder, and all recorders of a test
 * write "name:event" into one shared log, so a single comparison covers both order and receiver.
 * Screen positions are the element's offset plus (400, 300).
 */
#include "host/ui/PointerInput.h"

#include <string>
#include <vector>

#include "Ui_fixture.h"
#include "host/ui/EventHandlers.h"
#include "host/ui/Graphic.h"

namespace {

using host::PointerEventData;
using P = std::shared_ptr<PointerEventData>;

// Records every event it gets, by name.
class Recorder : public host::Behaviour,
                 public host::IPointerDownHandler,
                 public host::IPointerUpHandler,
                 public host::IPointerClickHandler,
                 public host::IBeginDragHandler,
                 public host::IDragHandler,
                 public host::IEndDragHandler,
                 public host::IDropHandler,
                 public host::IPointerEnterHandler,
                 public host::IPointerExitHandler {
 public:
  // Points to the fixture's log and has to be set before the first event, because Add uses it
  // without a check; Target does this.
  std::vector<std::string>* log = nullptr;
  void Add(const char* what) { log->push_back(GetName() + ":" + what); }
  void OnPointerDown(const P&) override { Add("down"); }
  void OnPointerUp(const P&) override { Add("up"); }
  void OnPointerClick(const P&) override { Add("click"); }
  void OnBeginDrag(const P&) override { Add("begin"); }
  void OnDrag(const P&) override { Add("drag"); }
  void OnEndDrag(const P&) override { Add("end"); }
  void OnDrop(const P&) override { Add("drop"); }
  void OnPointerEnter(const P&) override { Add("enter"); }
  void OnPointerExit(const P&) override { Add("exit"); }
};

class PointerInputTest : public uitest::UiTest {
 protected:
  std::shared_ptr<Recorder> Target(const std::string& name, host::Vector2 pos) {
    auto go = Element(name, {100, 100}, pos);
    // The image is what the raycast hits; a Recorder alone would get no events.
    go->AddComponent<host::Image>();
    auto r = go->AddComponent<Recorder>();
    r->log = &log;
    return r;
  }
  std::vector<std::string> log;
  host::PointerInput pointer;
};

TEST_F(PointerInputTest, ClickWithoutDragHasPressUpClick) {
  Target("a", {0, 0});
  pointer.Press({400, 300});
  pointer.Move({403, 300});  // under the drag threshold
  pointer.Release({403, 300});
  EXPECT_EQ(log, (std::vector<std::string>{"a:enter", "a:down", "a:up", "a:click"}));
}

TEST_F(PointerInputTest, DragSuppressesClickAndDropsOnTheObjectBelow) {
  Target("a", {0, 0});
  Target("b", {200, 0});
  pointer.Press({400, 300});
  // Moving 20 pixels passes the drag threshold and starts the drag, but this move logs only
  // "begin"; "drag" follows with the next move.
  pointer.Move({420, 300});
  pointer.Move({600, 300});
  // The pressed object keeps the drag to the end: a gets "up" and "end" although the pointer is
  // over b, which gets only "drop". No click follows a drag.
  pointer.Release({600, 300});
  EXPECT_EQ(log, (std::vector<std::string>{"a:enter", "a:down", "a:begin", "a:exit", "b:enter",
                                           "a:drag", "a:up", "b:drop", "a:end"}));
  EXPECT_FALSE(pointer.IsPressed());
}

TEST_F(PointerInputTest, ReleaseOverAnotherObjectIsNoClick) {
  Target("a", {0, 0});
  Target("b", {200, 0});
  // The 200 pixel jump stays under this threshold, so it is the change of object and not a drag
  // that prevents the click. Hover is updated first, so exit and enter come before "up".
  pointer.dragThreshold = 1000;
  pointer.Press({400, 300});
  pointer.Release({600, 300});
  EXPECT_EQ(log, (std::vector<std::string>{"a:enter", "a:down", "a:exit", "b:enter", "a:up"}));
}

TEST_F(PointerInputTest, EventsGoToTheNearestParentWithAHandler) {
  auto parent = Target("p", {0, 0});
  auto child = Element("c", {50, 50}, {0, 0}, parent->GetGameObject());
  // The child is hit but has no handlers, so the events climb to p, while the raycast result still
  // names the child.
  child->AddComponent<host::Image>();
  pointer.Press({400, 300});
  pointer.Release({400, 300});
  EXPECT_EQ(log, (std::vector<std::string>{"p:enter", "p:down", "p:up", "p:click"}));
  EXPECT_EQ(pointer.Data()->pointerCurrentRaycast.gameObject, child);
}

TEST_F(PointerInputTest, DeltaIsTheMoveSinceTheLastEvent) {
  Target("a", {0, 0});
  pointer.Press({400, 300});
  pointer.Move({410, 305});
  EXPECT_EQ(pointer.Data()->delta, (host::Vector2{10, 5}));
  // The step is measured from the previous move, 430 - 410 = 20, and not from the press, which
  // would give (30, 5).
  pointer.Move({430, 305});
  EXPECT_EQ(pointer.Data()->delta, (host::Vector2{20, 0}));
}

}  // namespace
