// A bar with a value between its minimum and maximum.
#include "host/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "host/object/TypeRegistry.h"

namespace host {

void Slider::SetValue(float v) {
  if (std::isnan(v)) return;
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  m_value = v;
}

float Slider::GetNormalizedValue() const {
  if (maxValue == minValue) return 0;
  return (m_value - minValue) / (maxValue - minValue);
}

void Slider::DeclareFields(FieldBuilder<Slider>& f) {
  f.Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Property("value", &Slider::GetValue, &Slider::SetValue);
}

void RegisterSliderType() {
  static const bool done = [] {
    TypeRegistry::Instance().RegisterComponent<Slider, Behaviour>();
    return true;
  }();
  (void)done;
}

}  // namespace host
