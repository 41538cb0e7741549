// What every widget a pointer can operate shares: whether it takes input at all.
#pragma once

#include <cstdint>

#include "host/ui/UIBehaviour.h"
#include "host/ui/UiEvent.h"

namespace host {

class Selectable : public UIBehaviour {
  HOST_CLASS(Selectable, UIBehaviour, "HostEngine.UI.Selectable")

 public:
  bool interactable = true;
  // Interactable, active and enabled, and allowed by its canvas groups.
  bool IsInteractable() const;
  static void DeclareFields(FieldBuilder<Selectable>& f);
};

// A handle dragged along a track: a value from 0 to 1, optionally in steps, and the share of
// the track the handle covers.
class Scrollbar final : public Selectable {
  HOST_CLASS(Scrollbar, Selectable, "HostEngine.UI.Scrollbar")

 public:
  UiFloatEvent onValueChanged;
  float GetValue() const { return m_value; }
  // Clamped to 0..1 and snapped to the steps; NaN is refused; listeners run on a change only.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float GetSize() const { return m_size; }
  void SetSize(float s);
  int32_t GetNumberOfSteps() const { return m_steps; }
  // 0 or 1: continuous; more: that many positions from 0 to 1.
  void SetNumberOfSteps(int32_t steps);
  static void DeclareFields(FieldBuilder<Scrollbar>& f);

 private:
  float Snap(float v) const;
  void Set(float v, bool notify);
  float m_value = 0;
  float m_size = 0.2f;
  int32_t m_steps = 0;
};

}  // namespace host
