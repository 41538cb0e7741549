// Slider value and pointer following.
#include "host/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "host/object/RectTransform.h"
#include "host/object/TypeRegistry.h"
#include "host/system/Log.h"
#include "host/ui/RectTransformUtility.h"

namespace host {

float Slider::Clamp(float v) const {
  // Sorting the bounds lets minValue exceed maxValue; std::clamp needs its lower bound first.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

void Slider::SetValue(float v) {
  if (std::isnan(v)) return;
  v = Clamp(v);
  // Compared after clamping, so dragging on past an end doesn't call the listeners again.
  if (v == m_value) return;
  m_value = v;
  onValueChanged.Invoke(v);
}

void Slider::SetValueWithoutNotify(float v) {
  if (std::isnan(v)) return;
  m_value = Clamp(v);
}

float Slider::GetNormalizedValue() const {
  // An empty range would divide by zero.
  if (maxValue == minValue) return 0;
  // Also works for a reversed range: from 10 to 0, the value 7.5 gives 0.25.
  return (m_value - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float t) {
  SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::FollowPointer(const PointerEventData& e) {
  auto rect = GetComponent<RectTransform>();
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, e.position,
                                                                e.pressEventCamera, local))
    return;
  Rect r = rect->GetRect();
  if (r.width <= 0) return;
  // r.x is the left edge in local space: with r.x -100, width 200 and the pointer at -50, the
  // result is 0.25. Positions beyond the ends are clamped by SetNormalizedValue.
  SetNormalizedValue((local.x - r.x) / r.width);
}

void Slider::OnPointerDown(const std::shared_ptr<PointerEventData>& e) {
  if (!e || !interactable || !IsActiveAndEnabled()) return;
  FollowPointer(*e);
}

void Slider::OnInitializePotentialDrag(const std::shared_ptr<PointerEventData>& e) {
  // Lets the drag start without the threshold distance, so the handle follows small movements at
  // once.
  if (e) e->useDragThreshold = false;
}

void Slider::OnDrag(const std::shared_ptr<PointerEventData>& e) {
  if (!e || !interactable || !IsActiveAndEnabled()) return;
  FollowPointer(*e);
}

void Slider::DeclareFields(FieldBuilder<Slider>& f) {
  f.Field("minValue", &Slider::minValue);
  f.Field("maxValue", &Slider::maxValue);
  f.Field("wholeNumbers", &Slider::wholeNumbers);
  // This setter clamps and rounds by the three fields above and runs the listeners on a change.
  f.Property("value", &Slider::GetValue, &Slider::SetValue);
}

void RegisterSliderType() {
  // The types declare and register themselves (HOST_CLASS); callers keep this entry point.
}

}  // namespace host
