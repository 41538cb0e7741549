// UI component hooks over the resource loader and the scope stack.
#include "content/UIFormAssets.h"

#include "content/RL.h"
#include "content/RStack.h"
#include "core/runtime/UIComponent.h"

namespace KVL {

void InstallUIFormAssets() {
  auto& hooks = HostQuarnFramework::Runtime::UIComponent::GetHooks();
  hooks.pushScope = [] { return RStack::Instance().push("UIForm"); };
  hooks.disposeScope = [](const std::shared_ptr<RFrame>& rf) { RStack::Instance().remove(rf); };
  hooks.loadTemplate = [](const std::string& asset, int serial,
                          const std::function<void(host::ObjectPtr, const std::string&)>& done) {
    IRL* loader = RL::Instance();
    if (!loader) {
      done(nullptr, "no resource loader");
      return;
    }
    loader->load_asset_async(
        asset, "GameObject",
        [done](host::ObjectPtr obj, const std::string&, int32_t) { done(std::move(obj), {}); },
        serial);
  };
  hooks.unloadTemplate = [](const std::string& asset) {
    if (IRL* loader = RL::Instance()) loader->unload_asset(asset);
  };
}

}  // namespace KVL
