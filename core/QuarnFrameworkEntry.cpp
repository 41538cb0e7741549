// Module registry: one list in descending priority, equal priorities in creation order.
#include "core/QuarnFrameworkEntry.h"

#include <typeindex>

#include "core/QuarnFrameworkException.h"
#include "core/ReferencePool.h"
#include "core/UtilityText.h"

namespace QuarnFramework {

namespace {

// Creates framework modules on demand and runs them from one ordered list. A request by interface
// is checked, turned into a class name and looked up; an existing instance of that class is
// returned, otherwise one is created and inserted by priority. Updates walk the list forwards and
// shutdown walks it backwards. The list is a function-local static, so it exists from its first
// use onwards.
std::list<std::shared_ptr<QuarnFrameworkModule>>& s_QuarnFrameworkModules() {
  static std::list<std::shared_ptr<QuarnFrameworkModule>> modules;
  return modules;
}

std::shared_ptr<QuarnFrameworkModule> CreateModule(const Type& moduleType) {
  std::shared_ptr<QuarnFrameworkModule> module;
  try {
    module = moduleType.CreateInstance<QuarnFrameworkModule>();
  } catch (const QuarnFrameworkException&) {
    // This handler must precede the std::exception one, its base class, or framework errors would
    // lose their own message to the generic one below.
    throw;
  } catch (const std::exception&) {
    module = nullptr;
  }
  if (!module)
    throw QuarnFrameworkException(
        Utility::Text::Format("Can not create module '{0}'.", moduleType.FullName()));
  auto& modules = s_QuarnFrameworkModules();
  // Passing over equal priorities keeps creation order: with 90, 0, -10 in the list, a new 0 lands
  // between 0 and -10.
  auto it = modules.begin();
  while (it != modules.end() && (*it)->Priority() >= module->Priority()) ++it;
  modules.insert(it, module);
  return module;
}

}  // namespace

std::shared_ptr<QuarnFrameworkModule> QuarnFrameworkEntry::GetModule(const Type& interfaceType) {
  if (!interfaceType.IsInterface())
    throw QuarnFrameworkException(Utility::Text::Format(
        "You must get module by interface, but '{0}' is not.", interfaceType.FullName()));
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  if (interfaceType.FullName().rfind("QuarnFramework.", 0) != 0)
    throw QuarnFrameworkException(Utility::Text::Format(
        "You must get a Quarn Framework module, but '{0}' is not.", interfaceType.FullName()));
  // Dropping the first letter of the name gives the class:
  // QuarnFramework.ObjectPool.IObjectPoolManager becomes
  // QuarnFramework.ObjectPool.ObjectPoolManager.
  std::string moduleName =
      Utility::Text::Format("{0}.{1}", interfaceType.Namespace(), interfaceType.Name().substr(1));
  const Type* moduleType = Utility::Assembly::GetType(moduleName);
  if (moduleType == nullptr)
    throw QuarnFrameworkException(
        Utility::Text::Format("Can not find Quarn Framework module type '{0}'.", moduleName));
  for (const auto& module : s_QuarnFrameworkModules()) {
    // typeid on a reference to a polymorphic object yields its dynamic type, so the match is on
    // the exact class.
    const QuarnFrameworkModule& m = *module;
    if (std::type_index(typeid(m)) == moduleType->Id()) return module;
  }
  return CreateModule(*moduleType);
}

void QuarnFrameworkEntry::Update(float elapseSeconds, float realElapseSeconds) {
  for (const auto& module : s_QuarnFrameworkModules())
    module->Update(elapseSeconds, realElapseSeconds);
}

void QuarnFrameworkEntry::Shutdown() {
  auto& modules = s_QuarnFrameworkModules();
  for (auto it = modules.rbegin(); it != modules.rend(); ++it) (*it)->Shutdown();
  modules.clear();
  // Comes last, so references that modules give back while shutting down are dropped too.
  ReferencePool::ClearAll();
}

const std::list<std::shared_ptr<QuarnFrameworkModule>>& QuarnFrameworkEntry::Modules() {
  return s_QuarnFrameworkModules();
}

}  // namespace QuarnFramework
