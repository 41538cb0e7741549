// The real clock.
#include "host/object/Clock.h"

#include <chrono>
#include <thread>

namespace host {

// Reads the steady clock as seconds in a double; SleepUntil sleeps off the difference and returns
// at once for a past time.
double SteadyClock::Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SteadyClock::SleepUntil(double t) {
  double now = Now();
  if (t > now) std::this_thread::sleep_for(std::chrono::duration<double>(t - now));
}

}  // namespace host
