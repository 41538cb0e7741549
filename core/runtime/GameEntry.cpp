// Component registry of the framework's engine side.
#include "core/runtime/GameEntry.h"

#include <typeindex>

#include "core/Log.h"
#include "core/runtime/BaseComponent.h"
#include "host/system/Application.h"

namespace HostQuarnFramework::Runtime {

namespace {

// Holds the engine-side components in one static list, in registration order, and finds them by a
// linear scan, either by exact class or by name. Registration lets in one component per exact
// class, which is what makes a lookup by class unambiguous. Shutdown uses the same lookup to reach
// the base component before it empties the list. The list has no lock of its own.
std::list<std::shared_ptr<QuarnFrameworkComponent>>& s_QuarnFrameworkComponents() {
  static std::list<std::shared_ptr<QuarnFrameworkComponent>> components;
  return components;
}

// "A.B.Name" gives "Name"; a name without a dot comes back whole.
std::string ShortName(const std::string& fullName) {
  auto dot = fullName.rfind('.');
  return dot == std::string::npos ? fullName : fullName.substr(dot + 1);
}

}  // namespace

std::function<void(int)>& GameEntry::SceneReloader() {
  static std::function<void(int)> reloader;
  return reloader;
}

const char* ToString(ShutdownType type) {
  switch (type) {
    case ShutdownType::None:
      return "None";
    case ShutdownType::Restart:
      return "Restart";
    case ShutdownType::Quit:
      return "Quit";
  }
  return "None";
}

void GameEntry::RegisterComponent(const std::shared_ptr<QuarnFrameworkComponent>& component) {
  if (!component) {
    QuarnFramework::Log::Error("Quarn Framework component is invalid.");
    return;
  }
  // typeid on the dereferenced object gives its runtime class, so a base class and a class derived
  // from it can both be registered.
  const QuarnFrameworkComponent& c = *component;
  std::type_index type(typeid(c));
  for (const auto& registered : s_QuarnFrameworkComponents()) {
    const QuarnFrameworkComponent& r = *registered;
    if (std::type_index(typeid(r)) == type) {
      QuarnFramework::Log::Error("Quarn Framework component type '{0}' is already exist.",
                                 component->TypeName());
      return;
    }
  }
  s_QuarnFrameworkComponents().push_back(component);
}

void GameEntry::UnregisterComponent(const QuarnFrameworkComponent* component) {
  // Matches by address, so a pointer that is not in the list removes nothing.
  s_QuarnFrameworkComponents().remove_if([&](const auto& c) { return c.get() == component; });
}

std::shared_ptr<QuarnFrameworkComponent> GameEntry::GetComponent(const std::type_info& type) {
  for (const auto& component : s_QuarnFrameworkComponents()) {
    const QuarnFrameworkComponent& c = *component;
    if (typeid(c) == type) return component;
  }
  return nullptr;
}

std::shared_ptr<QuarnFrameworkComponent> GameEntry::GetComponent(std::string_view typeName) {
  for (const auto& component : s_QuarnFrameworkComponents()) {
    std::string fullName = component->TypeName();
    if (fullName == typeName || ShortName(fullName) == typeName) return component;
  }
  return nullptr;
}

void GameEntry::Shutdown(ShutdownType shutdownType) {
  QuarnFramework::Log::Info("Shutdown Quarn Framework ({0})...", ToString(shutdownType));
  // Must come before the list is cleared, or the lookup would find nothing. The local shared
  // pointer keeps the component alive through its own Shutdown, even if that unregisters it.
  if (auto baseComponent = GetComponent<BaseComponent>()) baseComponent->Shutdown();
  s_QuarnFrameworkComponents().clear();
  if (shutdownType == ShutdownType::Restart) {
    // Calling an empty std::function throws, so an uninstalled loader is logged instead.
    if (SceneReloader())
      SceneReloader()(QuarnFrameworkSceneId);
    else
      QuarnFramework::Log::Warning("No scene loader: the framework scene is not reloaded.");
  } else if (shutdownType == ShutdownType::Quit) {
    host::Application::Quit();
  }
}

const std::list<std::shared_ptr<QuarnFrameworkComponent>>& GameEntry::Components() {
  return s_QuarnFrameworkComponents();
}

}  // namespace HostQuarnFramework::Runtime
