// Fuzz target: the bundle manifest parser, and the content manifest parser on the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/content/BundleManifest.h"
#include "host/content/ContentManifest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (auto m = host::BundleManifest::Parse(text, error)) {
    // Whatever parses must write back to something that parses the same way.
    auto again = host::BundleManifest::Parse(m->ToJson(), error);
    if (!again || again->assets.size() != m->assets.size()) __builtin_trap();
  }
  if (auto c = host::ContentManifest::Parse("m", text, error))
    for (const auto& b : c->GetAllAssetBundles()) (void)c->GetAllDependencies(b);
  return 0;
}
