// Fuzz target: the BSDIFF40 applier; two leading bytes give the old file's length.
#include <cstddef>
#include <cstdint>
#include <string>

#include "update/BsPatch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  size_t oldLen = std::min<size_t>(size_t(data[0]) | (size_t(data[1]) << 8), size - 2);
  vdb::MemorySource old(data + 2, oldLen);
  vdb::MemorySource patch(data + 2 + oldLen, size - 2 - oldLen);
  constexpr uint64_t kCap = 1 << 22;
  vdb::MemoryOutput out(kCap);
  std::string error;
  if (vdb::BsPatch::Apply(old, patch, out, kCap, &error) && out.Bytes().size() > kCap)
    __builtin_trap();
  return 0;
}
