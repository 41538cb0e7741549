// Fuzz target: the patch description reader.
#include <cstddef>
#include <cstdint>
#include <string>

#include "update/patcher.h"

// Parses the input as a patch description and traps if it is refused with no reason in error; an
// accepted one is not examined further.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vdb::patcher::infor info;
  std::string error;
  if (!vdb::patcher::infor::parse(std::string(reinterpret_cast<const char*>(data), size), info,
                                  &error) &&
      error.empty())
    __builtin_trap();
  return 0;
}
