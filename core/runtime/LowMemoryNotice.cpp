// Listeners of the low-memory notice.
#include "core/runtime/LowMemoryNotice.h"

#include <map>

namespace HostQuarnFramework::Runtime {

namespace {
// Keeps one callback per owner address in a function-local map, created on first use, and runs
// them on a notice.
std::map<const void*, std::function<void()>>& Listeners() {
  static std::map<const void*, std::function<void()>> listeners;
  return listeners;
}
}  // namespace

void LowMemoryNotice::Subscribe(const void* owner, std::function<void()> listener) {
  Listeners()[owner] = std::move(listener);
}

void LowMemoryNotice::Unsubscribe(const void* owner) {
  Listeners().erase(owner);
}

void LowMemoryNotice::Raise() {
  // Walks a copy, so listeners may subscribe or unsubscribe while being called; such changes count
  // from the next notice.
  auto listeners = Listeners();
  for (auto& [owner, listener] : listeners)
    if (listener) listener();
}

int LowMemoryNotice::ListenerCount() {
  return static_cast<int>(Listeners().size());
}

}  // namespace HostQuarnFramework::Runtime
