// Fuzz target: the framework resource module's package list.
#include <cstddef>
#include <cstdint>
#include <span>

#include "content/PackageList.h"
#include "core/QuarnFrameworkException.h"

// Parses the input as a package list and traps if a group in an accepted list holds an index
// outside Resources. QuarnFrameworkException counts as a normal refusal.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    auto list = QuarnFramework::Resource::PackageList::Parse(std::span(data, size));
    for (const auto& group : list.Groups)
      for (uint16_t index : group.ResourceIndices)
        if (index >= list.Resources.size()) __builtin_trap();
  } catch (const QuarnFramework::QuarnFrameworkException&) {
  }
  return 0;
}
