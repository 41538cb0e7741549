// A slider: a value between a minimum and a maximum that follows the pointer along the
// slider's rectangle, left to right, with value-changed listeners.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "host/object/Component.h"
#include "host/ui/EventHandlers.h"
#include "host/ui/Selectable.h"
#include "host/ui/UiEvent.h"

namespace host {

class SliderEvent : public UiFloatEvent {};

class Slider : public Selectable,
               public IPointerDownHandler,
               public IInitializePotentialDragHandler,
               public IDragHandler {
  HOST_CLASS(Slider, Selectable, "HostEngine.UI.Slider")

 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  SliderEvent onValueChanged;

  float GetValue() const { return m_value; }
  // Clamped (and rounded with whole numbers); NaN is refused; listeners run only when the
  // value changes.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float GetNormalizedValue() const;
  void SetNormalizedValue(float t);

  void OnPointerDown(const std::shared_ptr<PointerEventData>& e) override;
  void OnInitializePotentialDrag(const std::shared_ptr<PointerEventData>& e) override;
  void OnDrag(const std::shared_ptr<PointerEventData>& e) override;

  static void DeclareFields(FieldBuilder<Slider>& f);

 private:
  float Clamp(float v) const;
  void FollowPointer(const PointerEventData& e);
  float m_value = 0;
};

// Registers the slider type (once; later calls do nothing).
void RegisterSliderType();

}  // namespace host
