/*
 * Drives a vertical, clamped scroll view through simulated pointer input and checks where its
 * content ends up. Press, Move and Release feed the view under the pointer, and engine frames give
 * the drag its speed and let the content glide after release. One test calls the drag handlers
 * directly instead.
 */
#include "host/ui/ScrollRect.h"

#include "Ui_fixture.h"
#include "host/ui/Graphic.h"
#include "host/ui/PointerInput.h"

namespace {

class ScrollRectTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    auto viewGo = Element("view", {200, 200}, {0, 0});
    viewGo->AddComponent<host::Image>();
    scroll = viewGo->AddComponent<host::ScrollRect>();
    auto contentGo = Element("Content", {200, 1000}, {0, 0}, viewGo);
    content = contentGo->GetComponent<host::RectTransform>();
    // With the pivot on the top edge, the anchored y is the height of the content's top above the
    // view's centre, and the view's top lies at 200 / 2 = 100.
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 100});  // top edge at the view's top
    scroll->content = content;
    scroll->horizontal = false;
    scroll->movementType = host::ScrollRect::MovementType::Clamped;
  }
  std::shared_ptr<host::ScrollRect> scroll;
  std::shared_ptr<host::RectTransform> content;
  host::PointerInput pointer;
};

TEST_F(ScrollRectTest, DragMovesContentAlongEnabledAxesOnly) {
  engine.Frame(0.016);
  pointer.Press({400, 300});
  pointer.Move({400, 320});  // begins the drag
  // Only the travel after the drag began counts: 400 - 320 = 80, so y goes from 100 to 180. The 30
  // sideways is dropped because horizontal is off.
  pointer.Move({430, 400});
  EXPECT_EQ(content->GetAnchoredPosition(), (host::Vector2{0, 180}));
  pointer.Release({430, 400});
  EXPECT_FALSE(scroll->IsDragging());
}

TEST_F(ScrollRectTest, ClampedContentStaysInsideTheView) {
  pointer.Press({400, 300});
  pointer.Move({400, 290});
  pointer.Move({400, 200});  // pulls the top edge below the view's top
  EXPECT_EQ(content->GetAnchoredPosition(), (host::Vector2{0, 100}));
  // The content is 1000 - 200 = 800 taller than the view, so y stops at 100 + 800 = 900.
  pointer.Move({400, 2000});
  EXPECT_EQ(content->GetAnchoredPosition(), (host::Vector2{0, 900}));
}

TEST_F(ScrollRectTest, StepsWithoutABeginAreIgnored) {
  auto e = std::make_shared<host::PointerEventData>();
  e->position = {400, 500};
  scroll->OnDrag(e);
  scroll->OnEndDrag(e);
  EXPECT_EQ(content->GetAnchoredPosition(), (host::Vector2{0, 100}));
}

TEST_F(ScrollRectTest, ReleasedDragGlidesAndStopMovementEndsIt) {
  pointer.Press({400, 300});
  pointer.Move({400, 320});
  for (int i = 1; i <= 5; ++i) {
    // Moves 20 units per 0.02 s frame, which builds up the velocity that the release must keep.
    pointer.Move({400, 320.0f + 20 * i});
    engine.Frame(0.02);
  }
  pointer.Release({400, 420});
  EXPECT_GT(scroll->GetVelocity().y, 0);
  float before = content->GetAnchoredPosition().y;
  engine.Frame(0.02);
  EXPECT_GT(content->GetAnchoredPosition().y, before);
  scroll->StopMovement();
  EXPECT_EQ(scroll->GetVelocity(), (host::Vector2{}));
  before = content->GetAnchoredPosition().y;
  engine.Frame(0.02);
  EXPECT_EQ(content->GetAnchoredPosition().y, before);
}

}  // namespace
