// A script function held by the system, tied to the script state it came from.
#pragma once

#include <lua.hpp>

#include <string>
#include <type_traits>
#include <utility>

#include "host/lua/Arg.h"
#include "host/lua/Call.h"
#include "host/lua/Errors.h"
#include "host/lua/StateData.h"

#include "host/lua/Reference.h"

namespace HostQuarnFramework::Runtime {

// Once its state is disposed the reference stops being valid: pushing it does nothing and
// calls through it fail cleanly instead of touching the closed state.
class LuaFunctionRef {
 public:
  LuaFunctionRef() = default;
  explicit LuaFunctionRef(host::lua::Function fn) : m_fn(std::move(fn)) {}

  // False once the state it came from has been closed, or when empty.
  bool IsValid() const { return m_fn.IsAlive(); }
  // Pushes the function onto its state's stack; false (nothing pushed) when not valid.
  bool Push() const {
    if (!IsValid()) return false;
    lua_State* L = m_fn.MainThread();
    m_fn.Push(L);
    return true;
  }
  // The main thread of its state; null when not valid.
  lua_State* State() const { return IsValid() ? m_fn.MainThread() : nullptr; }
  const host::lua::Function& Function() const { return m_fn; }

  // Calls the function with typed arguments under a protected call whose handler adds the
  // stack trace; the state's own handler is reused, so a call allocates nothing. A script
  // error raises host::lua::LuaError, a dead reference host::lua::ScriptError, a result of the
  // wrong kind host::lua::ScriptError. The stack is restored on every path.
  template <class R = void, class... A>
  [[gnu::always_inline]] R Call(const A&... args) const {
    return host::lua::CallReference<R>(m_fn, args...);
  }
  void Reset() { m_fn.Release(); }

 private:
  host::lua::Function m_fn;
};

}  // namespace HostQuarnFramework::Runtime
