// UI component hooks over the resource loader and the scope stack.
#include "content/UIFormAssets.h"

#include "content/RStack.h"
#include "content/TemplateAssets.h"
#include "core/runtime/UIComponent.h"

namespace KVL {

void InstallUIFormAssets() {
  auto& hooks = HostQuarnFramework::Runtime::UIComponent::GetHooks();
  hooks.pushScope = [] { return RStack::Instance().push("UIForm"); };
  hooks.disposeScope = [](const std::shared_ptr<RFrame>& rf) { RStack::Instance().remove(rf); };
  hooks.loadTemplate = &LoadTemplateAsset;
  hooks.unloadTemplate = &UnloadTemplateAsset;
}

}  // namespace KVL
