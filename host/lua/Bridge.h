// Script functions standing where a delegate is expected: the generic bridge, the default hooks
// of every delegate type, event tokens, and calls into script functions from C++.
#pragma once

#include <lua.hpp>

#include <memory>
#include <string>
#include <type_traits>

#include "host/lua/Arg.h"
#include "host/lua/Call.h"
#include "host/lua/Delegate.h"
#include "host/lua/State.h"

namespace host::lua {

// Calls a script function under a protected call with the traceback handler. A script error
// becomes a LuaError with the message and stack trace; a result of the wrong kind becomes a
// ScriptError with the read's text. The stack is restored on every path.
template <class R = void, class... A>
R CallFunction(const Function& fn, const A&... args) {
  if (fn.IsNull()) [[unlikely]]
    detail::ThrowNilFunction();
  return CallReference<R>(fn, args...);
}

template <class Sig>
class Bridge;

// One script function (and, optionally, a self table passed first) behind delegates of one type.
template <class R, class... A>
class Bridge<R(A...)> {
 public:
  Bridge(Function fn, Table self, bool withSelf)
      : m_fn(std::move(fn)), m_self(std::move(self)), m_withSelf(withSelf) {}

  R Call(A... a) const {
    if (m_withSelf) return CallFunction<R>(m_fn, m_self, a...);
    return CallFunction<R>(m_fn, a...);
  }
  static R Thunk(void* target, A... a) { return static_cast<Bridge*>(target)->Call(a...); }

  // Method identities: delegates on one bridge with the same form compare equal.
  static inline const char kCall = 0;
  static inline const char kCallWithSelf = 0;

  const Function& Fn() const { return m_fn; }
  const Table& Self() const { return m_self; }
  bool WithSelf() const { return m_withSelf; }

 private:
  Function m_fn;
  Table m_self;
  bool m_withSelf;
};

template <class Sig>
DelegateList MakeBridge(const Function& fn, const Table& self, bool withSelf) {
  using B = Bridge<Sig>;
  auto b = std::make_shared<B>(fn, self, withSelf);
  auto list = std::make_shared<InvocationList>();
  list->entries.push_back(
      {b, withSelf ? &B::kCallWithSelf : &B::kCall, reinterpret_cast<void (*)()>(&B::Thunk)});
  return list;
}

// The default hooks: a function becomes a delegate on the bridge already recorded for (type,
// function, self) while that bridge lives, else on a new one; nil gives the shared no-op.
DelegateList DefaultCreate(lua_State* L, const TypeInfo& type, const Function& fn,
                           const Table& self, bool withSelf);
bool DefaultTest(lua_State* L, int idx, const TypeInfo& type);
void DefaultPush(lua_State* L, const TypeInfo& type, const DelegateList& list);

template <class D>
void InstallDelegateHooks(TypeInfo& t) {
  DelegateHooks& h = t.Hooks();
  h.create = &DefaultCreate;
  h.test = &DefaultTest;
  h.push = &DefaultPush;
  h.bridge = &MakeBridge<typename D::Signature>;
  h.noop = D::Noop().List();
}

// A delegate of `type` around the function (and self table) at the given positions, as the
// delegate constructors read them.
DelegateList CreateDelegate(lua_State* L, const TypeInfo& type, const Function& fn,
                            const Table& self, bool withSelf);

// A fresh event token (no operation) of a delegate type, and the token at idx.
void PushEventToken(lua_State* L, const TypeInfo& delegateType);
TokenBox* EventTokenAt(lua_State* L, int idx);

void InstallDelegateMetatables(lua_State* L);

}  // namespace host::lua

// Declares a delegate type (a host::lua::Delegate<Tag, Sig>) under its script name.
#define HOST_LUA_DELEGATE(D, NAME)                                    \
  HOST_LUA_TYPE_DECL_(D, NAME, void, ::host::lua::TypeKind::Delegate, \
                      ::host::lua::InstallDelegateHooks<D>(info))
