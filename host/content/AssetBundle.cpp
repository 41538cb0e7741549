// Bundle opening, lookups and asset decoding.
#include "host/content/AssetBundle.h"

#include <atomic>

#include "host/content/Assets.h"
#include "host/content/BundleCodec.h"
#include "host/content/ContentLog.h"
#include "host/content/ContentManifest.h"
#include "host/content/ContentPath.h"
#include "host/content/ZipReader.h"

namespace host {

namespace {
// Opens zip bundles and turns their entries into objects. Both ways of loading lead to Open, which
// reads the manifest, checks that its entries exist and registers the scenes. LoadAsset then finds
// the manifest entry by name, checks the type, and either reuses the object in m_loaded or reads
// and decodes the bytes. The async requests run the same calls from the operation queue. A null
// m_zip marks an unloaded bundle: the manifest can still be searched, but entries can no longer be
// read.
constexpr uint64_t kMaxManifestBytes = 16u << 20;
std::atomic<uint64_t> s_opens{0};

// The problem goes either to the caller or to the log, not to both, so a caller that passes error
// must report it itself.
void Report(const std::string& label, const std::string& problem, std::string* error) {
  std::string line = "bundle " + label + ": " + problem;
  if (error)
    *error = line;
  else
    ContentLogError(line);
}
}  // namespace

// The base is built before the members, so the file name is taken before path is moved away.
AssetBundle::AssetBundle(std::filesystem::path path, std::unique_ptr<ZipReader> zip,
                         BundleManifest manifest)
    : Object(path.filename().string()),
      m_path(std::move(path)),
      m_zip(std::move(zip)),
      m_manifest(std::move(manifest)) {
  for (const auto& a : m_manifest.assets)
    if (!a.codec.empty()) m_codecs.emplace(a.entry, a.codec);
}

AssetBundle::~AssetBundle() {
  // After Unload the archive is gone and the scenes are already unregistered, so this is skipped.
  if (m_zip) UnregisterScenes();
}

std::shared_ptr<AssetBundle> AssetBundle::Open(std::unique_ptr<ZipReader> zip,
                                               const std::filesystem::path& path,
                                               std::string* error) {
  const std::string label = path.string();
  std::string text, problem;
  if (!zip->Contains(BundleManifest::kEntryName)) {
    Report(label, std::string("has no manifest (") + BundleManifest::kEntryName + ")", error);
    return nullptr;
  }
  if (!zip->Read(BundleManifest::kEntryName, text, problem, kMaxManifestBytes)) {
    Report(label, problem, error);
    return nullptr;
  }
  auto manifest = BundleManifest::Parse(text, problem);
  if (!manifest) {
    Report(label, problem, error);
    return nullptr;
  }
  // Missing entries fail the open here rather than a later load. Scenes are registered only after
  // these checks, so a refused bundle leaves none behind.
  for (const auto& a : manifest->assets)
    if (!zip->Contains(a.entry)) {
      Report(label, "asset '" + a.name + "' has no entry '" + a.entry + "'", error);
      return nullptr;
    }
  for (const auto& s : manifest->scenes)
    if (!zip->Contains(s.entry)) {
      Report(label, "scene '" + s.path + "' has no entry '" + s.entry + "'", error);
      return nullptr;
    }
  auto bundle =
      std::shared_ptr<AssetBundle>(new AssetBundle(path, std::move(zip), std::move(*manifest)));
  bundle->RegisterScenes();
  return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path,
                                                       std::string* error) {
  // Counted before the file is looked at, so failed attempts count as well.
  ++s_opens;
  std::string problem;
  std::error_code ec;
  // The overload with an error code returns false instead of throwing when the path cannot be
  // examined.
  if (!std::filesystem::is_regular_file(path, ec)) {
    Report(path.string(), "no such file", error);
    return nullptr;
  }
  auto zip = ZipReader::OpenFile(path, problem);
  if (!zip) {
    Report(path.string(), problem, error);
    return nullptr;
  }
  return Open(std::move(zip), path, error);
}

uint64_t AssetBundle::OpenCount() {
  return s_opens.load();
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::vector<uint8_t> bytes,
                                                         const std::string& label,
                                                         std::string* error) {
  std::string problem;
  auto zip = ZipReader::OpenMemory(std::move(bytes), problem);
  if (!zip) {
    Report(label, problem, error);
    return nullptr;
  }
  // The label becomes the bundle's path, so GetPath returns it although no such file need exist.
  return Open(std::move(zip), label, error);
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(
    const std::filesystem::path& path) {
  auto op = std::make_shared<AssetBundleCreateRequest>(path);
  OperationQueue::Main().Enqueue(op);
  return op;
}

// Does the whole open in one step. Passing m_error keeps Report from logging, so the failure is
// logged here once and also kept for GetError.
bool AssetBundleCreateRequest::Step() {
  m_bundle = AssetBundle::LoadFromFile(m_path, &m_error);
  if (!m_bundle) ContentLogError(m_error);
  return true;
}

std::shared_ptr<AssetBundle> AssetBundleCreateRequest::GetAssetBundle() {
  Wait();
  return m_bundle;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> out;
  for (const auto& a : m_manifest.assets) out.push_back(a.name);
  return out;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
  std::vector<std::string> out;
  for (const auto& s : m_manifest.scenes) out.push_back(s.path);
  return out;
}

// Tries full names first, then bare file names; within each pass the first match in manifest order
// wins. Only the request is lowered, so a manifest name must already be in lower case to be found.
// The pointer refers into the manifest and lives as long as the bundle.
const BundleAssetEntry* AssetBundle::FindAsset(const std::string& name) const {
  const std::string lower = ToLowerAscii(name);
  for (const auto& a : m_manifest.assets)
    if (a.name == lower) return &a;
  // A bare file name, with or without its extension, as the engine also accepts.
  if (lower.find('/') != std::string::npos) return nullptr;
  for (const auto& a : m_manifest.assets) {
    size_t slash = a.name.rfind('/');
    std::string file = slash == std::string::npos ? a.name : a.name.substr(slash + 1);
    if (file == lower || ShortAssetName(a.name) == lower) return &a;
  }
  return nullptr;
}

bool AssetBundle::Contains(const std::string& name) const {
  return FindAsset(name) != nullptr;
}

// Unlike asset names, scene names are compared with case.
const BundleSceneEntry* AssetBundle::FindScene(const std::string& nameOrPath) const {
  for (const auto& s : m_manifest.scenes) {
    if (s.path == nameOrPath || s.name == nameOrPath) return &s;
    // The path without its ".scene.json" extension.
    const std::string ext = ".scene.json";
    // The length test keeps the subtraction from wrapping and leaves at least one character.
    // "maps/town.scene.json" is thus found as "maps/town".
    if (s.path.size() > ext.size() &&
        s.path.compare(s.path.size() - ext.size(), ext.size(), ext) == 0 &&
        s.path.substr(0, s.path.size() - ext.size()) == nameOrPath)
      return &s;
  }
  return nullptr;
}

// An entry without a codec goes through the normal zip read. With a codec it is read by
// ReadStored, and unless the codec is kStored, the result is decoded as an LZ4 frame with a limit
// on the output size.
bool AssetBundle::ReadEntry(const std::string& entry, std::string& out, std::string& error) const {
  if (!m_zip) {
    error = "bundle " + m_path.string() + " is unloaded";
    return false;
  }
  std::string problem;
  const auto codec = m_codecs.find(entry);
  if (codec == m_codecs.end()) {
    if (m_zip->Read(entry, out, problem)) return true;
  } else if (codec->second == BundleCodec::kStored) {
    if (m_zip->ReadStored(entry, out, problem)) return true;
  } else {
    std::string frame;
    if (m_zip->ReadStored(entry, frame, problem) &&
        BundleCodec::DecodeLz4(frame, out, ZipReader::kMaxEntryBytes, problem))
      return true;
    // Adds the entry's name only if the message does not already begin with it.
    if (problem.rfind("entry '", 0) != 0) problem = "entry '" + entry + "': " + problem;
  }
  error = "bundle " + m_path.string() + ": " + problem;
  return false;
}

// A sprite may be requested as a texture because LoadAsset can hand out the texture inside it. The
// reverse is refused.
bool AssetBundle::TypeMatches(const std::string& packedType, const std::string& requestedType) {
  return requestedType == "Object" || requestedType == packedType ||
         (requestedType == "Texture2D" && packedType == "Sprite");
}

// The manifest's type picks the decoder. An object name given there takes precedence over the one
// derived from the asset name.
ObjectPtr AssetBundle::Decode(const BundleAssetEntry& entry, std::string&& bytes,
                              std::string& error) {
  const std::string shortName =
      entry.objectName.empty() ? ShortAssetName(entry.name) : entry.objectName;
  if (entry.type == "TextAsset") return std::make_shared<TextAsset>(shortName, std::move(bytes));
  if (entry.type == "Texture2D") return Texture2D::FromEncodedBytes(shortName, bytes);
  if (entry.type == "Sprite")
    return std::make_shared<Sprite>(shortName, Texture2D::FromEncodedBytes(shortName, bytes));
  if (entry.type == "AudioClip") return AudioClip::FromEncodedBytes(shortName, bytes);
  if (entry.type == "AssetBundleManifest") {
    std::string problem;
    auto m = ContentManifest::Parse(shortName, bytes, problem);
    if (!m) error = entry.name + ": " + problem;
    return m;
  }
  if (entry.type == "GameObject") return DecodeTemplate(entry, bytes, error);
  error = entry.name + ": unknown type " + entry.type;
  return nullptr;
}

ObjectPtr AssetBundle::LoadAsset(const std::string& name, const std::string& type) {
  const BundleAssetEntry* entry = FindAsset(name);
  if (!entry) {
    ContentLogWarning("bundle " + m_path.string() + " has no asset '" + name + "'");
    return nullptr;
  }
  if (!TypeMatches(entry->type, type)) {
    ContentLogWarning("bundle " + m_path.string() + ": asset '" + entry->name + "' is a " +
                      entry->type + ", not a " + type);
    return nullptr;
  }
  ObjectPtr obj;
  auto it = m_loaded.find(entry->name);
  auto* given = it == m_loaded.end() ? nullptr : dynamic_cast<Asset*>(it->second.get());
  // A cached object is reused only if it has been neither destroyed nor unloaded; otherwise the
  // entry is decoded again and replaces it.
  if (it != m_loaded.end() && !Object::IsNull(it->second) && !(given && given->IsUnloaded())) {
    obj = it->second;
  } else {
    std::string bytes, error;
    if (!ReadEntry(entry->entry, bytes, error)) {
      ContentLogError(error);
      return nullptr;
    }
    obj = Decode(*entry, std::move(bytes), error);
    if (!obj) {
      ContentLogError("bundle " + m_path.string() + ": " + error);
      return nullptr;
    }
    m_loaded[entry->name] = obj;
  }
  // The cache holds the sprite itself, so requests for the sprite and for its texture share one
  // decoded object. The cast relies on Decode making a Sprite for this type.
  if (type == "Texture2D" && entry->type == "Sprite")
    return std::static_pointer_cast<Sprite>(obj)->GetTexture();
  return obj;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(const std::string& name,
                                                                const std::string& type) {
  // The request holds a shared pointer, so the bundle object stays alive until the request is
  // gone.
  auto self = std::static_pointer_cast<AssetBundle>(shared_from_this());
  auto op = std::make_shared<AssetBundleRequest>(self, name, type);
  OperationQueue::Main().Enqueue(op);
  return op;
}

bool AssetBundleRequest::Step() {
  m_asset = m_bundle->LoadAsset(m_name, m_type);
  return true;
}

ObjectPtr AssetBundleRequest::GetAsset() {
  Wait();
  return m_asset;
}

// Gives at most the one requested asset, not the whole bundle.
std::vector<ObjectPtr> AssetBundleRequest::GetAllAssets() {
  Wait();
  if (!m_asset) return {};
  return {m_asset};
}

// Without the flag the objects live on with their other holders and the bundle merely forgets
// them. Scenes must be unregistered before m_zip is reset, since that pointer tells whether they
// are still registered; a second call therefore does nothing more.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  if (unloadAllLoadedObjects)
    for (auto& [name, obj] : m_loaded) DestroyLoadedObject(obj);
  m_loaded.clear();
  if (m_zip) UnregisterScenes();
  m_zip.reset();
}

}  // namespace host
