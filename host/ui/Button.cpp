// Click listeners and the click rules.
#include "host/ui/Button.h"

#include <fmt/format.h>

#include "host/object/TypeRegistry.h"
#include "host/system/Log.h"
#include "host/ui/Canvas.h"

namespace host {

// Turns pointer events into clicks and tracks whether the button is held down. Pointer clicks go
// through Press and its interactable check, while m_pressed is not consulted for a click.
ButtonClickedEvent::ListenerId ButtonClickedEvent::SetListener(std::function<void()> fn) {
  RemoveAllListeners();
  return AddListener(std::move(fn));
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
  // A null event counts as a left click here, whereas OnPointerDown ignores one.
  if (e && e->button != PointerEventData::InputButton::Left) return;
  Press();
}

void Button::OnPointerExit(const std::shared_ptr<PointerEventData>&) {
  m_pressed = false;
}

}  // namespace host
