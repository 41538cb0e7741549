// Script-facing asset loads through the active loader.
#include "content/ResManCompProxy.h"

#include "content/ProxyScript.h"
#include "content/RL.h"
#include "host/system/Log.h"

namespace KVL::Proxy {

namespace {
// Turns asset requests from scripts into asynchronous loads on the active loader and reports each
// outcome to the script module Man.ResMan. LoadAsset picks the type from the name's ending, and
// the loader's callback passes the result to LoadAssetSuccessCallbackX, which chooses between the
// success and failure functions. Standard exceptions from those script calls end here as logged
// warnings, so they don't travel back into the loader that ran the callback.
bool EndsWith(const std::string& s, const char* suffix) {
  const std::string_view x(suffix);
  // The length test comes first because the subtraction is unsigned and would wrap for a shorter
  // name. For "a.png" it gives 5 - 4 = 1, and the text from there on is compared.
  return s.size() >= x.size() && s.compare(s.size() - x.size(), x.size(), x) == 0;
}
}  // namespace

ResManCompProxy& ResManCompProxy::Instance() {
  static ResManCompProxy instance;
  return instance;
}

const char* ResManCompProxy::TypeFor(const std::string& assetName) {
  // The comparison is case-sensitive: "a.png" is requested as a Sprite, "a.PNG" as an Object.
  return EndsWith(assetName, ".png") || EndsWith(assetName, ".jpg") ? "Sprite" : "Object";
}

void ResManCompProxy::LoadAsset(const std::string& assetName) {
  IRL* loader = RL::Instance();
  if (!loader) {
    // Without a loader the script is told of the failure before LoadAsset returns, so it isn't
    // left waiting.
    LoadAssetSuccessCallbackX(nullptr, assetName, 0);
    return;
  }
  // The callback holds a bare this, so the proxy must outlive the load; the static one from
  // Instance lasts until the program exits.
  loader->load_asset_async(
      assetName, TypeFor(assetName),
      [this](const host::ObjectPtr& obj, const std::string& name, int32_t ud) {
        LoadAssetSuccessCallbackX(obj, name, ud);
      },
      0);
}

void ResManCompProxy::LoadAsset(const std::string& assetName, int) {
  LoadAsset(assetName);
}

void ResManCompProxy::LoadAsset(const std::string& assetName, int, const std::any&) {
  LoadAsset(assetName);
}

void ResManCompProxy::LoadAsset(const std::string& assetName, const std::any&) {
  LoadAsset(assetName);
}

void ResManCompProxy::UnloadAsset(const host::ObjectPtr& asset) {
  if (IRL* loader = RL::Instance()) loader->unload_asset(asset);
}

void ResManCompProxy::LoadAssetSuccessCallbackX(const host::ObjectPtr& asset,
                                                const std::string& assetName, int) {
  try {
    // A null asset is the only sign of failure the load callback gives, with no reason attached,
    // so a fixed text fills the message argument.
    if (asset)
      ProxyScript::Call("Man.ResMan", "LoadResSuccess", {asset, assetName});
    else
      ProxyScript::Call("Man.ResMan", "LoadResFailure", {std::string("XXX"), assetName});
  } catch (const std::exception& e) {
    host::Log::Warning(std::string("Error!! LoadAssetSuccessCallback 异常") + e.what());
  }
}

void ResManCompProxy::LoadAssetSuccessCallback(const std::string& assetName,
                                               const host::ObjectPtr& asset, float,
                                               const std::any&) {
  try {
    // The script function takes the asset first and the name second, the reverse of this method's
    // own parameters.
    ProxyScript::Call("Man.ResMan", "LoadResSuccess", {asset, assetName});
  } catch (const std::exception& e) {
    host::Log::Warning(std::string("Error!! LoadAssetSuccessCallback 异常") + e.what());
  }
}

void ResManCompProxy::LoadAssetFailureCallback(const std::string& assetName, int,
                                               const std::string& errorMessage, const std::any&) {
  try {
    ProxyScript::Call("Man.ResMan", "LoadResFailure", {errorMessage, assetName});
  } catch (const std::exception& e) {
    host::Log::Warning(std::string("Error!! LoadAssetFailureCallback 异常") + e.what());
  }
}

}  // namespace KVL::Proxy
