// Script-facing template instances, cached per asset name.
#include "content/PreManCompProxy.h"

#include <stdexcept>

#include "content/RL.h"
#include "host/object/GameObject.h"
#include "host/object/Instantiate.h"
#include "host/system/Log.h"

namespace KVL::Proxy {

PreManCompProxy& PreManCompProxy::Instance() {
  static PreManCompProxy instance;
  return instance;
}

void PreManCompProxy::InstanceAsset(const std::string& assetName) {
  if (auto it = objdic.find(assetName); it != objdic.end()) {
    // A cached copy is answered before this method returns, and a script error reaches the caller.
    // After a load, the same error is caught and logged by LoadAssetSuccessCallbackX.
    _premancompsuccess.Call({host::ObjectPtr(it->second), assetName});
    return;
  }
  IRL* loader = RL::Instance();
  if (!loader) throw std::runtime_error("there is no resource loader");
  // The callback holds a plain this. That works for the object from Instance(), which is static
  // and lives until the program ends.
  loader->load_asset_async(
      assetName, "GameObject",
      [this](const host::ObjectPtr& obj, const std::string& name, int32_t ud) {
        LoadAssetSuccessCallbackX(obj, name, ud);
      },
      0);
}

void PreManCompProxy::Instantiate(const host::ObjectPtr& asset, const std::string& assetName) {
  // The cast gives null both for a missing asset and for an object of another type, so one check
  // covers both.
  auto original = std::dynamic_pointer_cast<host::GameObject>(asset);
  if (!original) throw std::runtime_error("'" + assetName + "' is not an object template");
  auto parent = s_parent ? s_parent() : nullptr;
  auto copy = parent ? host::Instantiate(original, parent->GetTransform().get(), false)
                     : host::Instantiate(original);
  if (!copy) throw std::runtime_error("'" + assetName + "' could not be instantiated");
  // The copy is cached before the script is told. If the script function throws, the copy stays,
  // and the next InstanceAsset answers with it instead of loading again.
  objdic[assetName] = copy;
  _premancompsuccess.Call({host::ObjectPtr(copy), assetName});
}

void PreManCompProxy::LoadAssetSuccessCallbackX(const host::ObjectPtr& asset,
                                                const std::string& assetName, int) {
  // Errors of instantiation and of the script function end here as a warning, so they do not
  // travel back into the loader that made the call.
  try {
    Instantiate(asset, assetName);
  } catch (const std::exception& e) {
    host::Log::Warning(std::string("Error!! LoadAssetSuccessCallback 异常") + e.what());
  }
}

void PreManCompProxy::LoadAssetSuccessCallback(const std::string& assetName,
                                               const host::ObjectPtr& asset, float,
                                               const std::any&) {
  // Another argument order for the same work; duration and user data are not used.
  LoadAssetSuccessCallbackX(asset, assetName, 0);
}

void PreManCompProxy::LoadAssetFailureCallback(const std::string& assetName, int,
                                               const std::string& errorMessage, const std::any&) {
  try {
    // The script gets the message first and the asset name second, while the success function gets
    // the object first.
    _premancompfailure.Call({errorMessage, assetName});
  } catch (const std::exception& e) {
    host::Log::Warning(std::string("Error!! LoadAssetFailureCallback 异常") + e.what());
  }
}

void PreManCompProxy::Clear() {
  _premancompsuccess.Clear();
  _premancompfailure.Clear();
  // Only the references held here are dropped; the copies are not explicitly destroyed. The next
  // InstanceAsset for a name loads it again.
  objdic.clear();
}

std::shared_ptr<host::GameObject> PreManCompProxy::Cached(const std::string& assetName) const {
  // A plain lookup: an asset not yet instantiated gives null and no load is started.
  auto it = objdic.find(assetName);
  return it == objdic.end() ? nullptr : it->second;
}

}  // namespace KVL::Proxy
