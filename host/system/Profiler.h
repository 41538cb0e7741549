// Named samples that scripts and native code open and close around work they want measured.
// Headless there is no profiler window: the markers keep how often each sample closed and how
// deeply samples are nested, per thread.
#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace host {

class Profiler {
 public:
  static void BeginSample(const std::string& name);
  // Closes the innermost open sample of this thread; with none open it does nothing, so an
  // unbalanced end from a script cannot underflow.
  static void EndSample();
  // Open samples on this thread.
  static size_t Depth();
  // Closed samples by name, all threads.
  static std::map<std::string, size_t> Closed();
  static void Reset();
};

}  // namespace host
