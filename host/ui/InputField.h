// A one-line text input: its text with value-changed listeners, and keyboard focus that a
// press takes and deactivation drops.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/object/Component.h"
#include "host/ui/EventHandlers.h"

namespace host {

class InputField : public Behaviour, public IPointerDownHandler {
  HOST_CLASS(InputField, Behaviour, "HostEngine.UI.InputField")

 public:
  class OnChangeEvent {
   public:
    using ListenerId = uint64_t;
    ListenerId AddListener(std::function<void(const std::string&)> fn);
    int ListenerCount() const { return static_cast<int>(m_listeners.size()); }
    // Each listener in order; a throwing one is logged and the rest still run.
    void Invoke(const std::string& value) const;

   private:
    std::vector<std::pair<ListenerId, std::function<void(const std::string&)>>> m_listeners;
    ListenerId m_next = 1;
  };

  bool interactable = true;
  OnChangeEvent onValueChanged;

  const std::string& GetText() const { return m_text; }
  // Listeners run only when the text changes (typing goes through here too).
  void SetText(std::string text);
  bool isFocused() const { return m_focused; }
  void ActivateInputField();
  void DeactivateInputField() { m_focused = false; }
  // A press focuses the field.
  void OnPointerDown(const std::shared_ptr<PointerEventData>& e) override;
  static void DeclareFields(FieldBuilder<InputField>& f);

 private:
  std::string m_text;
  bool m_focused = false;
};

}  // namespace host
