// Entity component hooks over the resource loader.
#include "content/EntityAssets.h"

#include "content/RL.h"
#include "core/runtime/EntityComponent.h"

namespace KVL {

void InstallEntityAssets() {
  auto& hooks = HostQuarnFramework::Runtime::EntityComponent::GetHooks();
  hooks.loadTemplate = [](const std::string& asset, int entityId,
                          const std::function<void(host::ObjectPtr, const std::string&)>& done) {
    IRL* loader = RL::Instance();
    if (!loader) {
      done(nullptr, "no resource loader");
      return;
    }
    loader->load_asset_async(
        asset, "GameObject",
        [done](host::ObjectPtr obj, const std::string&, int32_t) { done(std::move(obj), {}); },
        entityId);
  };
  hooks.unloadTemplate = [](const std::string& asset) {
    if (IRL* loader = RL::Instance()) loader->unload_asset(asset);
  };
}

}  // namespace KVL
