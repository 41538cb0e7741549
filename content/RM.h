// The development loader: no asset source of its own, it serves scenes by file name only.
#pragma once

#include <string>
#include <vector>

#include "content/IRL.h"

// Serves scenes by passing their bare, lower-cased file names to the host's scene manager, while
// asset and bundle loads throw and the asynchronous asset load returns without running its
// callback. Making a scene active takes two steps: set_active_scene queues the name, and the next
// update looks it up among the loaded scenes. A scene must therefore be loaded by the time update
// runs.
class RM : public IRL {
 public:
  class AssetRef : public IRL::AssetRequest {
   public:
    // A null object still makes a list of one null entry, whereas an empty vector in the other
    // constructor gives a null asset and an empty list.
    explicit AssetRef(host::ObjectPtr obj) : _asset(obj), _allAssets{std::move(obj)} {}
    explicit AssetRef(std::vector<host::ObjectPtr> all)
        : _asset(all.empty() ? nullptr : all.front()), _allAssets(std::move(all)) {}
    host::ObjectPtr asset() override { return _asset; }
    std::vector<host::ObjectPtr> allAssets() override { return _allAssets; }

   private:
    // Must stay declared before _allAssets: members are initialized in this order, and both
    // constructors read their argument here before moving it into the list. Swapped, the asset
    // would come out null.
    host::ObjectPtr _asset;
    std::vector<host::ObjectPtr> _allAssets;
  };

  struct Async {
    std::string name;
    host::ObjectPtr asset;
    load_cb_t cb;
    int32_t ud = 0;
  };

  void start(init_cb_t cb) override;
  void stop() override {}
  ARPtr load_asset(const std::string& name, const AssetType& T) override;
  ARPtr load_asset(const std::string& name) override { return load_asset(name, "GameObject"); }
  void load_asset_async(const std::string&, const AssetType&, load_cb_t, int32_t) override {}
  void unload_asset(const std::string&) override {}
  void unload_asset(const ARPtr& o) override;
  void unload_asset(const host::ObjectPtr& obj) override;
  BRPtr load_bundle(const std::string& name) override;
  void unload_bundle(const BRPtr& br) override;
  bool load_scene(const std::string& name, host::LoadSceneMode mode) override;
  SceneOp load_scene_async(const std::string& name, host::LoadSceneMode mode) override;
  SceneOp unload_scene_async(const std::string& name) override;
  void set_active_scene(const std::string& scenepath) override;
  void update() override;

  const std::vector<std::string>& SceneActiving() const { return scene_activing; }

 private:
  std::vector<Async> finish_cb;
  // Names already reduced by SceneFileName, in the order they were requested, until update empties
  // the list.
  std::vector<std::string> scene_activing;
};
