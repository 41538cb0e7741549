// Fuzz target: the fingerprint parser; whatever it reads must write back and read the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "update/Fingerprint.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto fp = vdb::Fingerprint::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
  auto again = vdb::Fingerprint::Parse(vdb::Fingerprint::Format(fp.Entries()));
  if (again.Size() != fp.Size()) __builtin_trap();
  for (size_t i = 0; i < fp.Size(); ++i)
    if (again.Entries()[i].name != fp.Entries()[i].name ||
        again.Entries()[i].digest != fp.Entries()[i].digest)
      __builtin_trap();
  return 0;
}
