/*
 * Checks two components that replay a tween from a fixed start, one for position and one for an
 * image's colour. Play puts the start value in place at once, and the frames that follow carry it
 * to the end value.
 */
#include "ui/TweenerImageColorMove.h"

#include "Widget_fixture.h"

namespace {

class TweenerImageColorMoveTest : public widgettest::WidgetTest {};

TEST_F(TweenerImageColorMoveTest, SecondPlayJumpsBackAndReplaysTheFirstEnd) {
  auto go = Element("m", {10, 10}, {0, 0}, nullptr, false);
  auto move = go->AddComponent<TweenerImagePosMove>();
  move->orpos = {0, 0, 0};
  move->endpos = {100, 0, 0};
  move->posduration = 1;
  move->posdelay = 0.5f;
  move->posease = host::Ease::Linear;
  move->Play();
  engine.Frame(0.02);
  // Covers the delay of 0.5 and the duration of 1 with a little to spare.
  Advance(1.6, 0.05);
  EXPECT_NEAR(go->GetTransform()->GetLocalPosition().x, 100, 1e-3);
  // The end taken by the first Play is kept, so this change has no effect and the second run ends
  // at 100 again.
  move->endpos = {-50, 0, 0};
  move->Play();
  // No frame has run since Play, so the jump back happens inside the call and not after the delay.
  EXPECT_EQ(go->GetTransform()->GetLocalPosition().x, 0);
  engine.Frame(0.02);
  Advance(0.4, 0.05);  // still in the delay
  EXPECT_EQ(go->GetTransform()->GetLocalPosition().x, 0);
  Advance(1.2, 0.05);
  EXPECT_NEAR(go->GetTransform()->GetLocalPosition().x, 100, 1e-3);
}

TEST_F(TweenerImageColorMoveTest, ColourPlaySetsTheStartAndNeedsAnImage) {
  auto go = Element("c", {10, 10}, {0, 0});
  auto image = go->GetComponent<host::Image>();
  auto tw = go->AddComponent<TweenerImageColorMove>();
  tw->orcolor = host::Color(0, 0, 0, 1);
  tw->endcolor = host::Color(0, 1, 0, 1);
  tw->colorduration = 0.5f;
  tw->colorease = host::Ease::Linear;
  tw->Play();
  EXPECT_EQ(image->color, host::Color(0, 0, 0, 1));
  engine.Frame(0.02);
  Advance(0.6, 0.05);
  EXPECT_NEAR(image->color.g, 1, 1e-3);
  tw->Play();
  EXPECT_EQ(image->color, host::Color(0, 0, 0, 1));
  auto bare =
      Element("bare", {10, 10}, {0, 0}, nullptr, false)->AddComponent<TweenerImageColorMove>();
  bare->Play();  // no image: nothing happens
}

}  // namespace
