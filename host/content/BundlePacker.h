// Builds a bundle from a source folder: asset names are the files' relative paths.
#pragma once

#include <filesystem>
#include <string>

#include "host/content/BundleWriter.h"

namespace host {

// Types come from extensions (images are textures, sounds audio clips, "*.template.json"
// object templates, "AssetBundleManifest.json" the content manifest, all else text assets);
// "*.scene.json" files are scenes. The optional hint file "kvl-pack.json" at the folder's root
// overrides types: {"types": {"ui/icons/": "Sprite", "a/b.dat": "AudioClip"}}; a key ending in
// "/" covers a folder, and the longest matching key wins. The hint file is not packed.
class BundlePacker {
 public:
  static constexpr const char* kHintFile = "kvl-pack.json";

  // Fills `writer`; false with one line naming the file and the problem.
  static bool Collect(const std::filesystem::path& srcDir, BundleWriter& writer,
                      std::string& error);
  static bool Pack(const std::filesystem::path& srcDir, const std::filesystem::path& out,
                   std::string& error);
  static std::string TypeFromExtension(const std::string& relPath);
};

}  // namespace host
