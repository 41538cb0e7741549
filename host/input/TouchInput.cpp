// The touch list.
#include "host/input/TouchInput.h"

namespace host {

// Keeps the whole touch list in one function-local static, built on first use and handed out by
// reference.
std::vector<Touch>& TouchInput::Touches() {
  static std::vector<Touch> touches;
  return touches;
}

Touch TouchInput::GetTouch(int index) {
  const auto& t = Touches();
  if (index < 0 || index >= static_cast<int>(t.size())) return {};
  return t[static_cast<size_t>(index)];
}

}  // namespace host
