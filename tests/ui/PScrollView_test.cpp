/*
 * Tests a list that shows many rows through a small pool of row objects. Build makes the view, the
 * list and a row template with one cell; SetPScrollView then sizes the content and binds the
 * pool's rows, and later frames rebind rows as the content's position changes. Items are named
 * after their index and rows after their row number, so the tests read the binding from the names,
 * while filled records the order of the fill calls.
 */
#include "ui/PScrollView.h"

#include <string>
#include <vector>

#include "Widget_fixture.h"
#include "host/system/LogCapture.h"

namespace {

class PScrollViewTest : public widgettest::WidgetTest {
 protected:
  // Replaces scroll and list with a newly built view, so a test can call it again for another
  // height.
  void Build(float viewHeight) {
    auto viewGo = Element("view", {300, viewHeight}, {0, 0}, nullptr, false);
    scroll = viewGo->AddComponent<host::ScrollRect>();
    auto listGo = Element("list", {300, viewHeight}, {0, 0}, viewGo, false);
    list = listGo->AddComponent<PScrollView>();
    auto content = Element("Content", {300, 100}, {0, 0}, listGo, false);
    auto item = Element("Item", {300, 100}, {0, 0}, content, false);
    Element("cell", {80, 80}, {-100, 0}, item, false);
    scroll->content = content->GetComponent<host::RectTransform>();
  }
  PScrollView::DelegateDate Fill() {
    return PScrollView::DelegateDate::FromCallable(
        [this](std::shared_ptr<host::GameObject> go, int d) {
          filled.push_back(d);
          // The item must already carry its index as its name when the fill callback receives it.
          EXPECT_EQ(go->GetName(), std::to_string(d));
        });
  }
  // Takes a pool slot, not a row number: after scrolling, slot 0 can hold row 6.
  std::shared_ptr<host::GameObject> Row(int slot) {
    return list->PoolObject(slot)->GetGameObject();
  }

  std::shared_ptr<host::ScrollRect> scroll;
  std::shared_ptr<PScrollView> list;
  std::vector<int> filled;
};

TEST_F(PScrollViewTest, RowsHoldTheirItemsAndHideTheRest) {
  Build(500);
  list->SetPScrollView(10, 100, 3, 90, 0, Fill());
  // Ten items at three to a row need four rows, the last of them holding only item 9.
  EXPECT_EQ(list->ShowMax, 4);
  EXPECT_EQ(list->PageMaxNum, 4);
  auto last = Row(3)->GetTransform();
  EXPECT_EQ(last->GetName(), "3");
  ASSERT_EQ(last->ChildCount(), 3);
  EXPECT_EQ(last->GetChild(0)->GetName(), "9");
  EXPECT_TRUE(last->GetChild(0)->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(last->GetChild(1)->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(last->GetChild(2)->GetGameObject()->ActiveSelf());
  auto second = std::dynamic_pointer_cast<host::RectTransform>(last->GetChild(1));
  // Cells are spaced 90 apart from the template's x of -100, so the second lies at -100 + 90 =
  // -10.
  EXPECT_EQ(second->GetAnchoredPosition(), (host::Vector2{-10, 0}));
  EXPECT_EQ(filled, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  auto rowRect = std::dynamic_pointer_cast<host::RectTransform>(last);
  // Four rows make the content 400 high, so the first row's centre is at 200 - 50 = 150 and the
  // fourth lies 300 lower.
  EXPECT_EQ(rowRect->GetAnchoredPosition().y, 150 - 300);  // rows stack down from the top
}

TEST_F(PScrollViewTest, PoolSizeAndStartCap) {
  // When fewer rows exist than fit the view, the pool has one object per row: 5 rows in a height
  // of 600 give 5. Otherwise it has one more than fits: 5 rows in a height of 500 give 6. A start
  // of 18 is capped so that the list does not open past its end, and a per-row count of 0 is taken
  // as 1.
  struct Case {
    float height;
    int items, perRow;
    float first;
    int rows, pool;
    float cappedFirst;
  } cases[] = {{500, 20, 1, 18, 20, 6, 15.84f},
               {500, 5, 1, 0, 5, 6, 0},
               {600, 5, 1, 0, 5, 5, 0},
               {500, 7, 0, 0, 7, 6, 0},
               {500, 0, 1, 0, 0, 0, 0}};
  for (const auto& c : cases) {
    Build(c.height);
    list->outSetTopSpacing = 30;
    list->SetPScrollView(c.items, 100, c.perRow, 0, c.first, Fill());
    EXPECT_EQ(list->ShowMax, c.rows) << c.items;
    EXPECT_EQ(list->PageMaxNum, c.pool) << c.items;
    EXPECT_NEAR(list->cSetfirst, c.cappedFirst, 1e-4) << c.items;
    EXPECT_EQ(list->cSetEachPageNum, c.perRow < 1 ? 1 : c.perRow);
    // The top spacing is added once and not per row: 20 rows give 2000 + 30.
    EXPECT_EQ(scroll->content->GetSizeDelta().y, c.rows * 100.0f + 30);
  }
}

TEST_F(PScrollViewTest, ScrollingOneRowRebindsOneRowAndJumpsAreRepaired) {
  Build(500);
  list->SetPScrollView(20, 100, 1, 0, 0, Fill());
  filled.clear();
  // An offset of 150 passes row 0 entirely but not row 1, so only slot 0 is free to take row 6.
  scroll->content->SetAnchoredPosition({0, 150});
  engine.Frame(0.02);
  EXPECT_EQ(filled, (std::vector<int>{6}));
  EXPECT_EQ(list->start, 1);
  EXPECT_EQ(list->end, 7);
  EXPECT_EQ(Row(0)->GetName(), "6");
  filled.clear();
  // This jump of 850 skips more rows than the pool's six hold, so moving one row per frame would
  // leave slots outside the visible range.
  scroll->content->SetAnchoredPosition({0, 1000});
  engine.Frame(0.02);
  EXPECT_FALSE(filled.empty());
  for (int slot = 0; slot < 6; ++slot) {
    int r = std::stoi(Row(slot)->GetName());
    EXPECT_GE(r, list->start);
    EXPECT_LE(r, list->end);
  }
}

TEST_F(PScrollViewTest, DoSignRebuildsWithoutTheScriptFillButKeepsItForLaterRows) {
  Build(500);
  list->SetPScrollView(20, 100, 1, 0, 0, Fill());
  filled.clear();
  list->DoSign = true;
  host::LogCapture log(true);
  engine.Frame(0.02);
  EXPECT_FALSE(list->DoSign);
  EXPECT_TRUE(filled.empty());
  EXPECT_TRUE(log.Contains(host::LogType::Log, "mDelegateInitDateOld == null"));
  // The rebuild skipped the fill callback, but a row bound by scrolling afterwards must still
  // reach it.
  scroll->content->SetAnchoredPosition({0, 150});
  engine.Frame(0.02);
  EXPECT_EQ(filled, (std::vector<int>{6}));
}

TEST_F(PScrollViewTest, ScriptSetUpChecksItsPartsAndGivenNoFunctionFillsNothing) {
  host::LogCapture log(true);
  auto bare = Element("bare", {10, 10}, {0, 0}, nullptr, false)->AddComponent<PScrollView>();
  // This object has no Content child, so set up must stop with a logged error.
  bare->SetPScrollViewLua(5, 100, 1, 0, 0, {});
  EXPECT_TRUE(log.Contains(host::LogType::Error, "Content == null"));
  Build(500);
  list->SetPScrollViewLua(3, 100, 1, 0, 0, {});  // no function given: no fill
  EXPECT_TRUE(filled.empty());
}

TEST_F(PScrollViewTest, RowTemplateWithoutItemsIsLoggedNotFilled) {
  Build(500);
  // The cell has to be gone before set up reads the template a few lines below, hence the
  // immediate destroy.
  host::Object::DestroyImmediate(scroll->content->Find("Item/cell")->GetGameObject());
  host::LogCapture log(true);
  list->SetPScrollView(3, 100, 2, 0, 0, Fill());
  EXPECT_TRUE(filled.empty());
  EXPECT_TRUE(log.Contains(host::LogType::Error, "has no item to copy"));
}

}  // namespace
