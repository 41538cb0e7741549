// A slider: a value between a minimum and a maximum that follows the pointer along the
// slider's rectangle, left to right, with value-changed listeners.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "host/object/Component.h"
#include "host/ui/EventHandlers.h"

namespace host {

class SliderEvent {
 public:
  using ListenerId = uint64_t;
  ListenerId AddListener(std::function<void(float)> fn);
  bool RemoveListener(ListenerId id);
  void RemoveAllListeners() { m_listeners.clear(); }
  int ListenerCount() const { return static_cast<int>(m_listeners.size()); }
  // Each listener in the order added; a throwing one is logged and the rest still run.
  void Invoke(float value) const;

 private:
  std::vector<std::pair<ListenerId, std::function<void(float)>>> m_listeners;
  ListenerId m_next = 1;
};

class Slider : public Behaviour,
               public IPointerDownHandler,
               public IInitializePotentialDragHandler,
               public IDragHandler {
  HOST_CLASS(Slider, Behaviour, "HostEngine.UI.Slider")

 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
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
