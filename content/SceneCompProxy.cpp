// Script-facing scene loads through the active loader.
#include "content/SceneCompProxy.h"

#include "content/ProxyScript.h"
#include "content/RL.h"
#include "host/content/ContentPath.h"

namespace KVL::Proxy {

// Runs scene loads and unloads for scripts on the active loader. A load adds the scene, queues it
// as active if that worked, then answers the script, all within one call.
SceneCompProxy& SceneCompProxy::Instance() {
  static SceneCompProxy instance;
  return instance;
}

void SceneCompProxy::LoadScene(const std::string& sceneAssetName, const std::any&) {
  bool loaded = false;
  if (IRL* loader = RL::Instance()) {
    loaded = loader->load_scene(sceneAssetName, host::LoadSceneMode::Additive);
    if (loaded) loader->set_active_scene(sceneAssetName);
  }
  // Sent on both paths, so without a loader the script still gets an answer, with false.
  ProxyScript::CallMethod("SceneMan", "LoadSceneBack",
                          {loaded, host::ShortAssetName(sceneAssetName)});
}

void SceneCompProxy::UnloadScene(const std::string& sceneAssetName, const std::any&) {
  if (IRL* loader = RL::Instance()) loader->unload_scene_async(sceneAssetName);
}

}  // namespace KVL::Proxy
