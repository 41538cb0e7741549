// Object handles (shared ownership, one handle per live object) and value-type copies.
#pragma once

#include <lua.hpp>

#include <memory>
#include <string>
#include <type_traits>

#include "host/lua/Box.h"
#include "host/lua/TypeInfo.h"

namespace host::lua {

// Pushes the handle of an object of exactly `type`: nil for a destroyed engine object, the cached
// handle when the object already has one, else a new handle under its class (or its nearest bound
// base, with the one-time warning).
void PushObjectBox(lua_State* L, const TypeInfo& type, void* ptr, std::shared_ptr<void> keep);

// The object at idx as `want` (nullptr for nil or no value). A value that is not an object of
// `want` or a derived class raises the argument error for idx.
void* ReadObjectSlow(lua_State* L, int idx, const TypeInfo& want, std::shared_ptr<void>* keep);
inline void* ReadObject(lua_State* L, int idx, const TypeInfo& want, std::shared_ptr<void>* keep) {
  BoxHeader* h = ToBox(L, idx);
  if (h && h->type == &want && h->tag == BoxTag::Object) {
    auto* box = reinterpret_cast<ObjectBox*>(h);
    if (keep) *keep = box->keep;
    return box->ptr;
  }
  return ReadObjectSlow(L, idx, want, keep);
}
// Like ReadObject without raising: nullptr for anything that is not an object of `want`.
void* PeekObject(lua_State* L, int idx, const TypeInfo& want);
// The overload test: nil, or an object of `want` or a derived class.
bool TestObject(lua_State* L, int idx, const TypeInfo& want);

// Value types live inside their userdata; every push copies.
void PushValueBox(lua_State* L, const TypeInfo& type, const void* src);
void* ValueAt(lua_State* L, int idx, const TypeInfo& type);  // nullptr unless exactly `type`

// Enumeration objects are cached per value so that equal values are raw-equal.
void PushEnum(lua_State* L, const TypeInfo& type, int64_t value);
bool EnumAt(lua_State* L, int idx, const TypeInfo& type, int64_t* value);

// The shared owner of an object given by raw pointer, when it has one; empty for objects that
// are not shared-owned (pushed as borrowed handles, valid while the object outlives its state).
template <class T>
std::shared_ptr<void> OwnerOf(T* p) {
  if (!p) return {};
  if constexpr (requires { p->weak_from_this(); }) {
    return std::shared_ptr<void>(p->weak_from_this().lock());
  } else {
    return {};
  }
}

// The most-derived declared type of *p, so a handle pushed through a base pointer still carries
// its real class. Falls back to the static type when the dynamic one is undeclared.
template <class T>
void ResolveDynamic(T* p, const TypeInfo** type, void** ptr) {
  using U = std::remove_cv_t<T>;
  *type = &TypeOf<U>();
  *ptr = const_cast<U*>(p);
  if constexpr (std::is_polymorphic_v<U>) {
    if (!p) return;
    const std::type_info& dyn = typeid(*p);
    if (dyn != typeid(U)) {
      const TypeInfo* d = TypeInfo::Find(dyn);
      if (d && d->IsA(**type)) {
        *type = d;
        *ptr = const_cast<void*>(dynamic_cast<const void*>(p));
      }
    }
  }
}

template <class T>
void PushObjectPtr(lua_State* L, T* p, std::shared_ptr<void> keep) {
  const TypeInfo* type;
  void* ptr;
  ResolveDynamic(p, &type, &ptr);
  PushObjectBox(L, *type, ptr, std::move(keep));
}

// The engine equality shared by every engine class: the same object, or both destroyed.
int EngineEquals(lua_State* L);

}  // namespace host::lua
