// Waits for a condition another thread makes true, with a generous bound instead of a sleep.
#pragma once

#include <chrono>
#include <thread>

namespace kvltest {

template <class Pred>
bool WaitFor(Pred pred, std::chrono::milliseconds bound = std::chrono::milliseconds(10000)) {
  auto deadline = std::chrono::steady_clock::now() + bound;
  while (!pred()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

}  // namespace kvltest
