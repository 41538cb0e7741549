// Toggle state, clicks and the one-on rule of toggle groups.
#include "host/ui/Toggle.h"

#include <algorithm>

#include "host/object/TypeRegistry.h"
#include "host/ui/Canvas.h"
#include "host/ui/EventData.h"

namespace host {

void Toggle::Set(bool on, bool notify) {
  if (on == m_isOn) return;
  bool grouped = m_group && !Object::IsNull(m_group);
  // The last toggle on in a group that forbids switching off stays on.
  if (!on && grouped && !m_group->allowSwitchOff && !m_group->AnyOtherOn(*this)) return;
  // The state must change before the group is told. When B goes on while A is on, the group
  // switches A off, and A's own check for another toggle that is on has to find B; otherwise A
  // would refuse.
  m_isOn = on;
  auto keep = SharedAs<Toggle>();  // a listener may destroy the toggle
  // The others go off through SetIsOn, so their listeners run before this toggle's own, and even
  // when notify is false.
  if (on && grouped) m_group->NotifyToggleOn(*this);
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::SetIsOn(bool on) {
  Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  Set(on, false);
}

void Toggle::SetGroup(std::shared_ptr<ToggleGroup> group) {
  if (group == m_group) return;
  if (m_group) m_group->UnregisterToggle(this);
  m_group = std::move(group);
  if (m_group) {
    m_group->RegisterToggle(SharedAs<Toggle>());
    // A toggle that joins while on wins over the one already on in the group.
    if (m_isOn) m_group->NotifyToggleOn(*this);
  }
}

void Toggle::OnPointerClick(const std::shared_ptr<PointerEventData>& e) {
  // A null event counts as a left click.
  if (e && e->button != PointerEventData::InputButton::Left) return;
  if (IsInteractable()) SetIsOn(!m_isOn);
}

void Toggle::OnDestroy() {
  if (m_group) m_group->UnregisterToggle(this);
}

void Toggle::DeclareFields(FieldBuilder<Toggle>& f) {
  f.Property("isOn", &Toggle::GetIsOn, &Toggle::SetIsOnWithoutNotify);
}

void ToggleGroup::RegisterToggle(const std::shared_ptr<Toggle>& t) {
  if (!t) return;
  // Removing it first keeps a toggle from being listed twice.
  UnregisterToggle(t.get());
  m_toggles.push_back(t);
}

void ToggleGroup::UnregisterToggle(const Toggle* t) {
  std::erase_if(m_toggles, [t](const std::weak_ptr<Toggle>& w) {
    auto p = w.lock();
    // Expired entries are dropped along the way, since the group holds its toggles weakly.
    return !p || p.get() == t;
  });
}

void ToggleGroup::NotifyToggleOn(const Toggle& on) {
  // Switching off runs listeners that may join or leave the group, so the loop uses a copy.
  auto toggles = m_toggles;
  for (const auto& w : toggles) {
    auto t = w.lock();
    if (t && t.get() != &on && !Object::IsNull(t) && t->GetIsOn()) t->SetIsOn(false);
  }
}

bool ToggleGroup::AnyOtherOn(const Toggle& t) const {
  return std::any_of(m_toggles.begin(), m_toggles.end(), [&t](const std::weak_ptr<Toggle>& w) {
    auto o = w.lock();
    return o && o.get() != &t && !Object::IsNull(o) && o->GetIsOn();
  });
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(m_toggles.begin(), m_toggles.end(), [](const std::weak_ptr<Toggle>& w) {
    auto t = w.lock();
    return t && !Object::IsNull(t) && t->GetIsOn();
  });
}

void ToggleGroup::SetAllTogglesOff() {
  bool keep = allowSwitchOff;
  // Without this, the last toggle still on would refuse to go off in Toggle::Set.
  allowSwitchOff = true;
  auto toggles = m_toggles;
  for (const auto& w : toggles)
    if (auto t = w.lock(); t && !Object::IsNull(t)) t->SetIsOn(false);
  allowSwitchOff = keep;
}

void ToggleGroup::DeclareFields(FieldBuilder<ToggleGroup>& f) {
  f.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

}  // namespace host
