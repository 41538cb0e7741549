// Where the root object reaches services that other layers are still building: each hook is
// empty until the owning layer installs it, and the root object skips an empty hook.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace host {
class GameObject;
}

namespace KVL {

struct GameMainHooks {
  // Makes the web-request proxy exist (the web-request layer's singleton).
  std::function<void()> touchWebRequestProxy;
  // A copy of the built-in object template of that name under parent; null when missing.
  std::function<std::shared_ptr<host::GameObject>(const std::string& name,
                                                  const std::shared_ptr<host::GameObject>& parent)>
      instantiateBuiltin;
  // The update window's InitData(true) on the instantiated "AppUpdater1".
  std::function<void(const std::shared_ptr<host::GameObject>&)> initAppUpdater;
  // The consent dialog's InitData on the instantiated "UIPrivacyBySDK".
  std::function<void(const std::shared_ptr<host::GameObject>&)> initPrivacyDialog;

  static GameMainHooks& Current();
};

}  // namespace KVL
