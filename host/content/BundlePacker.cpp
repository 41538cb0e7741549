// Source folder scanning for bundle builds.
#include "host/content/BundlePacker.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "host/content/ContentManifest.h"
#include "host/content/ContentPath.h"

namespace host {

namespace {

using nlohmann::json;
// Turns a source folder into calls on a BundleWriter. Collect reads the type hints first, then
// lists the tree, sorts it and adds one file at a time as a scene or an asset, named by its path
// below the folder. Pack runs Collect on a fresh writer and writes the archive once that has
// succeeded. The first problem ends the run, and a direct caller of Collect is then left with a
// writer holding the files added before it.
constexpr const char* kSceneSuffix = ".scene.json";
// 536,870,912 bytes; a file of exactly this size still passes. The limit is per file, while the
// writer holds the contents of all added files in memory together.
constexpr uint64_t kMaxSourceBytes = 512ull << 20;

bool EndsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() &&
         s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool ReadFile(const std::filesystem::path& p, std::string& out) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return static_cast<bool>(in) || in.eof();
}

// Relies on json's default dump, which throws on text that is not valid UTF-8. The check is needed
// because BundleWriter::Write marks entry names as UTF-8.
bool IsUtf8(const std::string& s) {
  try {
    (void)json(s).dump();
    return true;
  } catch (const json::exception&) {
    return false;
  }
}

}  // namespace

// Folder and letter case play no part: "x/AssetBundleManifest.json" is matched as
// "assetbundlemanifest.json".
std::string BundlePacker::TypeFromExtension(const std::string& relPath) {
  const std::string lower = ToLowerAscii(relPath);
  size_t slash = lower.rfind('/');
  const std::string file = slash == std::string::npos ? lower : lower.substr(slash + 1);
  if (file == "assetbundlemanifest.json") return "AssetBundleManifest";
  if (EndsWith(file, ".template.json")) return "GameObject";
  for (const char* ext : {".png", ".jpg", ".jpeg", ".tga"})
    if (EndsWith(file, ext)) return "Texture2D";
  for (const char* ext : {".wav", ".ogg", ".mp3"})
    if (EndsWith(file, ext)) return "AudioClip";
  return "TextAsset";
}

bool BundlePacker::Collect(const std::filesystem::path& srcDir, BundleWriter& writer,
                           std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_directory(srcDir, ec)) {
    error = srcDir.string() + ": not a folder";
    return false;
  }
  std::map<std::string, std::string> hints;
  const auto hintPath = srcDir / kHintFile;
  if (std::filesystem::exists(hintPath, ec)) {
    std::string text;
    if (!ReadFile(hintPath, text)) {
      error = hintPath.string() + ": cannot read";
      return false;
    }
    // With exceptions turned off, broken JSON comes back as a discarded value, so it is reported
    // like the other shape errors.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() ||
        (doc.contains("types") && !doc["types"].is_object())) {
      error = hintPath.string() + ": not a JSON object with an object \"types\"";
      return false;
    }
    if (doc.contains("types"))
      for (const auto& [key, value] : doc["types"].items()) {
        if (!value.is_string() || !BundleManifest::IsKnownAssetType(value.get<std::string>())) {
          error = hintPath.string() + ": type of '" + key + "' is not a known asset type";
          return false;
        }
        hints[key] = value.get<std::string>();
      }
  }

  std::vector<std::filesystem::path> files;
  for (auto it = std::filesystem::recursive_directory_iterator(srcDir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    // A link would pack whatever it points at, inside the source folder or not.
    if (it->is_symlink(ec)) {
      error = it->path().string() + ": is a link; links are not packed";
      return false;
    }
    if (it->is_regular_file(ec)) files.push_back(it->path());
  }
  // Catches a failure to open the folder as well as one while stepping: either ends the loop above
  // with `ec` set.
  if (ec) {
    error = srcDir.string() + ": cannot list: " + ec.message();
    return false;
  }
  // Directory iteration has no defined order; sorting gives an unchanged tree the same entry order
  // on each run.
  std::sort(files.begin(), files.end());

  for (const auto& file : files) {
    const std::string rel = file.lexically_relative(srcDir).generic_string();
    if (rel == kHintFile) continue;
    std::string why;
    if (!IsSafeRelativeName(rel, &why) || !IsUtf8(rel)) {
      error = file.string() + ": unusable as an asset name" + (why.empty() ? "" : ": " + why);
      return false;
    }
    // A failed size query yields the largest possible value, so such a file stops here too.
    if (std::filesystem::file_size(file, ec) > kMaxSourceBytes) {
      error = file.string() + ": larger than " + std::to_string(kMaxSourceBytes) + " bytes";
      return false;
    }
    std::string bytes;
    if (!ReadFile(file, bytes)) {
      error = file.string() + ": cannot read";
      return false;
    }
    std::string problem;
    // Scenes leave the loop before the hints are looked at, so a hint cannot turn one into an
    // asset. "levels/Intro.scene.json" gets the name "Intro" and keeps its whole path; a file
    // called just ".scene.json" leaves an empty name, which AddScene refuses.
    if (EndsWith(rel, kSceneSuffix)) {
      const std::string name = file.filename().string();
      if (!writer.AddScene(name.substr(0, name.size() - std::string(kSceneSuffix).size()), rel,
                           std::move(bytes), problem)) {
        error = file.string() + ": " + problem;
        return false;
      }
      continue;
    }
    std::string type = TypeFromExtension(rel);
    // Length decides, not map order: for "ui/icons/a.png", the key "ui/" sets best to 3 and
    // "ui/icons/" then wins with 9. An exact file key is longer than any folder key covering that
    // file. Keys are compared with their case kept.
    size_t best = 0;
    for (const auto& [key, hinted] : hints) {
      const bool covers = key == rel || (EndsWith(key, "/") && rel.rfind(key, 0) == 0);
      if (covers && key.size() > best) {
        best = key.size();
        type = hinted;
      }
    }
    // Parsed just to reject a bad manifest at build time; the result is dropped. It runs after the
    // hints, so the final type decides, and before `bytes` is moved away.
    if (type == "AssetBundleManifest" && !ContentManifest::Parse("manifest", bytes, problem)) {
      error = file.string() + ": " + problem;
      return false;
    }
    if (!writer.AddAsset(rel, type, std::move(bytes), problem)) {
      error = file.string() + ": " + problem;
      return false;
    }
  }
  return true;
}

bool BundlePacker::Pack(const std::filesystem::path& srcDir, const std::filesystem::path& out,
                        std::string& error) {
  BundleWriter writer;
  if (!Collect(srcDir, writer, error)) return false;
  if (!writer.Write(out, error)) return false;
  return true;
}

}  // namespace host
