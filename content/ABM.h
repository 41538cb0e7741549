// The bundle loader: a catalogue built from the content manifest, reference counts on assets
// and bundles, a cache of idle open bundles, and load callbacks delivered from update.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/IRL.h"
#include "content/LRU.h"

namespace host {
class AssetBundle;
class AssetBundleCreateRequest;
class AssetBundleRequest;
class ContentManifest;
}  // namespace host

class ABM : public IRL {
 public:
  static constexpr int kIdleBundles = 8;
  static constexpr const char* kPlaceholder = "Viewport.png";

  class Bundle : public IRL::BundleRequest {
   public:
    host::ObjectPtr assetBundle() override;
    // The opened bundle, waiting for the open; null while closed or when the open failed.
    std::shared_ptr<host::AssetBundle> bundle();
    void load();
    void unload(bool all);

    std::shared_ptr<host::AssetBundleCreateRequest> request;
    int32_t refn = 0;
    std::string name;
    std::filesystem::path path;
    std::vector<Bundle*> dependcies;
    // Why this bundle can never be opened (unsafe name, dependency cycle); empty when sound.
    std::string broken;
    uint64_t loader = 0;
  };

  class Asset : public IRL::AssetRequest {
   public:
    bool isDone() const;
    host::ObjectPtr asset() override;
    std::vector<host::ObjectPtr> allAssets() override;
    uint64_t owner() const override { return loader; }

    int32_t refn = 0;
    std::string name;
    Bundle* inbundle = nullptr;
    std::shared_ptr<host::AssetBundleRequest> request;
    bool scene = false;
    uint64_t loader = 0;
    int64_t delivered = 0;  // instance id of the object last handed to a callback
  };

  struct callback {
    load_cb_t cb;
    int32_t ud = 0;
    std::string name;
  };

  ABM();
  ~ABM() override;

  void start(init_cb_t cb) override;
  void stop() override;
  ARPtr load_asset(const std::string& name, const AssetType& T) override;
  ARPtr load_asset(const std::string& name) override { return load_asset(name, "Object"); }
  void load_asset_async(const std::string& name, const AssetType& T, load_cb_t cb,
                        int32_t ud) override;
  void unload_asset(const std::string& name) override;
  void unload_asset(const ARPtr& o) override;
  void unload_asset(const host::ObjectPtr& obj) override;
  BRPtr load_bundle(const std::string& name) override;
  void unload_bundle(const BRPtr& br) override;
  bool load_scene(const std::string& name, host::LoadSceneMode mode) override;
  SceneOp load_scene_async(const std::string& name, host::LoadSceneMode mode) override;
  SceneOp unload_scene_async(const std::string& name) override;
  void set_active_scene(const std::string& scenepath) override;
  void update() override;

  int32_t progress_total = 0;
  int32_t progress_current = 0;

  // State for tests and tools: -1 for a name the catalogue lacks.
  int32_t AssetRefCount(const std::string& name) const;
  int32_t BundleRefCount(const std::string& bundle) const;
  bool BundleIsOpen(const std::string& bundle) const;
  bool BundleIsIdle(const std::string& bundle) const;
  size_t CatalogueSize() const { return name_to_asset.size(); }
  size_t PendingCallbacks() const;

  // Read-write copy first, packaged copy second; nothing for a name that would leave the roots.
  static std::optional<std::filesystem::path> determine_path(const std::string& name);

 private:
  struct Queue {
    std::vector<std::pair<std::string, std::vector<callback>>> keys;
    std::unordered_map<std::string, size_t> index;
    bool empty() const { return keys.empty(); }
  };

  void BuildBundles(const host::ContentManifest& manifest);
  void MarkCycles();
  void ListBundles();

  void try_load_bundle(Bundle* b);
  Bundle* load_bundle_(Bundle* b);
  void try_unload_bundle(Bundle* b);
  void unload_bundle_(Bundle* b);
  void drop_bundle(Bundle* b);
  void depend(Asset* a) { ++a->refn; }
  void undepend(const std::shared_ptr<Asset>& a);
  void drop_asset(Asset* a);
  std::shared_ptr<Asset> FindAsset(const std::string& key) const;
  Bundle* FindBundle(const std::string& name) const;

  uint64_t m_id;
  init_cb_t init_cb;
  LRU<Bundle*> lru_bundle;
  int load_cb_ping = 0;
  std::vector<std::shared_ptr<Bundle>> m_bundleOrder;  // manifest order
  std::unordered_map<std::string, std::shared_ptr<Bundle>> all_bundles;
  std::unordered_map<std::string, std::shared_ptr<Asset>> name_to_asset;
  // Keyed by never-reused instance ids; entries leave when their asset is dropped.
  std::unordered_map<int64_t, std::shared_ptr<Asset>> object_to_asset;
  Queue load_cb[2];
  std::vector<std::string> scene_activing;
  std::vector<std::shared_ptr<Asset>> unload_pending;
  std::vector<Bundle*> bundle_pending;
};
