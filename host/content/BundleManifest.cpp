// Parsing and writing of the bundle manifest.
#include "host/content/BundleManifest.h"

#include <nlohmann/json.hpp>
#include <set>

#include "host/content/BundleCodec.h"
#include "host/content/ContentPath.h"

namespace host {

namespace {

using nlohmann::json;

// 16 MiB, tested before the JSON parser sees the text.
constexpr size_t kMaxManifestBytes = 16u << 20;
// 1048576, applied to assets and scenes separately.
constexpr size_t kMaxEntries = 1u << 20;

// Parse refuses the whole manifest if an asset's type is not in this list, so a new type has to be
// added here first.
const char* const kAssetTypes[] = {"TextAsset", "Texture2D",  "Sprite",
                                   "AudioClip", "GameObject", "AssetBundleManifest"};

// For required members: a missing one and one that is not text give the same error, with `where`
// naming the object, such as "asset 3".
bool ReadString(const json& obj, const char* key, std::string& out, std::string& error,
                const std::string& where) {
  auto it = obj.find(key);
  if (it == obj.end() || !it->is_string()) {
    error = where + " lacks the text member \"" + key + "\"";
    return false;
  }
  out = it->get<std::string>();
  return true;
}

bool CheckName(const std::string& name, const std::string& what, std::string& error) {
  std::string why;
  if (IsSafeRelativeName(name, &why)) return true;
  error = what + " '" + name + "' is unsafe: " + why;
  return false;
}

}  // namespace

bool BundleManifest::IsKnownAssetType(std::string_view type) {
  for (const char* t : kAssetTypes)
    if (type == t) return true;
  return false;
}

std::optional<BundleManifest> BundleManifest::Parse(std::string_view text, std::string& error) {
  if (text.size() > kMaxManifestBytes) {
    error = "manifest larger than " + std::to_string(kMaxManifestBytes) + " bytes";
    return std::nullopt;
  }
  // With exceptions switched off, bad JSON comes back as a discarded value, tested next.
  json doc = json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded()) {
    error = "manifest is not valid JSON";
    return std::nullopt;
  }
  if (!doc.is_object()) {
    error = "manifest is not a JSON object";
    return std::nullopt;
  }
  auto format = doc.find("format");
  // The type is tested before the value is read, so text or a number with a fraction part is
  // refused without a conversion.
  if (format == doc.end() || !format->is_number_integer() || format->get<int64_t>() != kFormat) {
    error = "manifest format is missing or not " + std::to_string(kFormat);
    return std::nullopt;
  }
  BundleManifest m;
  // These sets live through both loops. Entries are shared by assets and scenes, so an asset and a
  // scene cannot claim the same one.
  std::set<std::string> entries, assetNames, scenePaths;
  auto claimEntry = [&](const std::string& entry) {
    if (!CheckName(entry, "entry", error)) return false;
    // kEntryName counts as taken from the start. insert reports false in `second` when the entry
    // was already there, so one call both tests and records it.
    if (entry == kEntryName || !entries.insert(entry).second) {
      error = "entry '" + entry + "' is used twice";
      return false;
    }
    return true;
  };

  // The assets array is required but may be empty; "scenes" below may be left out altogether.
  auto assets = doc.find("assets");
  if (assets == doc.end() || !assets->is_array()) {
    error = "manifest lacks the array \"assets\"";
    return std::nullopt;
  }
  if (assets->size() > kMaxEntries) {
    error = "manifest lists too many assets";
    return std::nullopt;
  }
  for (size_t i = 0; i < assets->size(); ++i) {
    const json& a = (*assets)[i];
    // Counted from 0, as the array is.
    const std::string where = "asset " + std::to_string(i);
    if (!a.is_object()) {
      error = where + " is not an object";
      return std::nullopt;
    }
    BundleAssetEntry e;
    // The reads stop at the first failure, so the error names the first member that is wrong.
    if (!ReadString(a, "name", e.name, error, where) ||
        !ReadString(a, "type", e.type, error, where) ||
        !ReadString(a, "entry", e.entry, error, where))
      return std::nullopt;
    // Optional: a missing value or one that is not text is ignored and objectName keeps its
    // default.
    if (auto on = a.find("objectName"); on != a.end() && on->is_string())
      e.objectName = on->get<std::string>();
    // Optional as well, but a bad value is refused rather than ignored, since the codec decides
    // how the bytes are decoded. An empty text is accepted and means the archive's own
    // compression.
    if (auto codec = a.find("codec"); codec != a.end()) {
      if (!codec->is_string() || !BundleCodec::IsKnown(codec->get<std::string>())) {
        error = where + " has an unknown codec";
        return std::nullopt;
      }
      e.codec = codec->get<std::string>();
    }
    if (!CheckName(e.name, "asset name", error)) return std::nullopt;
    // Upper case is refused, not converted: "UI/Icon" fails where "ui/icon" passes. This also
    // means two names cannot differ in ASCII case alone.
    if (e.name != ToLowerAscii(e.name)) {
      error = "asset name '" + e.name + "' is not lower-case";
      return std::nullopt;
    }
    if (!IsKnownAssetType(e.type)) {
      error = "asset '" + e.name + "' has the unknown type '" + e.type + "'";
      return std::nullopt;
    }
    if (!assetNames.insert(e.name).second) {
      error = "asset name '" + e.name + "' is listed twice";
      return std::nullopt;
    }
    if (!claimEntry(e.entry)) return std::nullopt;
    // e is moved from, so every check that reads it has to come before this line.
    m.assets.push_back(std::move(e));
  }

  auto scenes = doc.find("scenes");
  if (scenes != doc.end()) {
    if (!scenes->is_array() || scenes->size() > kMaxEntries) {
      error = "manifest member \"scenes\" is not an array of scenes";
      return std::nullopt;
    }
    for (size_t i = 0; i < scenes->size(); ++i) {
      const json& s = (*scenes)[i];
      const std::string where = "scene " + std::to_string(i);
      if (!s.is_object()) {
        error = where + " is not an object";
        return std::nullopt;
      }
      BundleSceneEntry e;
      if (!ReadString(s, "name", e.name, error, where) ||
          !ReadString(s, "path", e.path, error, where) ||
          !ReadString(s, "entry", e.entry, error, where))
        return std::nullopt;
      // A scene name is a single part without slashes. Unlike paths, names may repeat among
      // scenes.
      if (e.name.empty() || e.name.find('/') != std::string::npos) {
        error = where + " has a bad name '" + e.name + "'";
        return std::nullopt;
      }
      if (!CheckName(e.path, "scene path", error)) return std::nullopt;
      if (!scenePaths.insert(e.path).second) {
        error = "scene path '" + e.path + "' is listed twice";
        return std::nullopt;
      }
      if (!claimEntry(e.entry)) return std::nullopt;
      m.scenes.push_back(std::move(e));
    }
  }
  // Reached only when every asset and scene passed; a failure returns nothing rather than a partly
  // filled manifest.
  return m;
}

// Writes the members Parse reads but does none of its checks, so a manifest filled with bad names
// is written all the same and refused on reading.
std::string BundleManifest::ToJson() const {
  json assetsJson = json::array();
  for (const auto& a : assets) {
    // A braced list of pairs that each start with text becomes a JSON object. objectName is
    // written even when empty, which Parse accepts.
    json one = {
        {"name", a.name}, {"type", a.type}, {"entry", a.entry}, {"objectName", a.objectName}};
    // Left out when empty, which Parse reads back as the archive's own compression.
    if (!a.codec.empty()) one["codec"] = a.codec;
    assetsJson.push_back(std::move(one));
  }
  json scenesJson = json::array();
  for (const auto& s : scenes)
    scenesJson.push_back({{"name", s.name}, {"path", s.path}, {"entry", s.entry}});
  json doc = {{"format", kFormat}, {"assets", assetsJson}, {"scenes", scenesJson}};
  // Indented by one space. The json type sorts members by key, so equal manifests give equal text;
  // dump throws if a string is not valid UTF-8.
  return doc.dump(1);
}

}  // namespace host
