// The resource loader interface every asset, bundle and scene load goes through, and the
// recorder interface of load scopes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/lua/Delegate.h"
#include "host/object/Object.h"
#include "host/scene/AsyncOperation.h"
#include "host/scene/SceneManager.h"

class IRL {
 public:
  class AssetRequest {
   public:
    virtual ~AssetRequest() = default;
    // The loaded object, or null; may wait for the load to finish.
    virtual host::ObjectPtr asset() = 0;
    virtual std::vector<host::ObjectPtr> allAssets() = 0;
    // Identity of the loader that made this request, so another loader can refuse it.
    virtual uint64_t owner() const { return 0; }
  };

  class BundleRequest {
   public:
    virtual ~BundleRequest() = default;
    virtual host::ObjectPtr assetBundle() = 0;
  };

  struct init_cb_tTag;
  struct load_cb_tTag;
  using init_cb_t = host::lua::Delegate<init_cb_tTag, void()>;
  using load_cb_t = host::lua::Delegate<load_cb_tTag, void(host::ObjectPtr obj,
                                                           const std::string& name, int32_t ud)>;
  // Asset types are the engine's short type names: "Object" for any, "Sprite", "GameObject"...
  using AssetType = std::string;
  using SceneOp = std::shared_ptr<host::AsyncOperation>;
  using ARPtr = std::shared_ptr<AssetRequest>;
  using BRPtr = std::shared_ptr<BundleRequest>;

  virtual ~IRL() = default;
  virtual void start(init_cb_t cb) = 0;
  virtual void stop() = 0;
  // A loader that serves nothing of a kind keeps these: null results, and a load callback
  // answered at once with null, as for a name no catalogue holds.
  virtual ARPtr load_asset(const std::string& name, const AssetType& T);
  virtual ARPtr load_asset(const std::string& name) { return load_asset(name, "Object"); }
  virtual void load_asset_async(const std::string& name, const AssetType& T, load_cb_t cb,
                                int32_t ud);
  virtual void unload_asset(const std::string&) {}
  virtual void unload_asset(const ARPtr&) {}
  virtual void unload_asset(const host::ObjectPtr&) {}
  virtual BRPtr load_bundle(const std::string& name);
  virtual void unload_bundle(const BRPtr&) {}
  // True when the scene was found and loaded, so callers can report a missing scene.
  virtual bool load_scene(const std::string& name, host::LoadSceneMode mode);
  virtual SceneOp load_scene_async(const std::string& name, host::LoadSceneMode mode);
  virtual SceneOp unload_scene_async(const std::string& name);
  virtual void set_active_scene(const std::string&) {}
  virtual void update() = 0;
};

// Records requests in the current load scope.
class IRE {
 public:
  virtual ~IRE() = default;
  virtual void load(const IRL::ARPtr& ar) = 0;
};
