/*
 * Checks screen-dependent parts of the UI: a canvas scaler matched to the screen's shape, an
 * element shifted on wide screens, an icon that takes hits only on its visible pixels, and a
 * shader value driven by game time. UICanves publishes the scaler and the screen size as static
 * values when its object becomes active, so the tests activate the root before the element that is
 * shifted.
 */
#include "ui/UICanves.h"

#include <vector>

#include "Widget_fixture.h"
#include "host/object/Time.h"
#include "host/render/ShaderGlobals.h"
#include "host/ui/EventSystem.h"

namespace {

class UICanvesTest : public widgettest::WidgetTest {
 protected:
  void TearDown() override {
    // The resolution and the static scaler outlive a test, so both are put back for the next one.
    host::Screen::SetResolution(800, 600);
    UICanves::mCanvasScaler = nullptr;
    WidgetTest::TearDown();
  }
};

TEST_F(UICanvesTest, WideScreensMatchHeightAndShiftTheElement) {
  // 2340 x 1080 has a ratio of about 2.17, so it matches the height and an Index of 130 gives a
  // shift of 60; at 1.78 neither happens.
  struct Case {
    int w, h;
    float match, shiftedX;
  } cases[] = {{2340, 1080, 1, 60}, {1920, 1080, 0, 0}};
  for (const auto& c : cases) {
    host::Screen::SetResolution(c.w, c.h);
    auto root = host::GameObject::Create("UIRoot");
    // Kept inactive until the scaler and the settings are in place, so that the components start
    // with them.
    root->SetActive(false);
    auto scaler = root->AddComponent<host::CanvasScaler>();
    root->AddComponent<UICanves>();
    auto el = Element("el", {10, 10}, {0, 0}, nullptr, false);
    el->SetActive(false);
    auto shift = el->AddComponent<UIScreen>();
    shift->Index = {130, 0};
    root->SetActive(true);
    el->SetActive(true);
    EXPECT_EQ(UICanves::mCanvasScaler, scaler);
    EXPECT_EQ(UICanves::Canvaswidth, c.w);
    EXPECT_EQ(UICanves::Canvasheight, c.h);
    EXPECT_EQ(scaler->matchWidthOrHeight, c.match) << c.w;
    auto rt = el->GetComponent<host::RectTransform>();
    EXPECT_NEAR(rt->GetAnchoredPosition().x, c.shiftedX, 1e-3) << c.w;
    shift->test = true;  // recomputed from the first position, never added up
    engine.Frame(0.02);
    EXPECT_NEAR(rt->GetAnchoredPosition().x, c.shiftedX, 1e-3) << c.w;
    EXPECT_FALSE(shift->test);
  }
}

TEST_F(UICanvesTest, IrregularIconIgnoresNearlyTransparentPixels) {
  auto go = Element("icon", {100, 100}, {0, 0});
  auto image = go->GetComponent<host::Image>();
  auto mask = std::make_shared<host::AlphaMask>();
  mask->width = 2;
  mask->height = 1;
  // The bytes are divided by 255: 13 gives 0.05, below the threshold of 0.1, and 51 gives 0.2,
  // above it.
  mask->alpha = {13, 51};  // alpha 0.05 on the left half, 0.2 on the right
  image->alphaMask = mask;
  go->AddComponent<UIIrregularIcon>();
  engine.Frame(0.02);
  EXPECT_FLOAT_EQ(image->alphaHitTestMinimumThreshold, 0.1f);
  EXPECT_TRUE(host::EventSystem::RaycastAll(Screen({-25, 0})).empty());
  EXPECT_FALSE(host::EventSystem::RaycastAll(Screen({25, 0})).empty());
}

TEST_F(UICanvesTest, RainTimeIsTheFractionOfGameTime) {
  host::GameObject::Create("rain")->AddComponent<VorrShader>();
  // The fixture ran one 0.02 s frame; frames of a quarter second stay under the frame cap.
  engine.Frame(0.23);
  for (int i = 0; i < 48; ++i) engine.Frame(0.25);
  // The sum is 0.02 + 0.23 + 48 x 0.25 = 12.25, whose fraction is 0.25; three more quarters reach
  // 13 and the fraction returns to 0.
  ASSERT_NEAR(host::Time::ScaledTime(), 12.25, 1e-6);
  EXPECT_NEAR(host::ShaderGlobals::GetGlobalFloat("_RainTime"), 0.25f, 1e-4);
  for (int i = 0; i < 3; ++i) engine.Frame(0.25);
  EXPECT_NEAR(host::ShaderGlobals::GetGlobalFloat("_RainTime"), 0.0f, 1e-4);
}

}  // namespace
