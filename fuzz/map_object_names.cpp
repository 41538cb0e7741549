// Map object names from content: ids are read from their "_"-separated parts without failing.
#include <cstddef>
#include <cstdint>
#include <string>

#include "maps/world/WorldMapNPC.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string name(reinterpret_cast<const char*>(data), size);
  for (size_t part = 0; part < 4; ++part) (void)WorldMapNPC::NamePart(name, part);
  return 0;
}
