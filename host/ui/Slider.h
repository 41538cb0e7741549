// A bar with a value between its minimum and maximum.
#pragma once

#include "host/object/Component.h"

namespace host {

class Slider final : public Behaviour {
  KVL_HOST_TYPE("HostEngine.UI.Slider")

 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;

  float GetValue() const { return m_value; }
  // Kept inside [minValue, maxValue] (rounded with wholeNumbers); NaN is refused.
  void SetValue(float v);
  float GetNormalizedValue() const;

  static void DeclareFields(FieldBuilder<Slider>& f);

 private:
  float m_value = 0;
};

// Registers the slider type (once; later calls do nothing).
void RegisterSliderType();

}  // namespace host
