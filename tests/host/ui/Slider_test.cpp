/*
 * Checks that a slider limits, rounds and reports its value, whether that comes from SetValue or
 * from a pointer position, and that a clone keeps it.
 */
#include "host/ui/Slider.h"

#include <cmath>
#include <vector>

#include "Ui_fixture.h"
#include "host/object/Instantiate.h"

namespace {

class SliderTest : public uitest::UiTest {};

TEST_F(SliderTest, ValueIsClampedRoundedAndNotifiedOnlyOnChange) {
  auto slider = Element("s", {200, 20}, {0, 0})->AddComponent<host::Slider>();
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  std::vector<float> seen;
  slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  // A listener that throws must not let the exception out of SetValue, or the loop below would
  // stop at the first change.
  slider->onValueChanged.AddListener([](float) { throw std::runtime_error("listener"); });
  struct Case {
    float in, out;
  } cases[] = {{3.4f, 3}, {3.2f, 3}, {25, 10}, {-1, 0}, {NAN, 0}, {6.6f, 7}};
  // The value starts at 0. 3.4 rounds to 3 and is reported, 3.2 gives 3 again and is silent, and
  // NAN after 0 leaves 0 without a notice.
  for (const auto& c : cases) {
    slider->SetValue(c.in);
    EXPECT_EQ(slider->GetValue(), c.out) << c.in;
  }
  EXPECT_EQ(seen, (std::vector<float>{3, 10, 0, 7}));
}

TEST_F(SliderTest, PointerPositionSetsTheValueAlongTheRectangle) {
  auto slider = Element("s", {200, 20}, {0, 0})->AddComponent<host::Slider>();
  auto e = std::make_shared<host::PointerEventData>();
  // The slider spans x 300 to 500, so (350 - 300) / 200 = 0.25.
  e->position = {350, 300};  // a quarter from the left edge at x 300
  slider->OnPointerDown(e);
  EXPECT_FLOAT_EQ(slider->GetValue(), 0.25f);
  e->position = {900, 300};
  slider->OnDrag(e);
  EXPECT_FLOAT_EQ(slider->GetValue(), 1.0f);
}

TEST_F(SliderTest, ClonesKeepTheValueAndTheRange) {
  auto go = Element("s", {200, 20}, {0, 0});
  auto slider = go->AddComponent<host::Slider>();
  slider->maxValue = 4;
  slider->SetValue(2.5f);
  auto copy = host::Instantiate(go)->GetComponent<host::Slider>();
  ASSERT_NE(copy, nullptr);
  EXPECT_FLOAT_EQ(copy->maxValue, 4);
  EXPECT_FLOAT_EQ(copy->GetValue(), 2.5f);
  EXPECT_FLOAT_EQ(copy->GetNormalizedValue(), 0.625f);
}

}  // namespace
