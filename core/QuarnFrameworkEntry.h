// The static registry of framework modules: created on first request, updated by priority.
#pragma once

#include <list>
#include <memory>

#include "core/QuarnFrameworkModule.h"
#include "core/Type.h"
#include "core/UtilityAssembly.h"

namespace QuarnFramework {

class QuarnFrameworkEntry {
 public:
  // The module behind interface T ("QuarnFramework.X.IName" is served by "QuarnFramework.X.Name"),
  // created on first request. Misuse raises QuarnFrameworkException.
  template <class T>
  static std::shared_ptr<T> GetModule() {
    auto module = GetModule(Type::Of<T>());
    return std::dynamic_pointer_cast<T>(module);
  }
  static std::shared_ptr<QuarnFrameworkModule> GetModule(const Type& interfaceType);

  // Registers a module class for lookup by its interface's name. Modules of the core register
  // themselves; modules of other layers call this before their first GetModule.
  template <class TModule, class TInterface>
  static void RegisterModule() {
    Utility::Assembly::Register<TInterface>();
    Utility::Assembly::Register<TModule, TInterface, QuarnFrameworkModule>();
  }

  static void Update(float elapseSeconds, float realElapseSeconds);
  // Shuts modules down last first, forgets them and empties the reference pool.
  static void Shutdown();

  // The live modules in update order.
  static const std::list<std::shared_ptr<QuarnFrameworkModule>>& Modules();
};

}  // namespace QuarnFramework
