// One instantiated copy per object template, answered through Man.PreMan.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "content/IStaticClear.h"
#include "content/ProxyScript.h"

namespace host {
class GameObject;
}

namespace KVL::Proxy {

class PreManCompProxy : public IStaticClear {
 public:
  using ParentSource = std::function<std::shared_ptr<host::GameObject>()>;

  static PreManCompProxy& Instance();

  // The cached copy at once, or a load, an instance and then the answer.
  void InstanceAsset(const std::string& assetName);
  void LoadAssetSuccessCallbackX(const host::ObjectPtr& asset, const std::string& assetName,
                                 int userValue);
  void LoadAssetSuccessCallback(const std::string& assetName, const host::ObjectPtr& asset,
                                float duration, const std::any& userData);
  void LoadAssetFailureCallback(const std::string& assetName, int status,
                                const std::string& errorMessage, const std::any& userData);
  void Clear() override;

  const ScriptFunction& Premancompsuccess() { return _premancompsuccess.Get(); }
  const ScriptFunction& Premancompfailure() { return _premancompfailure.Get(); }
  std::shared_ptr<host::GameObject> Cached(const std::string& assetName) const;

  // The object copies go under: the framework entity component's object, which the root
  // object supplies; with none they go to the scene root.
  static void SetParentSource(ParentSource source) { s_parent = std::move(source); }

 private:
  void Instantiate(const host::ObjectPtr& asset, const std::string& assetName);

  std::map<std::string, std::shared_ptr<host::GameObject>> objdic;
  CachedScriptFunction _premancompsuccess{"Man.PreMan", "LoadPreSuccess"};
  CachedScriptFunction _premancompfailure{"Man.PreMan", "LoadPreFailure"};
  static inline ParentSource s_parent;
};

}  // namespace KVL::Proxy
