// Fuzz target: a bundle opened from bytes (zip container, manifest, entries), every asset
// decoded (text, image and sound headers, content manifest, templates).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host/content/AssetBundle.h"
#include "host/system/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    host::Log::SetEchoToStdout(false);
    return true;
  }();
  (void)quiet;
  std::string error;
  auto bundle =
      host::AssetBundle::LoadFromMemory(std::vector<uint8_t>(data, data + size), "fuzz", &error);
  if (!bundle) return 0;
  for (const auto& name : bundle->GetAllAssetNames()) (void)bundle->LoadAsset(name);
  for (const auto& path : bundle->GetAllScenePaths()) {
    std::string text;
    if (const auto* scene = bundle->FindScene(path))
      (void)bundle->ReadEntry(scene->entry, text, error);
  }
  bundle->Unload(true);
  return 0;
}
