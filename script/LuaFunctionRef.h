// A script function held by the system, tied to the script state it came from.
#pragma once

#include <lua.hpp>

#include <string>
#include <type_traits>
#include <utility>

#include "host/lua/Arg.h"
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
  R Call(const A&... args) const {
    lua_State* L = m_fn.MainThread();  // throws for a dead or empty reference
    const int top = lua_gettop(L);
    // L is the reference's own main thread and was just found alive: push its slot directly.
    host::lua::PushRef(L, m_fn.OwnerData().traceback);
    host::lua::PushRef(L, m_fn.Slot());
    try {
      (host::lua::Push(L, args), ...);
    } catch (...) {
      lua_settop(L, top);
      throw;
    }
    constexpr int kResults = std::is_void_v<R> ? 0 : 1;
    if (lua_pcall(L, static_cast<int>(sizeof...(A)), kResults, top + 1) != 0) {
      std::string msg = lua_isstring(L, -1) ? lua_tostring(L, -1) : "error object is not a string";
      lua_settop(L, top);
      throw host::lua::LuaError(msg);
    }
    if constexpr (std::is_void_v<R>) {
      lua_settop(L, top);
    } else {
      try {
        R r = host::lua::Arg<std::decay_t<R>>::Read(L, top + 2);
        lua_settop(L, top);
        return r;
      } catch (const host::lua::ArgError& e) {
        lua_settop(L, top);
        throw host::lua::ScriptError(e.what());
      } catch (...) {
        lua_settop(L, top);
        throw;
      }
    }
  }
  void Reset() { m_fn.Release(); }

 private:
  host::lua::Function m_fn;
};

}  // namespace HostQuarnFramework::Runtime
