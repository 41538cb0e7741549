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

// Numbers and booleans push one slot and cannot throw, and their reads take a relative index,
// so a call made of them needs no absolute stack mark.
template <class T>
inline constexpr bool kOneSlot = std::is_same_v<T, bool> || std::is_floating_point_v<T> ||
                                 (std::is_integral_v<T> && sizeof(T) <= 4);

}  // namespace detail

// Calls the function behind `fn` with typed arguments under a protected call whose handler (the
// state's own, so nothing is allocated) adds the stack trace. A dead or empty reference throws
// ScriptError, a script error LuaError, a result of the wrong kind ScriptError with the read's
// text. The stack is restored on every path.
// Inlined into its wrappers so that a caller's loop keeps the state and slots in registers.
template <class R = void, class... A>
[[gnu::always_inline]] inline R CallReference(const Reference& fn, const A&... args) {
  constexpr int kArgs = static_cast<int>(sizeof...(A));
  constexpr int kResults = std::is_void_v<R> ? 0 : 1;
  // Plain arguments are counted from the top: the handler lies kArgs + 2 below it, and the stack
  // comes back by dropping what the call left above the caller's values.
  constexpr bool kRelative = (detail::kOneSlot<A> && ...);
  const StateToken& token = fn.LiveToken();
  lua_State* L = token.L;
  const int slot = fn.Slot();
  const int top = kRelative ? 0 : lua_gettop(L);
  const int failTop = kRelative ? -3 : top;  // the handler and the message or result
  PushRef(L, token.traceback);
  PushRef(L, slot);
  if constexpr (kRelative) {
    (Push(L, args), ...);
  } else {
    try {
      (Push(L, args), ...);
    } catch (...) {
      lua_settop(L, top);
      throw;
    }
  }
  if (lua_pcall(L, kArgs, kResults, kRelative ? -(kArgs + 2) : top + 1) != 0) [[unlikely]]
    detail::ThrowCallFailed(L, failTop);
  if constexpr (std::is_void_v<R>) {
    lua_settop(L, kRelative ? -2 : top);
  } else {
    using Value = std::decay_t<R>;
    try {
      R r = Arg<Value>::Read(L, detail::kOneSlot<Value> ? -1 : lua_gettop(L));
      lua_settop(L, failTop);
      return r;
    } catch (const ArgError& e) {
      detail::ThrowResultFailed(L, failTop, e);
    } catch (...) {
      lua_settop(L, failTop);
      throw;
    }
  }
}

}  // namespace host::lua
