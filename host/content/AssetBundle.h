// A content bundle: a zip archive with a manifest of its assets and scenes, opened by path.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/content/BundleManifest.h"
#include "host/object/Object.h"
#include "host/scene/AsyncOperation.h"

namespace host {

class ZipReader;
class AssetBundle;

class AssetBundleCreateRequest : public AsyncOperation {
 public:
  explicit AssetBundleCreateRequest(std::filesystem::path path) : m_path(std::move(path)) {}
  // Null when the open failed (the reason is logged and in GetError). Waits if not done.
  std::shared_ptr<AssetBundle> GetAssetBundle();
  const std::string& GetError() const { return m_error; }

 protected:
  bool Step() override;

 private:
  std::filesystem::path m_path;
  std::shared_ptr<AssetBundle> m_bundle;
  std::string m_error;
};

class AssetBundleRequest : public AsyncOperation {
 public:
  AssetBundleRequest(std::shared_ptr<AssetBundle> bundle, std::string name, std::string type)
      : m_bundle(std::move(bundle)), m_name(std::move(name)), m_type(std::move(type)) {}
  // Null when the asset is missing or of another type. Waits if not done.
  ObjectPtr GetAsset();
  std::vector<ObjectPtr> GetAllAssets();

 protected:
  bool Step() override;

 private:
  std::shared_ptr<AssetBundle> m_bundle;
  std::string m_name;
  std::string m_type;
  ObjectPtr m_asset;
};

class AssetBundle : public Object {
 public:
  // Null on failure, with one line naming the file and the problem: logged as an error, or,
  // when the caller passes `error`, put there instead for the caller to report.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path,
                                                   std::string* error = nullptr);
  static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(
      const std::filesystem::path& path);
  // `label` names the bundle in errors.
  static std::shared_ptr<AssetBundle> LoadFromMemory(std::vector<uint8_t> bytes,
                                                     const std::string& label,
                                                     std::string* error = nullptr);
  ~AssetBundle() override;
  // Number of archive opens from files so far, for checks that cached bundles are reused.
  static uint64_t OpenCount();

  std::string TypeName() const override { return "HostEngine.AssetBundle"; }
  const BundleManifest& GetManifest() const { return m_manifest; }
  const std::filesystem::path& GetPath() const { return m_path; }
  bool IsUnloaded() const { return m_zip == nullptr; }

  std::vector<std::string> GetAllAssetNames() const;
  std::vector<std::string> GetAllScenePaths() const;
  // Names match the full asset path in any case, or the file name with or without extension.
  bool Contains(const std::string& name) const;
  const BundleAssetEntry* FindAsset(const std::string& name) const;
  const BundleSceneEntry* FindScene(const std::string& nameOrPath) const;
  bool ReadEntry(const std::string& entry, std::string& out, std::string& error) const;

  // `type` is a short type name ("TextAsset", "Sprite", ...) or "Object" for any. The same
  // asset loads as the same object until the bundle is unloaded. Null (and a log) on failure.
  ObjectPtr LoadAsset(const std::string& name, const std::string& type = "Object");
  std::shared_ptr<AssetBundleRequest> LoadAssetAsync(const std::string& name,
                                                     const std::string& type = "Object");
  // Closes the archive; with `unloadAllLoadedObjects` the objects it gave out are destroyed.
  void Unload(bool unloadAllLoadedObjects);

  // Whether an asset packed as `packedType` can be handed out for a request of `requestedType`.
  static bool TypeMatches(const std::string& packedType, const std::string& requestedType);

 private:
  AssetBundle(std::filesystem::path path, std::unique_ptr<ZipReader> zip, BundleManifest manifest);
  static std::shared_ptr<AssetBundle> Open(std::unique_ptr<ZipReader> zip,
                                           const std::filesystem::path& path, std::string* error);
  ObjectPtr Decode(const BundleAssetEntry& entry, std::string&& bytes, std::string& error);
  ObjectPtr DecodeTemplate(const BundleAssetEntry& entry, const std::string& bytes,
                           std::string& error);
  static void DestroyLoadedObject(const ObjectPtr& obj);
  // While open, the bundle's scenes can be loaded by name or path.
  void RegisterScenes();
  void UnregisterScenes();

  std::filesystem::path m_path;
  std::unique_ptr<ZipReader> m_zip;
  BundleManifest m_manifest;
  std::map<std::string, ObjectPtr> m_loaded;                 // by asset name
  std::map<std::string, std::string, std::less<>> m_codecs;  // entry -> codec, where it has one
};

}  // namespace host
