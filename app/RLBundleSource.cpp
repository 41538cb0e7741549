// The script bundle through the resource loader.
#include "app/RLBundleSource.h"

#include "content/RL.h"
#include "core/runtime/SoundComponent.h"
#include "host/content/AssetBundle.h"
#include "host/system/Log.h"

namespace KVL {

// The request, not just the bundle, is what the loader counts, so each successful open leaves
// exactly one request per name in m_requests and hands the bundle itself to the caller.
std::shared_ptr<host::AssetBundle> RLBundleSource::load_bundle(const std::string& name) {
  std::shared_ptr<IRL> loader = RL::SharedInstance();
  if (!loader) {
    host::Log::Error("LuaLoader: no resource loader for the bundle '" + name + "'");
    return nullptr;
  }
  // An expired weak pointer locks to null and so also differs from the current loader, which drops
  // requests that belong to a loader already gone.
  if (m_loader.lock() != loader) {
    m_requests.clear();  // the old loader has stopped and released them
    m_loader = loader;
  }
  IRL::BRPtr request = loader->load_bundle(name);
  auto bundle =
      request ? std::dynamic_pointer_cast<host::AssetBundle>(request->assetBundle()) : nullptr;
  if (!bundle) {
    host::Log::Error("LuaLoader: the resource loader has no bundle '" + name + "'");
    // A request that yields no asset bundle is still handed back to the loader, since nothing will
    // hold it.
    if (request) loader->unload_bundle(request);
    return nullptr;
  }
  IRL::BRPtr& held = m_requests[name];
  // The new request is taken before the old one is returned, so reopening a bundle does not let go
  // of it in between.
  if (held) loader->unload_bundle(held);
  held = std::move(request);
  return bundle;
}

void InstallSoundAssetLoader(HostQuarnFramework::Runtime::SoundComponent& sound) {
  sound.SetSoundAssetLoader(
      [](const std::string& name, const std::function<void(std::any soundAsset)>& done) {
        // The loader is looked up for each sound, so a loader replaced after installation is
        // picked up.
        IRL* loader = RL::Instance();
        if (!loader) {
          // The callback is answered even without a loader; the empty value means no sound.
          done({});
          return;
        }
        loader->load_asset_async(
            name, "AudioClip",
            [done](const host::ObjectPtr& clip, const std::string&, int32_t) {
              // A null clip becomes an empty std::any instead of one that holds a null pointer, so
              // has_value() is enough to tell failure.
              done(clip ? std::any(clip) : std::any());
            },
            0);
      });
}

void InstallScriptBundleSource() {
  LuaLoader::SetBundleSource(std::make_shared<RLBundleSource>());
}

}  // namespace KVL
