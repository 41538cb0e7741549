// Input field text and focus.
#include "host/ui/InputField.h"

#include "host/object/TypeRegistry.h"
#include "host/system/Log.h"

namespace host {

void InputField::SetText(std::string text) {
  if (text == m_text) return;
  m_text = std::move(text);
  // Listeners receive the text already stored, so one that sets the same text again returns at the
  // check above.
  onValueChanged.Invoke(m_text);
}

void InputField::ActivateInputField() {
  if (interactable && IsActiveAndEnabled()) m_focused = true;
}

void InputField::DeactivateInputField() {
  if (!m_focused) return;
  // Focus is dropped first, so a listener that deactivates again does not cause a second
  // onEndEdit.
  m_focused = false;
  onEndEdit.Invoke(m_text);
}

void InputField::OnPointerDown(const std::shared_ptr<PointerEventData>&) {
  ActivateInputField();
}

void InputField::DeclareFields(FieldBuilder<InputField>& f) {
  // Writing this property goes through SetText and so notifies listeners.
  f.Property("text", &InputField::GetText, &InputField::SetText);
}

}  // namespace host
