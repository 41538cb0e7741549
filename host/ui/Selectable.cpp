/*
 * Decides whether a widget takes input and keeps a scrollbar's value within 0 to 1. Both value
 * setters and a change of the step count pass through Set, which refuses NaN, snaps, and stops
 * when the snapped value equals the stored one, so listeners hear real changes only.
 */
#include "host/ui/Selectable.h"

#include <cmath>

#include "host/object/TypeRegistry.h"
#include "host/ui/Canvas.h"

namespace host {

bool Selectable::IsInteractable() const {
  return interactable && !IsDestroyed() && IsActiveAndEnabled() &&
         CanvasGroup::AllowsInteraction(GameObjectPtr());
}

void Selectable::DeclareFields(FieldBuilder<Selectable>& f) {
  f.Field("interactable", &Selectable::interactable);
}

float Scrollbar::Snap(float v) const {
  v = v < 0 ? 0 : v > 1 ? 1 : v;
  if (m_steps > 1) {
    const auto last = static_cast<float>(m_steps - 1);
    // With 5 steps, 0.3 becomes 1.2 of 4 intervals, rounds to 1 and gives 0.25.
    v = std::round(v * last) / last;
  }
  return v;
}

void Scrollbar::Set(float v, bool notify) {
  if (std::isnan(v)) return;
  v = Snap(v);
  if (v == m_value) return;
  m_value = v;
  if (notify) onValueChanged.Invoke(v);
}

void Scrollbar::SetValue(float v) {
  Set(v, true);
}

void Scrollbar::SetValueWithoutNotify(float v) {
  Set(v, false);
}

void Scrollbar::SetSize(float s) {
  if (!std::isnan(s)) m_size = s < 0 ? 0 : s > 1 ? 1 : s;
}

void Scrollbar::SetNumberOfSteps(int32_t steps) {
  m_steps = steps < 0 ? 0 : steps;
  // Moves the current value onto the new grid, which can notify listeners.
  Set(m_value, true);
}

void Scrollbar::DeclareFields(FieldBuilder<Scrollbar>& f) {
  f.Property("value", &Scrollbar::GetValue, &Scrollbar::SetValueWithoutNotify)
      .Property("size", &Scrollbar::GetSize, &Scrollbar::SetSize)
      .Property("numberOfSteps", &Scrollbar::GetNumberOfSteps, &Scrollbar::SetNumberOfSteps);
}

}  // namespace host
