/*
 * Forwards template loads and unloads to whatever loader RL::Instance() returns at that call;
 * without one, a load reports its error through `done` at once and an unload does nothing.
 */
#include "content/TemplateAssets.h"

#include "content/RL.h"

namespace KVL {

void LoadTemplateAsset(const std::string& asset, int requestId, const TemplateDone& done) {
  IRL* loader = RL::Instance();
  if (!loader) {
    done(nullptr, "no resource loader");
    return;
  }
  loader->load_asset_async(
      asset, "GameObject",
      [done](host::ObjectPtr obj, const std::string&, int32_t) { done(std::move(obj), {}); },
      requestId);
}

void UnloadTemplateAsset(const std::string& asset) {
  if (IRL* loader = RL::Instance()) loader->unload_asset(asset);
}

}  // namespace KVL
