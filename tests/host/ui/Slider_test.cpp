// Slider values stay inside the range, and clones keep them.
#include "host/ui/Slider.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/object/Engine.h"
#include "host/object/Instantiate.h"

namespace {

TEST(Slider, ValueIsClampedRoundedAndNaNRefused) {
  host::Engine engine{std::make_shared<host::ManualClock>()};
  auto s = host::GameObject::Create("bar")->AddComponent<host::Slider>();
  s->SetValue(2);
  EXPECT_EQ(s->GetValue(), 1);
  s->SetValue(-1);
  EXPECT_EQ(s->GetValue(), 0);
  s->SetValue(0.25f);
  s->SetValue(std::nanf(""));
  EXPECT_EQ(s->GetValue(), 0.25f);
  s->maxValue = 10;
  s->wholeNumbers = true;
  s->SetValue(3.6f);
  EXPECT_EQ(s->GetValue(), 4);
  EXPECT_FLOAT_EQ(s->GetNormalizedValue(), 0.4f);
}

TEST(Slider, ClonesKeepTheValue) {
  host::RegisterSliderType();
  host::Engine engine{std::make_shared<host::ManualClock>()};
  auto go = host::GameObject::Create("bar");
  go->AddComponent<host::Slider>()->SetValue(0.7f);
  auto copy = host::Instantiate(go)->GetComponent<host::Slider>();
  ASSERT_NE(copy, nullptr);
  EXPECT_FLOAT_EQ(copy->GetValue(), 0.7f);
}

}  // namespace
