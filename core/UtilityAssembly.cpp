// Registry of framework types by full name.
#include "core/UtilityAssembly.h"

#include <map>
#include <mutex>

#include "core/FrameworkTypes.h"
#include "core/QuarnFrameworkException.h"
#include "core/UtilityText.h"

namespace QuarnFramework::Utility {

namespace {

struct Registry {
  std::mutex mutex;
  std::map<std::string, const Type*, std::less<>> byName;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// The core's own types are registered before the first lookup, so no caller depends on
// static initialisers that a static library may drop.
void EnsureCoreTypes() {
  static const bool done = (RegisterFrameworkTypes(), true);
  (void)done;
}

}  // namespace

void Assembly::Register(const Type& type) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  auto [it, inserted] = r.byName.emplace(type.FullName(), &type);
  if (!inserted && !(*it->second == type))
    throw QuarnFrameworkException(
        Text::Format("Type '{0}' is already registered.", type.FullName()));
}

const Type* Assembly::GetType(std::string_view typeName) {
  EnsureCoreTypes();
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  auto it = r.byName.find(typeName);
  return it == r.byName.end() ? nullptr : it->second;
}

std::vector<const Type*> Assembly::GetTypes() {
  EnsureCoreTypes();
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  std::vector<const Type*> types;
  types.reserve(r.byName.size());
  for (const auto& [name, type] : r.byName) types.push_back(type);
  return types;
}

}  // namespace QuarnFramework::Utility
