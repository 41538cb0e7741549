// Registrations of the standard-library module's slots.
#pragma once

#include <lua.hpp>

#include <string>

#include "bindings/std/StdScriptTypes.h"
#include "host/lua/Members.h"
#include "host/lua/Registrar.h"

namespace StdWraps {

void GC(host::lua::Registrar& r);
void GCCollectionMode(host::lua::Registrar& r);
void EventArgs(host::lua::Registrar& r);
void Hashtable(host::lua::Registrar& r);

// The generated name of a container class inside the generic-collections module.
std::string GenericName(const host::lua::TypeInfo& type);

// One container class of the generic-collections module, under its generated name.
template <class C>
void List(host::lua::Registrar& r) {
  host::lua::RegisterList<C>(r, GenericName(host::lua::TypeOf<C>()));
}
template <class C>
void Map(host::lua::Registrar& r) {
  host::lua::RegisterMap<C>(r, GenericName(host::lua::TypeOf<C>()));
}
template <class C>
void Pair(host::lua::Registrar& r) {
  host::lua::RegisterPair<C>(r, GenericName(host::lua::TypeOf<C>()));
}

template <class D>
constexpr lua_CFunction Ctor() {
  return &host::lua::DelegateCtorHandler<D>;
}

}  // namespace StdWraps
