/*
 * Checks an item that can be dragged out of a team slot and dropped on another slot, on a general
 * area or outside both. The fixture sets up one item at the origin and records its callbacks in
 * lists, which the tests compare after moving the simulated pointer. While a drag hovers over a
 * page zone, the item also asks for page turns at a fixed interval, so those tests advance time
 * with the button still down.
 */
#include "ui/DragItemMove.h"

#include <string>
#include <vector>

#include "Widget_fixture.h"
#include "host/object/Time.h"
#include "host/ui/Canvas.h"

namespace {

// Filled by position from the drop callback, so the members must stay in the order of its
// arguments.
struct Drop {
  int pos, from, to, frompos;
  std::shared_ptr<host::GameObject> obj;
  int fromteam, toteam;
};

class DragItemMoveTest : public widgettest::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    auto go = Element("item", {100, 100}, {0, 0});
    visual = Element("visual", {100, 100}, {0, 0}, go);
    group = visual->AddComponent<host::CanvasGroup>();
    item = go->AddComponent<DragItemMove>();
    // The item gets index 4, position 2, a turn interval of 1, team 6 and a minimum x of 120; the
    // expected values in the tests below come from these.
    item->NewInitPit(canvasObject->GetTransform(), visual->GetTransform(), 4, 2, {},
                     DragItemMove::DelegateEndDrag::FromCallable(
                         [this](int p, int f, int t, int fp, auto o, int ft, int tt) {
                           drops.push_back({p, f, t, fp, o, ft, tt});
                         }),
                     DragItemMove::DelegateRemove::FromCallable([this](int i, int p, int t) {
                       removes.push_back({i, p, t});
                     }),
                     {}, 1, DragItemMove::movedelegate::FromCallable([this](std::string s) {
                       turns.push_back(s);
                     }),
                     6, 120);
  }
  // The short upward move starts the drag before the jump to the target, so the direction is
  // judged on {0, 20} whatever the target is. The button stays down; a test that wants a drop must
  // release it.
  void DragTo(host::Vector2 at) {
    pointer.Press(Screen({0, 0}));
    pointer.Move(Screen({0, 20}));
    pointer.Move(Screen(at));
  }
  std::shared_ptr<host::GameObject> visual;
  std::shared_ptr<host::CanvasGroup> group;
  std::shared_ptr<DragItemMove> item;
  std::vector<Drop> drops;
  std::vector<std::vector<int>> removes;
  std::vector<std::string> turns;
};

// Angles are in degrees from the positive x axis. With both flags off, steep downward drags pull
// out (-90, -30) and flat ones do not (-10, -160). With upordown set the upward ones do instead
// (45, 135). With pit set even the flat -10 pulls.
TEST_F(DragItemMoveTest, PullOutRules) {
  struct Case {
    float angle;
    bool pit, upordown, pulls;
  } cases[] = {{-90, false, false, true},   {-30, false, false, true}, {-10, false, false, false},
               {-160, false, false, false}, {45, false, true, true},   {135, false, true, true},
               {20, false, true, false},    {-90, false, true, false}, {-10, true, false, true}};
  for (const auto& c : cases) {
    float r = c.angle * 3.14159265f / 180;
    host::Vector2 d{10 * std::cos(r), 10 * std::sin(r)};
    EXPECT_EQ(DragItemMove::PullsOut(d, c.pit, c.upordown), c.pulls) << c.angle;
  }
}

TEST_F(DragItemMoveTest, TwelveArgumentSetUpKeepsTheSlotData) {
  EXPECT_TRUE(item->IsPit());
  EXPECT_EQ(item->GetTeamid(), 6);
  EXPECT_EQ(item->GetMinx(), 120.0f);
  EXPECT_EQ(item->GetTimediff(), 1.0f);
  EXPECT_EQ(item->pos, 2);
}

TEST_F(DragItemMoveTest, CopyFadesTheItemAndDropOutsideRemoves) {
  DragTo({300, 250});
  ASSERT_TRUE(item->MoveItem());
  EXPECT_EQ(group->alpha, 0.5f);
  EXPECT_TRUE(visual->ActiveSelf());
  pointer.Release(Screen({300, 250}));
  // Index, position and team of the item that was taken out.
  EXPECT_EQ(removes, (std::vector<std::vector<int>>{{4, 2, 6}}));
  EXPECT_EQ(group->alpha, 1.0f);
}

// The area has no position set, so pos and to are reported as 0 although an item with index 3 sits
// on the same object. The team comes from the area.
TEST_F(DragItemMoveTest, DropOnAGeneralAreaReportsNoTargetIndex) {
  auto pondGo = Element("pond", {100, 100}, {200, 0});
  auto pond = pondGo->AddComponent<DragItemPond>();
  pond->teamid = 9;
  auto other = pondGo->AddComponent<DragItemMove>();
  other->index = 3;
  DragTo({200, 0});
  pointer.Release(Screen({200, 0}));
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].pos, 0);
  EXPECT_EQ(drops[0].to, 0);
  EXPECT_EQ(drops[0].frompos, 2);
  EXPECT_EQ(drops[0].toteam, 9);
  EXPECT_EQ(drops[0].obj, pondGo);
}

// With a position on the area, the item there supplies both the target index, 3, and the target
// team: 11, not the area's 9.
TEST_F(DragItemMoveTest, DropOnASlotTakesTheItemThere) {
  auto pondGo = Element("pond", {100, 100}, {200, 0});
  auto pond = pondGo->AddComponent<DragItemPond>();
  pond->pos = 5;
  pond->teamid = 9;
  auto other = pondGo->AddComponent<DragItemMove>();
  other->NewInitPit(nullptr, nullptr, 3, 5, {}, {}, {}, {}, 1, {}, 11, 0);
  DragTo({200, 0});
  pointer.Release(Screen({200, 0}));
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0].pos, 5);
  EXPECT_EQ(drops[0].from, 4);
  EXPECT_EQ(drops[0].to, 3);
  EXPECT_EQ(drops[0].fromteam, 6);
  EXPECT_EQ(drops[0].toteam, 11);
}

TEST_F(DragItemMoveTest, HoveringAPageZoneTurnsEveryInterval) {
  Element("LeftPos", {100, 100}, {-300, 0});
  Element("RightPos", {100, 100}, {300, 0});
  Element("other", {100, 100}, {0, -200});
  DragTo({-300, 0});
  // At one turn per second, 3.5 s give three turns and leave half a second over.
  Advance(3.5);
  EXPECT_EQ(turns, (std::vector<std::string>{"Left", "Left", "Left"}));
  turns.clear();
  pointer.Move(Screen({300, 0}));
  // No turn yet, which shows that entering the other zone restarts the count: the half second left
  // over would otherwise bring one.
  Advance(0.9);
  EXPECT_TRUE(turns.empty());
  Advance(0.2);
  EXPECT_EQ(turns, (std::vector<std::string>{"Right"}));
  pointer.Move(Screen({0, -200}));  // some other object: keeps asking for the same side
  Advance(1.1);
  EXPECT_EQ(turns, (std::vector<std::string>{"Right", "Right"}));
}

// An upward drag would pull out an item with a non-zero index, so the missing copy, scroll and
// removal all come from index 0.
TEST_F(DragItemMoveTest, IndexZeroNeverPullsOutNorScrolls) {
  auto view = Element("view", {400, 400}, {0, 0}, nullptr, false);
  auto scroll = view->AddComponent<host::ScrollRect>();
  scroll->content =
      Element("Content", {400, 400}, {0, 0}, view, false)->GetComponent<host::RectTransform>();
  item->index = 0;
  item->scrollRect = scroll;
  DragTo({0, 100});
  EXPECT_FALSE(item->MoveItem());
  EXPECT_FALSE(scroll->IsDragging());
  pointer.Release(Screen({0, 100}));
  EXPECT_TRUE(removes.empty());
}

// The pointer never moves between press and release, so no drag starts and the release counts as a
// click.
TEST_F(DragItemMoveTest, ClickWithoutDragReports) {
  int clicks = 0;
  item->onPointer = DragItemMove::DelegatePonterClick::FromCallable([&](auto) { ++clicks; });
  pointer.Press(Screen({0, 0}));
  pointer.Release(Screen({0, 0}));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
