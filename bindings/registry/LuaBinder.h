// The binding registry: fills a fresh Lua state, in one fixed order, with every script-visible
// module, class, delegate constructor and lazily opened engine type.
#pragma once

#include <lua.hpp>

#include <cstddef>

#include "host/lua/Registrar.h"

class LuaBinder {
 public:
  // Runs the registration under a protected call: a registration error surfaces here as a
  // host::lua::LuaError instead of ending the process. The stack is left as it was found.
  static void Bind(lua_State* L);

  // The straight pass itself, into the given registrar (which keeps the report of slots).
  static void Bind(host::lua::Registrar& r);

 private:
  // One entry per slot of the fixed order. A name in brackets is a platform entry whose script
  // name comes with its binding; reg is null until the class (or delegate) is built.
  struct ClassSlot {
    const char* name;
    host::lua::Registrar::RegisterFn reg;
  };
  struct DelegateSlot {
    const char* name;
    lua_CFunction ctor;
  };
  template <size_t N>
  static void Classes(host::lua::Registrar& r, const ClassSlot (&slots)[N]) {
    for (const ClassSlot& s : slots) AddClass(r, s);
  }
  template <size_t N>
  static void Delegates(host::lua::Registrar& r, const DelegateSlot (&slots)[N]) {
    for (const DelegateSlot& s : slots) r.DelegateSlot(s.name, s.ctor);
  }
  static void AddClass(host::lua::Registrar& r, const ClassSlot& s);
  static void GlobalClasses(host::lua::Registrar& r);
  static void RuntimeModule(host::lua::Registrar& r);
  static void TweenModule(host::lua::Registrar& r);
  static void EngineModule(host::lua::Registrar& r);
  static void KvlModule(host::lua::Registrar& r);
  static void FrameworkRuntimeModule(host::lua::Registrar& r);
  static void FrameworkModule(host::lua::Registrar& r);
  static void StdModule(host::lua::Registrar& r);
  static void BattleModules(host::lua::Registrar& r);
  static void MapModules(host::lua::Registrar& r);
  static void GlobalDelegates(host::lua::Registrar& r);
  static void Preloads(host::lua::Registrar& r);
};
