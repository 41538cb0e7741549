/*
 * Runs fades and colour tweens on the manual clock and checks their values midway and at the end.
 */
#include "host/ui/UiTweens.h"

#include "Ui_fixture.h"
#include "host/ui/Graphic.h"

namespace {

class UiTweensTest : public uitest::UiTest {};

TEST_F(UiTweensTest, FadeAndColourReachTheirEnds) {
  auto go = Element("img", {10, 10}, {0, 0});
  auto group = go->AddComponent<host::CanvasGroup>();
  auto img = go->AddComponent<host::Image>();
  group->alpha = 0.2f;
  host::DOFade(group, 1, 0.5f)->SetEase(host::Ease::Linear);
  host::DOColor(img, host::Color::Red(), 0.2f);
  engine.RunFrames(3, 0.1);
  // Three frames of 0.1 s advance the fade by only 0.2 s, so it stands at 0.2 / 0.5 = 0.4 of its
  // way, alpha 0.52, while the 0.2 s colour tween is done.
  EXPECT_NEAR(group->alpha, 0.2f + 0.8f * 0.4f, 1e-4);
  EXPECT_EQ(img->color, host::Color::Red());
  engine.RunFrames(3, 0.1);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  host::DOFade(std::static_pointer_cast<host::Graphic>(img), 0, 0);
  engine.RunFrames(1, 0.1);
  EXPECT_FLOAT_EQ(img->color.a, 0);
}

}  // namespace
