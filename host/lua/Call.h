// Calls from C++ into a script function held by reference: the fast path inline, the failures
// out of line so that each instantiation stays small.
#pragma once

#include <lua.hpp>

#include <type_traits>

#include "host/lua/Arg.h"
#include "host/lua/Errors.h"
#include "host/lua/Reference.h"

namespace host::lua {

namespace detail {

// Takes the message of a failed protected call, restores the stack to `top`, throws LuaError.
[[noreturn]] void ThrowCallFailed(lua_State* L, int top);
// Restores the stack to `top` and throws the failed result read as a ScriptError.
[[noreturn]] void ThrowResultFailed(lua_State* L, int top, const ArgError& e);
[[noreturn]] void ThrowNilFunction();

}  // namespace detail

// Calls the function behind `fn` with typed arguments under a protected call whose handler (the
// state's own, so nothing is allocated) adds the stack trace. A dead or empty reference throws
// ScriptError, a script error LuaError, a result of the wrong kind ScriptError with the read's
// text. The stack is restored on every path.
// Inlined into its wrappers so that a caller's loop keeps the state and slots in registers.
template <class R = void, class... A>
[[gnu::always_inline]] inline R CallReference(const Reference& fn, const A&... args) {
  const StateToken& token = fn.LiveToken();
  lua_State* L = token.L;
  const int top = lua_gettop(L);
  PushRef(L, token.traceback);
  PushRef(L, fn.Slot());
  if constexpr (sizeof...(A) > 0) {
    try {
      (Push(L, args), ...);
    } catch (...) {
      lua_settop(L, top);
      throw;
    }
  }
  constexpr int kResults = std::is_void_v<R> ? 0 : 1;
  if (lua_pcall(L, static_cast<int>(sizeof...(A)), kResults, top + 1) != 0) [[unlikely]]
    detail::ThrowCallFailed(L, top);
  if constexpr (std::is_void_v<R>) {
    lua_settop(L, top);
  } else {
    try {
      R r = Arg<std::decay_t<R>>::Read(L, top + 2);
      lua_settop(L, top);
      return r;
    } catch (const ArgError& e) {
      detail::ThrowResultFailed(L, top, e);
    } catch (...) {
      lua_settop(L, top);
      throw;
    }
  }
}

}  // namespace host::lua
