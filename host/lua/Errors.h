// Failures inside handlers and the fixed texts scripts see; one place builds every text.
#pragma once

#include <lua.hpp>

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace host::lua {

// Raised inside a handler; the handler's guard turns it into a script error, with the script
// stack trace appended when asked.
class ScriptError : public std::runtime_error {
 public:
  explicit ScriptError(const std::string& message, bool withTrace = false)
      : std::runtime_error(message), m_trace(withTrace) {}
  bool WithTrace() const { return m_trace; }

 private:
  bool m_trace;
};

// A value of the wrong kind or class at one argument position. The guard adds the position and
// the function's name.
class ArgError : public std::runtime_error {
 public:
  ArgError(int position, std::string expected, std::string got);
  int Position() const { return m_position; }
  const std::string& Expected() const { return m_expected; }
  const std::string& Got() const { return m_got; }

 private:
  int m_position;
  std::string m_expected;
  std::string m_got;
};

// A Lua error seen from C++ (a failed protected call): the message and the script stack trace.
class LuaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Misuse of the registration operations (a module name bound to a non-table, a class declared
// with no module open, unbalanced openings).
class RegistrationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace text {
std::string NoOverload(int given);
std::string InvalidArguments(std::string_view path, std::string_view name);
std::string InvalidCtor(std::string_view path);
std::string NilIndex(std::string_view variable);
std::string EventAssign(std::string_view path, std::string_view event);
std::string Expected(std::string_view expected, std::string_view got);
std::string BadArgument(int position, std::string_view function, std::string_view expected,
                        std::string_view got);
std::string TypeExpected(std::string_view got);
std::string PushAs(std::string_view type, std::string_view base);
std::string NullObject(std::string_view function);
std::string Disposed();
}  // namespace text

// What a value is called in "got ..." texts: a handle's class, "no value" past the top, else the
// Lua type name.
std::string DescribeValue(lua_State* L, int idx);

// Pushes an error message, followed by the script stack trace when asked.
void PushErrorMessage(lua_State* L, const std::string& message, bool withTrace);

namespace detail {
// The one catch path of every guard, kept out of line: the handlers are many and their failures
// rare. `name(ctx)` gives the function's name, asked only for argument errors.
void PushCaught(lua_State* L, const std::exception& e, std::string (*name)(const void* ctx),
                const void* ctx);

// One per kind of name, not per guard: every handler of a kind shares it.
template <class N>
std::string NameOf(const void* ctx) {
  return (*static_cast<const N*>(ctx))();
}
}  // namespace detail

// Runs a C++ body from a lua_CFunction: C++ failures become script errors with their message.
// Lua errors raised inside pass through untouched: only std::exception is caught, and the error
// is raised after the catch block has ended. `name` is asked only when an argument error needs it.
template <class NameFn, class Body>
int Guarded(lua_State* L, NameFn&& name, Body&& body) {
  using N = std::remove_reference_t<NameFn>;
  try {
    return body();
  } catch (const std::exception& e) {
    detail::PushCaught(L, e, &detail::NameOf<N>, &name);
  }
  return lua_error(L);
}

}  // namespace host::lua
