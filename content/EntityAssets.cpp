// Entity component hooks over the resource loader.
#include "content/EntityAssets.h"

#include "content/TemplateAssets.h"
#include "core/runtime/EntityComponent.h"

namespace KVL {

void InstallEntityAssets() {
  auto& hooks = HostQuarnFramework::Runtime::EntityComponent::GetHooks();
  hooks.loadTemplate = &LoadTemplateAsset;
  hooks.unloadTemplate = &UnloadTemplateAsset;
}

}  // namespace KVL
