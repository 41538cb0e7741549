// The fixed error texts and the helpers that raise them.
#include "host/lua/Errors.h"

#include "host/lua/Box.h"

namespace host::lua {

// Builds the message texts that handler failures carry to scripts and pushes the finished text
// onto the Lua stack. A guard's catch block hands its exception to PushCaught, which picks the
// wording by exception class and leaves one string for the guard to raise. In the ArgError
// constructor the base class is initialized first, so its message is composed before the two
// strings are moved into the members.
ArgError::ArgError(int position, std::string expected, std::string got)
    : std::runtime_error(text::Expected(expected, got)),
      m_position(position),
      m_expected(std::move(expected)),
      m_got(std::move(got)) {}

namespace text {

namespace {
// An empty path adds no dot: "" and "New" give "New", while "A.B" and "New" give "A.B.New".
std::string Join(std::string_view path, std::string_view name) {
  std::string s(path);
  if (!s.empty()) s += '.';
  s += name;
  return s;
}
}  // namespace

std::string NoOverload(int given) {
  return "no overload for method takes '" + std::to_string(given) + "' arguments";
}

std::string InvalidArguments(std::string_view path, std::string_view name) {
  return "invalid arguments to method: " + Join(path, name);
}

std::string InvalidCtor(std::string_view path) {
  return "invalid arguments to ctor method: " + Join(path, "New");
}

std::string NilIndex(std::string_view variable) {
  return "attempt to index " + std::string(variable) + " on a nil value";
}

std::string EventAssign(std::string_view path, std::string_view event) {
  return "The event '" + Join(path, event) +
         "' can only appear on the left hand side of += or -= when used outside of the type '" +
         std::string(path) + "'";
}

std::string Expected(std::string_view expected, std::string_view got) {
  return std::string(expected) + " expected, got " + std::string(got);
}

// Position 2, function "f", expected "number" and got "nil" give: bad argument #2 to 'f' (number
// expected, got nil).
std::string BadArgument(int position, std::string_view function, std::string_view expected,
                        std::string_view got) {
  return "bad argument #" + std::to_string(position) + " to '" + std::string(function) + "' (" +
         Expected(expected, got) + ")";
}

std::string TypeExpected(std::string_view got) {
  return "Type expected, got " + std::string(got);
}

std::string PushAs(std::string_view type, std::string_view base) {
  return "Type " + std::string(type) + " not wrap to lua, push as " + std::string(base) +
         ", the warning is only raised once";
}

std::string NullObject(std::string_view function) {
  return "attempt to call " + std::string(function) + " on a nil object";
}

std::string Disposed() {
  return "the script function has been disposed";
}

}  // namespace text

std::string DescribeValue(lua_State* L, int idx) {
  if (lua_type(L, idx) == LUA_TNONE) return "no value";
  // Must come before the plain type name, which would call a handle just "userdata".
  if (BoxHeader* b = ToBox(L, idx)) return b->type->Name();
  return luaL_typename(L, idx);
}

void PushErrorMessage(lua_State* L, const std::string& message, bool withTrace) {
  if (withTrace) {
    // Level 1 starts the trace at the caller of the running C function. The message passes as a C
    // string here, so it ends at an embedded zero byte; the branch without a trace keeps the full
    // length.
    luaL_traceback(L, L, message.c_str(), 1);
  } else {
    lua_pushlstring(L, message.data(), message.size());
  }
}

void detail::PushCaught(lua_State* L, const std::exception& e, std::string (*name)(const void* ctx),
                        const void* ctx) {
  if (const auto* arg = dynamic_cast<const ArgError*>(&e)) {
    PushErrorMessage(L, text::BadArgument(arg->Position(), name(ctx), arg->Expected(), arg->Got()),
                     false);
  } else if (const auto* script = dynamic_cast<const ScriptError*>(&e)) {
    PushErrorMessage(L, script->what(), script->WithTrace());
  } else {
    // Other exceptions carry neither a position nor a trace request, so their text goes out as it
    // is.
    lua_pushstring(L, e.what());
  }
}

}  // namespace host::lua
