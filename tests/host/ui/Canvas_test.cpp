/*
 * Covers the canvas rules that other UI code relies on: how the scale factor follows from the
 * screen size, which sorting order a nested canvas uses, and how groups pass their blocking down
 * the hierarchy. The scaler arithmetic is tested on a bare CanvasScaler with sizes passed in. The
 * other tests use the fixture's root canvas on its 800x600 screen.
 */
#include "host/ui/Canvas.h"

#include "Ui_fixture.h"
#include "host/ui/Graphic.h"

namespace {

using host::CanvasScaler;

TEST(CanvasScaler, ScaleWithScreenSizeMixesWidthAndHeightOnALogScale) {
  CanvasScaler s;
  s.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  s.referenceResolution = {1000, 500};
  struct Row {
    float w, h, match;
    CanvasScaler::MatchMode mode;
    float expected;
  } rows[] = {
      {2000, 1000, 0, CanvasScaler::MatchMode::MatchWidthOrHeight, 2},
      {2000, 250, 0.5f, CanvasScaler::MatchMode::MatchWidthOrHeight, 1},
      {2000, 250, 1, CanvasScaler::MatchMode::MatchWidthOrHeight, 0.5f},
      {2000, 250, 0, CanvasScaler::MatchMode::Expand, 0.5f},
      {2000, 250, 0, CanvasScaler::MatchMode::Shrink, 2},
  };
  for (const auto& r : rows) {
    s.matchWidthOrHeight = r.match;
    s.screenMatchMode = r.mode;
    EXPECT_NEAR(s.ComputeScaleFactor(r.w, r.h), r.expected, 1e-5);
  }
  s.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
  s.scaleFactor = 1.5f;
  EXPECT_FLOAT_EQ(s.ComputeScaleFactor(1, 1), 1.5f);
}

class CanvasTest : public uitest::UiTest {};

TEST_F(CanvasTest, RootCanvasCoversTheScreenInPixels) {
  auto scaler = canvasObject->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {400, 300};
  // Applies the new scaler settings: 800 / 400 and 600 / 300 both give 2.
  canvas->RefreshRootLayout();
  EXPECT_FLOAT_EQ(canvas->GetScaleFactor(), 2);
  auto full = Element("full", {0, 0}, {0, 0});
  auto rt = full->GetComponent<host::RectTransform>();
  // Anchors at 0 and 1 with no extra size stretch the element over its whole parent, so its
  // corners show the canvas in pixels: corner 0 at the lower left, corner 2 at the upper right.
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  host::Vector3 c[4];
  rt->GetWorldCorners(c);
  EXPECT_NEAR(c[0].x, 0, 1e-3);
  EXPECT_NEAR(c[0].y, 0, 1e-3);
  EXPECT_NEAR(c[2].x, 800, 1e-3);
  EXPECT_NEAR(c[2].y, 600, 1e-3);
}

TEST_F(CanvasTest, NestedCanvasSortsWithItsRootUnlessItOverrides) {
  canvas->sortingOrder = 7;
  auto inner = Element("inner", {10, 10}, {0, 0})->AddComponent<host::Canvas>();
  inner->sortingOrder = 300;
  EXPECT_FALSE(inner->IsRootCanvas());
  // Without overrideSorting the inner order of 300 is ignored and the root's 7 applies.
  EXPECT_EQ(inner->EffectiveSortingOrder(), 7);
  inner->overrideSorting = true;
  EXPECT_EQ(inner->EffectiveSortingOrder(), 300);
  EXPECT_EQ(inner->RootCanvas(), canvas.get());
}

TEST_F(CanvasTest, GroupsBlockUntilAGroupIgnoresItsParents) {
  auto outer = Element("outer", {10, 10}, {0, 0});
  auto mid = Element("mid", {10, 10}, {0, 0}, outer);
  auto leaf = Element("leaf", {10, 10}, {0, 0}, mid);
  auto og = outer->AddComponent<host::CanvasGroup>();
  og->blocksRaycasts = false;
  og->interactable = false;
  EXPECT_FALSE(host::CanvasGroup::AllowsRaycasts(leaf.get()));
  EXPECT_FALSE(host::CanvasGroup::AllowsInteraction(leaf.get()));
  // The search upward from leaf stops at mid, so the blocking group on outer no longer reaches it.
  mid->AddComponent<host::CanvasGroup>()->ignoreParentGroups = true;
  EXPECT_TRUE(host::CanvasGroup::AllowsRaycasts(leaf.get()));
  EXPECT_TRUE(host::CanvasGroup::AllowsInteraction(leaf.get()));
}

}  // namespace
