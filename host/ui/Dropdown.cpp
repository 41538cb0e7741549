// Dropdown options and selection.
#include "host/ui/Dropdown.h"

#include <algorithm>

#include "host/system/Log.h"

namespace host {

void Dropdown::SetValue(int v) {
  // With no options the upper bound is 0, so the clamp stays valid; with three options a request
  // for 7 selects 2.
  int maxIndex = std::max(0, static_cast<int>(options.size()) - 1);
  v = std::clamp(v, 0, maxIndex);
  if (v == m_value) return;
  m_value = v;
  // The index and caption are updated before the listeners run, so a listener reads the new state.
  RefreshShownValue();
  onValueChanged.Invoke(v);
}

void Dropdown::ClearOptions() {
  options.clear();
  // The selection resets without invoking onValueChanged.
  m_value = 0;
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& t : texts) options.push_back({t, nullptr});
  // The index is kept, but after ClearOptions index 0 gains a text to show.
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  if (!captionText || Object::IsNull(captionText)) return;
  if (m_value >= 0 && m_value < static_cast<int>(options.size()))
    captionText->SetText(options[static_cast<size_t>(m_value)].text);
  else
    captionText->SetText("");
}

void Dropdown::OnPointerClick(const std::shared_ptr<PointerEventData>&) {
  if (!interactable || !IsActiveAndEnabled()) return;
  Show();
}

}  // namespace host
