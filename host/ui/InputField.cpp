// Input field text and focus.
#include "host/ui/InputField.h"

#include "host/object/TypeRegistry.h"
#include "host/system/Log.h"

namespace host {

InputField::OnChangeEvent::ListenerId InputField::OnChangeEvent::AddListener(
    std::function<void(const std::string&)> fn) {
  m_listeners.emplace_back(m_next, std::move(fn));
  return m_next++;
}

void InputField::OnChangeEvent::Invoke(const std::string& value) const {
  auto listeners = m_listeners;
  for (const auto& [id, fn] : listeners) {
    (void)id;
    if (!fn) continue;
    try {
      fn(value);
    } catch (const std::exception& e) {
      Log::Error(std::string("Input field listener failed: ") + e.what());
    }
  }
}

void InputField::SetText(std::string text) {
  if (text == m_text) return;
  m_text = std::move(text);
  onValueChanged.Invoke(m_text);
}

void InputField::ActivateInputField() {
  if (interactable && IsActiveAndEnabled()) m_focused = true;
}

void InputField::OnPointerDown(const std::shared_ptr<PointerEventData>&) {
  ActivateInputField();
}

void InputField::DeclareFields(FieldBuilder<InputField>& f) {
  f.Field("interactable", &InputField::interactable)
      .Property("text", &InputField::GetText, &InputField::SetText);
}

}  // namespace host
