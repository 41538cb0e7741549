// Fuzz target: the scene and template description parsers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/scene/SceneDescription.h"

// Parses the same bytes as a scene and then as a template; when the scene parses, a path below
// each root is resolved too, so lookup runs on names the parser accepted.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (auto d = host::SceneDescription::ParseScene(text, "fuzz", error))
    for (const auto& root : d->roots) (void)d->Resolve(root.name + "/x");
  (void)host::SceneDescription::ParseTemplate(text, "fuzz", error);
  return 0;
}
