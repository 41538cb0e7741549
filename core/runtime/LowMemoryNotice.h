// The engine's low-memory notice: listeners by owner, raised by the platform (or a test).
#pragma once

#include <functional>

namespace HostQuarnFramework::Runtime {

class LowMemoryNotice {
 public:
  // One listener per owner; subscribing again replaces it.
  static void Subscribe(const void* owner, std::function<void()> listener);
  static void Unsubscribe(const void* owner);
  static void Raise();
  static int ListenerCount();
};

}  // namespace HostQuarnFramework::Runtime
