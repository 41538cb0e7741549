// Scene loads for scripts, answered through SceneMan.LoadSceneBack.
#pragma once

#include <any>
#include <string>

namespace KVL::Proxy {

class SceneCompProxy {
 public:
  static SceneCompProxy& Instance();

  // Adds the scene, queues it as the active one, and tells the script at once whether the
  // loader found and loaded it.
  void LoadScene(const std::string& sceneAssetName, const std::any& userData = {});
  void UnloadScene(const std::string& sceneAssetName, const std::any& userData = {});
  // The framework scene module's load events need no handling here.
  void Init() {}
};

}  // namespace KVL::Proxy
