/*
 * Checks how an off-screen target is shown at the edge of the UI: the limits derived from the
 * screen shape, the angle helper, and setPos, which combines them. setPos hides the item while the
 * icon is inside the limits; otherwise it shows the item, moves the icon to the limit and turns
 * the icon and the distance label.
 */
#include "maps/tile/UIQuickPositionWnd.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/object/Transform.h"
#include "host/system/Screen.h"

namespace {

class QuickPositionTest : public ::testing::Test {
 protected:
  // The resolution is global state, so it is put back for whichever test runs next.
  void TearDown() override { host::Screen::SetResolution(1920, 1080); }
  host::Engine engine{std::make_shared<host::ManualClock>()};
};

TEST_F(QuickPositionTest, EdgeLimitsFollowTheUIShape) {
  // The UI keeps a height of 640 on wide screens, so 2340 x 1080 gives 2340 / 1080 * 640 = 1386.7
  // across. On 4:3 the width stays at 1024 and the height grows to 768. The y limits are not
  // symmetric.
  struct Row {
    int w, h;
    float minX, maxX, minY, maxY;
  } rows[] = {
      {2340, 1080, -407.71f, 407.71f, -170, 160},  // UI 1387 x 640
      {1024, 768, -300, 300, -283.42f, 266.75f},   // UI 1024 x 768
  };
  for (auto& r : rows) {
    host::Screen::SetResolution(r.w, r.h);
    UIQuickPositionWnd q;
    q.ComputeLimits();
    EXPECT_NEAR(r.minX, q.minXValue, 0.01) << r.w;
    EXPECT_NEAR(r.maxX, q.maxXValue, 0.01) << r.w;
    EXPECT_NEAR(r.minY, q.minYValue, 0.01) << r.w;
    EXPECT_NEAR(r.maxY, q.maxYValue, 0.01) << r.w;
  }
}

TEST_F(QuickPositionTest, AngleTable) {
  EXPECT_EQ(0, UIQuickPositionWnd::getAngle(0, 0, 150, 0));
  EXPECT_EQ(180, UIQuickPositionWnd::getAngle(0, 0, -150, 0));
  EXPECT_NEAR(-90, UIQuickPositionWnd::getAngle(0, 0, 0, -150), 1e-4);
  // NaN is unequal even to itself, so an equality check could not express this row.
  EXPECT_TRUE(std::isnan(UIQuickPositionWnd::getAngle(0, 0, 50, 50)));
}

TEST_F(QuickPositionTest, IconInsideHidesTheIndicatorAndOutsideIsClamped) {
  host::Screen::SetResolution(1920, 1080);
  auto wnd = host::GameObject::Create("wnd")->AddComponent<UIQuickPositionWnd>();
  auto item = host::GameObject::Create("Item1");
  auto icon = host::GameObject::Create("Icon");
  auto rect = icon->AddComponent<host::RectTransform>();
  auto dist = host::GameObject::Create("dist");
  auto cam = host::GameObject::Create("cam")->AddComponent<host::Camera>();
  rect->SetLocalPosition({10, 10, 0});
  wnd->setPos(item, icon->GetTransform(), rect, cam, {0, 0, 5}, dist->GetTransform());
  EXPECT_FALSE(item->ActiveSelf());

  // 900 lies beyond the right limit at this resolution, so the icon is pulled back to maxXValue.
  rect->SetLocalPosition({900, 0, 0});
  wnd->setPos(item, icon->GetTransform(), rect, cam, {0, 0, 5}, dist->GetTransform());
  EXPECT_TRUE(item->ActiveSelf());
  EXPECT_NEAR(wnd->maxXValue, rect->GetLocalPosition().x, 1e-3);
  // From the clamped icon back to where it stood: straight along +x.
  EXPECT_NEAR(-45, icon->GetTransform()->GetLocalEulerAngles().z - 360, 1e-2);
  // The label gets the opposite turn to the icon, +45 against -45. Euler angles read back as 0 to
  // 360, so the icon's -45 appears as 315.
  EXPECT_NEAR(45, dist->GetTransform()->GetLocalEulerAngles().z, 1e-2);
}

}  // namespace
