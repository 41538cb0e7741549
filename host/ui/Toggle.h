// A toggle: an on/off state that a click flips, with value-changed listeners, and the group that
// keeps at most one of its toggles on.
#pragma once

#include <memory>
#include <vector>

#include "host/object/Component.h"
#include "host/ui/EventHandlers.h"
#include "host/ui/Selectable.h"
#include "host/ui/UiEvent.h"

namespace host {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
  HOST_CLASS(Toggle, Selectable, "HostEngine.UI.Toggle")

 public:
  class ToggleEvent : public UiEvent<bool> {};

  ToggleEvent onValueChanged;

  bool GetIsOn() const { return m_isOn; }
  // Listeners run only when the state changes; turning on turns the group's others off.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  const std::shared_ptr<ToggleGroup>& GetGroup() const { return m_group; }
  void SetGroup(std::shared_ptr<ToggleGroup> group);
  // Flips the state when active, enabled and interactable.
  void OnPointerClick(const std::shared_ptr<PointerEventData>& e) override;
  static void DeclareFields(FieldBuilder<Toggle>& f);

 protected:
  void OnDestroy() override;

 private:
  void Set(bool on, bool notify);
  bool m_isOn = false;
  std::shared_ptr<ToggleGroup> m_group;
};

class ToggleGroup final : public Behaviour {
  HOST_CLASS(ToggleGroup, Behaviour, "HostEngine.UI.ToggleGroup")

 public:
  // Without it, the last toggle on cannot be turned off by a click.
  bool allowSwitchOff = false;

  void RegisterToggle(const std::shared_ptr<Toggle>& t);
  void UnregisterToggle(const Toggle* t);
  // Turns every other toggle of the group off.
  void NotifyToggleOn(const Toggle& on);
  bool AnyTogglesOn() const;
  bool AnyOtherOn(const Toggle& t) const;
  void SetAllTogglesOff();
  static void DeclareFields(FieldBuilder<ToggleGroup>& f);

 private:
  std::vector<std::weak_ptr<Toggle>> m_toggles;
};

}  // namespace host
