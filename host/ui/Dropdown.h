// A dropdown: a list of text options, the selected index shown in a caption text, and
// value-changed listeners; a click opens the option list.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/object/Component.h"
#include "host/ui/EventHandlers.h"
#include "host/ui/Selectable.h"
#include "host/ui/Text.h"
#include "host/ui/UiEvent.h"

namespace host {

class Dropdown : public Selectable, public IPointerClickHandler {
  HOST_CLASS(Dropdown, Selectable, "HostEngine.UI.Dropdown")

 public:
  struct OptionData {
    std::string text;
    std::shared_ptr<Object> image;
  };
  class DropdownEvent : public UiEvent<int> {};

  std::vector<OptionData> options;
  std::shared_ptr<Text> captionText;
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
