// Asset loads for scripts: answers come back through Man.ResMan.
#pragma once

#include <any>
#include <string>

#include "host/object/Object.h"

namespace KVL::Proxy {

class ResManCompProxy {
 public:
  static ResManCompProxy& Instance();

  // Priority and user data are accepted for the framework's call shapes and not used.
  void LoadAsset(const std::string& assetName);
  void LoadAsset(const std::string& assetName, int priority);
  void LoadAsset(const std::string& assetName, int priority, const std::any& userData);
  void LoadAsset(const std::string& assetName, const std::any& userData);
  void UnloadAsset(const host::ObjectPtr& asset);

  void LoadAssetSuccessCallbackX(const host::ObjectPtr& asset, const std::string& assetName,
                                 int userValue);
  void LoadAssetSuccessCallback(const std::string& assetName, const host::ObjectPtr& asset,
                                float duration, const std::any& userData);
  void LoadAssetFailureCallback(const std::string& assetName, int status,
                                const std::string& errorMessage, const std::any& userData);

  // The engine type a name is requested as: sprites for ".png" and ".jpg", else any object.
  static const char* TypeFor(const std::string& assetName);
};

}  // namespace KVL::Proxy
