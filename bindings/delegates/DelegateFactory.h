// The delegate bridge registry: from each bridged delegate type to its factory, refilled for every
// new Lua state right after the binding registry has run.
#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "bindings/delegates/DelegateTypes.h"
#include "host/lua/Bridge.h"
#include "host/lua/TypeInfo.h"

class DelegateFactory {
 public:
  using DelegateCreate = host::lua::DelegateList (*)(const host::lua::Function& func,
                                                     const host::lua::Table& self, bool flag);

  // Runs Register; called once per new state after LuaBinder::Bind.
  static void Init();
  // Empties the table, then adds every type's factory and installs its creator, type test and
  // pusher as the runtime's hooks of that type.
  static void Register();
  static size_t Count();
  static bool IsRegistered(const host::lua::TypeInfo& type);

  // The factory contract shared by every type: a null function gives the type's shared no-op;
  // otherwise a new bridge bound to Call (flag false) or CallWithSelf (flag true).
  template <class D>
  static host::lua::DelegateList Factory(const host::lua::Function& func,
                                         const host::lua::Table& self, bool flag) {
    if (func.IsNull()) return D::Noop().List();
    return host::lua::MakeBridge<typename D::Signature>(func, self, flag);
  }

  // A delegate of a type chosen at run time, through the type's creator (which reuses a live
  // bridge of the same function). Throws "Delegate {0} not register" for a type not in the table.
  static host::lua::DelegateList CreateDelegate(lua_State* L, const host::lua::TypeInfo& type,
                                                const host::lua::Function& func);
  static host::lua::DelegateList CreateDelegate(lua_State* L, const host::lua::TypeInfo& type,
                                                const host::lua::Function& func,
                                                const host::lua::Table& self);

  // Removes the first member whose bridge runs `func`; the list is unchanged without one. The
  // bridge itself lives on while another delegate still points at it.
  template <class D>
  static D RemoveDelegate(const D& list, const host::lua::Function& func) {
    using B = host::lua::Bridge<typename D::Signature>;
    if (!list) return list;
    for (const host::lua::DelegateEntry& e : list.List()->entries) {
      if (!IsBridgeEntry<B>(e)) continue;
      if (static_cast<const B*>(e.target.get())->Fn() == func) return RemoveEntry(list, e);
    }
    return list;
  }
  // Removes the given delegate: a member on the same bridge when it is bridged, else the equal
  // member.
  template <class D>
  static D RemoveDelegate(const D& list, const D& d) {
    using B = host::lua::Bridge<typename D::Signature>;
    if (!list || !d) return list;
    const host::lua::DelegateEntry& want = d.List()->entries.front();
    if (!IsBridgeEntry<B>(want)) return list - d;
    for (const host::lua::DelegateEntry& e : list.List()->entries)
      if (e.target == want.target) return RemoveEntry(list, e);
    return list;
  }

 private:
  template <class B>
  static bool IsBridgeEntry(const host::lua::DelegateEntry& e) {
    return e.target && (e.method == &B::kCall || e.method == &B::kCallWithSelf);
  }
  template <class D>
  static D RemoveEntry(const D& list, const host::lua::DelegateEntry& e) {
    auto one = std::make_shared<host::lua::InvocationList>();
    one->entries.push_back(e);
    return D(host::lua::RemoveDelegate(list.List(), one));
  }
  template <class D>
  static void Add();
  static std::map<const host::lua::TypeInfo*, DelegateCreate>& Dict();
};
