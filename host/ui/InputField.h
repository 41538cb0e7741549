// A one-line text input: its text with value-changed listeners, and keyboard focus that a
// press takes and deactivation drops.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/object/Component.h"
#include "host/ui/EventHandlers.h"
#include "host/ui/Selectable.h"
#include "host/ui/UiEvent.h"

namespace host {

class InputField : public Selectable, public IPointerDownHandler {
  HOST_CLASS(InputField, Selectable, "HostEngine.UI.InputField")

 public:
  class OnChangeEvent : public UiTextEvent {};

  OnChangeEvent onValueChanged;
  // With the text, when a focused field loses its focus.
  UiTextEvent onEndEdit;

  const std::string& GetText() const { return m_text; }
  // Listeners run only when the text changes (typing goes through here too).
  void SetText(std::string text);
  bool isFocused() const { return m_focused; }
  void ActivateInputField();
  void DeactivateInputField();
  // A press focuses the field.
  void OnPointerDown(const std::shared_ptr<PointerEventData>& e) override;
  static void DeclareFields(FieldBuilder<InputField>& f);

 private:
  std::string m_text;
  bool m_focused = false;
};

}  // namespace host
