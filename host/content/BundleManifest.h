// The small JSON manifest inside every bundle: its assets with their types, and its scenes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct BundleAssetEntry {
  std::string name;        // lower-case asset path, the name lookups use
  std::string type;        // "TextAsset", "Texture2D", "Sprite", "AudioClip", "GameObject", ...
  std::string entry;       // archive entry holding the bytes
  std::string objectName;  // name of the loaded object: file name without its last extension
  std::string codec{};     // how the entry's bytes lie (BundleCodec); empty: the archive's own
};

struct BundleSceneEntry {
  std::string name;   // scene name: file name without ".scene.json"
  std::string path;   // scene path, case kept (relative path of the source file)
  std::string entry;  // archive entry holding the scene description
};

struct BundleManifest {
  static constexpr int kFormat = 1;
  // Archive entry the manifest is stored under.
  static constexpr const char* kEntryName = "bundle.manifest.json";

  std::vector<BundleAssetEntry> assets;
  std::vector<BundleSceneEntry> scenes;

  // Parses and checks a manifest: known format, known types, safe unique names and entries.
  // On failure returns nothing and sets `error` to one line naming the problem.
  static std::optional<BundleManifest> Parse(std::string_view text, std::string& error);
  std::string ToJson() const;

  static bool IsKnownAssetType(std::string_view type);
};

}  // namespace host
