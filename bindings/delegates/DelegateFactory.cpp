// The delegate-factory table and the runtime hooks it installs per delegate type.
#include "bindings/delegates/DelegateFactory.h"

#include "bindings/delegates/StdDelegateTypes.h"
#include "host/lua/Errors.h"

using host::lua::DelegateList;
using host::lua::Function;
using host::lua::Table;
using host::lua::TypeInfo;

// A single map, keyed by the address of a type's TypeInfo, records which delegate types have a
// factory. Init calls Register, which refills the map and sets the hooks on each TypeInfo. The
// CreateDelegate overloads consult the map only to accept or refuse a type, then leave the
// building to the runtime, so Register has to run before them.
std::map<const TypeInfo*, DelegateFactory::DelegateCreate>& DelegateFactory::Dict() {
  static std::map<const TypeInfo*, DelegateCreate> dict;
  return dict;
}

void DelegateFactory::Init() {
  Register();
}

template <class D>
void DelegateFactory::Add() {
  const TypeInfo& t = host::lua::TypeOf<D>();
  // A duplicate row throws here, before its hooks are written.
  if (!Dict().emplace(&t, &Factory<D>).second)
    throw host::lua::RegistrationError("delegate " + t.Name() + " registered twice");
  host::lua::DelegateHooks& h = t.Hooks();
  h.create = &host::lua::DefaultCreate;  // reuses a live bridge, else calls h.bridge
  h.bridge = &Factory<D>;
  h.test = &host::lua::DefaultTest;
  h.push = &host::lua::DefaultPush;
  h.noop = D::Noop().List();
}

void DelegateFactory::Register() {
  // Without this, a second run for a new Lua state would hit the duplicate check on its first
  // type.
  Dict().clear();
#define KVL_DELEGATE_ADD_(D, NAME) Add<D>();
  KVL_FACTORY_DELEGATES(KVL_DELEGATE_ADD_)
  KVL_STD_FACTORY_DELEGATES(KVL_DELEGATE_ADD_)
#undef KVL_DELEGATE_ADD_
}

size_t DelegateFactory::Count() {
  return Dict().size();
}

bool DelegateFactory::IsRegistered(const TypeInfo& type) {
  return Dict().count(&type) != 0;
}

DelegateList DelegateFactory::CreateDelegate(lua_State* L, const TypeInfo& type,
                                             const Function& func) {
  if (!IsRegistered(type))
    throw host::lua::ScriptError("Delegate " + type.Name() + " not register");
  // The empty table and false flag mean no self argument; the other overload passes its table with
  // true.
  return host::lua::CreateDelegate(L, type, func, Table(), false);
}

DelegateList DelegateFactory::CreateDelegate(lua_State* L, const TypeInfo& type,
                                             const Function& func, const Table& self) {
  if (!IsRegistered(type))
    throw host::lua::ScriptError("Delegate " + type.Name() + " not register");
  return host::lua::CreateDelegate(L, type, func, self, true);
}
