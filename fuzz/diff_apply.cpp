// Fuzz target: the COPY/INSERT diff applier; the first byte sets the installed file's length.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "update/DiffApplier.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  size_t oldLen = std::min<size_t>(data[0], size - 1);
  std::vector<uint8_t> installed(data + 1, data + 1 + oldLen);
  std::vector<uint8_t> diff(data + 1 + oldLen, data + size);
  std::vector<uint8_t> out;
  std::string error;
  constexpr uint64_t kCap = 1 << 22;
  if (vdb::patch_content(installed, diff, out, kCap, &error) && out.size() > kCap) __builtin_trap();
  return 0;
}
