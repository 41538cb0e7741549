// A dropdown: a list of text options, the selected index shown in a caption text, and
// value-changed listeners; a click opens the option list.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/object/Component.h"
#include "host/ui/EventHandlers.h"
#include "host/ui/Text.h"

namespace host {

class Dropdown : public Behaviour, public IPointerClickHandler {
  HOST_CLASS(Dropdown, Behaviour, "HostEngine.UI.Dropdown")

 public:
  struct OptionData {
    std::string text;
    std::shared_ptr<Object> image;
  };
  class DropdownEvent {
   public:
    using ListenerId = uint64_t;
    ListenerId AddListener(std::function<void(int)> fn);
    bool RemoveListener(ListenerId id);
    int ListenerCount() const { return static_cast<int>(m_listeners.size()); }
    // Each listener in order; a throwing one is logged and the rest still run.
    void Invoke(int value) const;

   private:
    std::vector<std::pair<ListenerId, std::function<void(int)>>> m_listeners;
    ListenerId m_next = 1;
  };

  std::vector<OptionData> options;
  std::shared_ptr<Text> captionText;
  bool interactable = true;
  DropdownEvent onValueChanged;

  int GetValue() const { return m_value; }
  // Clamped to the options; listeners run only when the value changes.
  void SetValue(int v);
  void ClearOptions();
  void AddOptions(const std::vector<std::string>& texts);
  // Writes the selected option's text into the caption.
  void RefreshShownValue();
  bool IsExpanded() const { return m_expanded; }
  void Show() { m_expanded = true; }
  void Hide() { m_expanded = false; }
  // Opens the option list.
  void OnPointerClick(const std::shared_ptr<PointerEventData>& e) override;

 private:
  int m_value = 0;
  bool m_expanded = false;
};

}  // namespace host
