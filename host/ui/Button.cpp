// Click listeners and the click rules.
#include "host/ui/Button.h"

#include <fmt/format.h>

#include "host/object/TypeRegistry.h"
#include "host/system/Log.h"
#include "host/ui/Canvas.h"

namespace host {

ButtonClickedEvent::ListenerId ButtonClickedEvent::AddListener(std::function<void()> fn) {
  if (!fn) return 0;
  m_listeners.push_back({m_next, std::move(fn)});
  return m_next++;
}

ButtonClickedEvent::ListenerId ButtonClickedEvent::SetListener(std::function<void()> fn) {
  m_listeners.clear();
  return AddListener(std::move(fn));
}

bool ButtonClickedEvent::RemoveListener(ListenerId id) {
  return std::erase_if(m_listeners, [id](const Entry& e) { return e.id == id; }) > 0;
}

void ButtonClickedEvent::RemoveAllListeners() {
  m_listeners.clear();
}

void ButtonClickedEvent::Invoke() const {
  auto copy = m_listeners;  // listeners may change the list while running
  for (const auto& e : copy) {
    try {
      e.fn();
    } catch (const std::exception& ex) {
      Log::Error(fmt::format("Exception in a click listener: {}", ex.what()));
    } catch (...) {
      Log::Error("Exception in a click listener: unknown exception");
    }
  }
}

bool Button::IsInteractable() const {
  return interactable && !IsDestroyed() && IsActiveAndEnabled() &&
         CanvasGroup::AllowsInteraction(GameObjectPtr());
}

bool Button::Press() {
  if (!IsInteractable()) return false;
  auto keep = SharedAs<Button>();  // a listener may destroy the button
  onClick.Invoke();
  return true;
}

void Button::OnPointerDown(const std::shared_ptr<PointerEventData>& e) {
  if (e && e->button == PointerEventData::InputButton::Left && IsInteractable()) m_pressed = true;
}

void Button::OnPointerUp(const std::shared_ptr<PointerEventData>&) {
  m_pressed = false;
}

void Button::OnPointerClick(const std::shared_ptr<PointerEventData>& e) {
  if (e && e->button != PointerEventData::InputButton::Left) return;
  Press();
}

void Button::OnPointerExit(const std::shared_ptr<PointerEventData>&) {
  m_pressed = false;
}

void Button::DeclareFields(FieldBuilder<Button>& f) {
  f.Field("interactable", &Button::interactable);
}

}  // namespace host
