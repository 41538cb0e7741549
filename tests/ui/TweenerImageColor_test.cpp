/*
 * Checks endless colour pulses on an image, and on its label where there is one. The tweens are
 * made once frames run, and switching the object off and on replaces the image's pulse with a new
 * one.
 */
#include "ui/TweenerImageColor.h"

#include "Widget_fixture.h"
#include "host/tween/TweenManager.h"

namespace {

class TweenerImageColorTest : public widgettest::WidgetTest {};

TEST_F(TweenerImageColorTest, PulseGoesBackAndForthAndRestsWhiteWhileHidden) {
  auto go = Element("img", {10, 10}, {0, 0});
  auto image = go->GetComponent<host::Image>();
  auto pulse = go->AddComponent<TweenerImageColor>();
  pulse->toColor = host::Color(1, 0, 0, 1);
  pulse->duration = 1;
  engine.Frame(0.02);  // Start
  engine.Frame(0.02);  // the tween's first step only starts it
  Advance(1.0, 0.05);
  // Green falls from 1 to 0 as white turns to red over one second.
  EXPECT_NEAR(image->color.g, 0, 1e-3);
  Advance(1.0, 0.05);
  EXPECT_GT(image->color.g, 0.9f);  // on its way back
  // The tween is kept here so that its state can still be asked after the object is shown again.
  auto first = pulse->Pulse();
  go->SetActive(false);
  EXPECT_EQ(image->color, host::Color::White());
  EXPECT_FALSE(first->IsPlaying());
  go->SetActive(true);
  EXPECT_FALSE(first->IsActive());  // the paused pulse does not linger
  EXPECT_TRUE(pulse->Pulse()->IsPlaying());
  // Two live tweens on one image would both write its colour.
  EXPECT_EQ(host::TweenManager::Instance().ActiveCount(image.get()), 1);
}

TEST_F(TweenerImageColorTest, ImageAndLabelPulseTogetherAndALabelIsOptional) {
  auto go = Element("img", {10, 10}, {0, 0});
  auto label = Element("Text", {10, 10}, {0, 0}, go, false)->AddComponent<host::Text>();
  auto both = go->AddComponent<TweenerImageColor2>();
  auto lone = Element("lone", {10, 10}, {0, 0})->AddComponent<TweenerImageColor2>();
  engine.Frame(0.02);
  ASSERT_TRUE(both->Pulse());
  ASSERT_TRUE(both->TextPulse());
  // The label's pulse runs on unscaled time.
  EXPECT_TRUE(both->TextPulse()->IsIndependentUpdate());
  EXPECT_EQ(both->Pulse()->GetEase(), host::Ease::InCubic);
  EXPECT_TRUE(lone->Pulse());
  // No label was made under this object, so only the image pulses.
  EXPECT_FALSE(lone->TextPulse());
}

}  // namespace
