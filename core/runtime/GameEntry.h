// The static registry of engine-side framework components.
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string_view>

#include "core/runtime/QuarnFrameworkComponent.h"

namespace HostQuarnFramework::Runtime {

enum class ShutdownType { None = 0, Restart = 1, Quit = 2 };
const char* ToString(ShutdownType type);

class GameEntry {
 public:
  // Build index of the framework's scene.
  static constexpr int QuarnFrameworkSceneId = 0;

  // Null components and a second component of one exact class are refused with an error log.
  static void RegisterComponent(const std::shared_ptr<QuarnFrameworkComponent>& component);
  // A destroyed component leaves the registry, so no lookup hands out a dead one.
  static void UnregisterComponent(const QuarnFrameworkComponent* component);

  // The first registered component of exactly that class (a base class never matches).
  template <class T>
  static std::shared_ptr<T> GetComponent() {
    return std::static_pointer_cast<T>(GetComponent(typeid(T)));
  }
  static std::shared_ptr<QuarnFrameworkComponent> GetComponent(const std::type_info& type);
  // The first whose class's full or short name is typeName.
  static std::shared_ptr<QuarnFrameworkComponent> GetComponent(std::string_view typeName);

  // Destroys the base component's object and forgets every component; Restart then reloads
  // the framework's scene, Quit quits. Framework modules live on.
  static void Shutdown(ShutdownType shutdownType);

  static const std::list<std::shared_ptr<QuarnFrameworkComponent>>& Components();

  // Loads a scene by build index, replacing the loaded ones; the client installs the host's
  // scene manager here.
  static std::function<void(int buildIndex)>& SceneReloader();
};

}  // namespace HostQuarnFramework::Runtime
