/*
 * Checks a component that, when a drag ends, slides a scroll view's content to one of its evenly
 * spaced cells. InitData sets the cell count, OnEndDrag picks the target and starts the slide,
 * later frames carry it out, and OnBeginDrag stops it.
 */
#include "ui/ScrollRectCenter.h"

#include <cmath>

#include "Widget_fixture.h"
#include "host/system/LogCapture.h"

namespace {

class ScrollRectCenterTest : public widgettest::WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    auto view = Element("view", {200, 200}, {0, 0}, nullptr, false);
    auto scroll = view->AddComponent<host::ScrollRect>();
    content =
        Element("Content", {1000, 200}, {0, 0}, view, false)->GetComponent<host::RectTransform>();
    scroll->content = content;
    // Without inertia, and with unrestricted movement below, nothing but the snap moves the
    // content, so offsets such as -2000 stay as set.
    scroll->inertia = false;
    scroll->movementType = host::ScrollRect::MovementType::Unrestricted;
    center = view->AddComponent<ScrollRectCenter>();
    // Five cells in a width of 1000 lie 200 apart, at offsets 0, -200, -400, -600 and -800.
    center->InitData(5);
  }
  std::shared_ptr<host::RectTransform> content;
  std::shared_ptr<ScrollRectCenter> center;
};

TEST_F(ScrollRectCenterTest, EndDragSnapsToTheChosenCell) {
  // Offsets outside the range go to the nearest end: 200 to 0 and -2000 to -800. An offset exactly
  // on a cell, such as -400, starts no slide.
  struct Case {
    float x;
    bool snaps;
    float target;
  } cases[] = {{-90, true, 0},     {-110, true, -200}, {-302, true, -200},  {-303, true, -400},
               {-701, true, -600}, {-703, true, -800}, {-2000, true, -800}, {200, true, 0},
               {-400, false, 0},   {-800, false, 0}};
  for (const auto& c : cases) {
    content->SetAnchoredPosition({c.x, 0});
    center->OnBeginDrag(nullptr);
    center->OnEndDrag(nullptr);
    EXPECT_EQ(center->IsCentering(), c.snaps) << c.x;
    Advance(2.0);
    float expected = c.snaps ? c.target : c.x;
    EXPECT_NEAR(content->GetAnchoredPosition().x, expected, 0.011) << c.x;
    EXPECT_FALSE(center->IsCentering());
  }
}

TEST_F(ScrollRectCenterTest, NewDragStopsTheSnap) {
  content->SetAnchoredPosition({-110, 0});
  center->OnEndDrag(nullptr);
  engine.Frame(0.02);
  float x = content->GetAnchoredPosition().x;
  // The slide from -110 towards -200 must be under way, or stopping it would prove nothing.
  EXPECT_LT(x, -110);
  center->OnBeginDrag(nullptr);
  Advance(1.0);
  EXPECT_EQ(content->GetAnchoredPosition().x, x);
}

TEST_F(ScrollRectCenterTest, WithoutAScrollViewItLogsAndStaysInert) {
  host::LogCapture log(true);
  auto lone = Element("lone", {10, 10}, {0, 0}, nullptr, false)->AddComponent<ScrollRectCenter>();
  EXPECT_TRUE(log.Contains(host::LogType::Error, "ScrollRect is null"));
  lone->OnEndDrag(nullptr);
  EXPECT_FALSE(lone->IsCentering());
}

}  // namespace
