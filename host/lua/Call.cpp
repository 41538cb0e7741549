// The failure paths of calls into script functions.
#include "host/lua/Call.h"

#include <string>

namespace host::lua::detail {

void ThrowCallFailed(lua_State* L, int top) {
  std::string msg = lua_isstring(L, -1) ? lua_tostring(L, -1) : "error object is not a string";
  lua_settop(L, top);
  throw LuaError(msg);
}

void ThrowResultFailed(lua_State* L, int top, const ArgError& e) {
  lua_settop(L, top);
  throw ScriptError(e.what());
}

void ThrowNilFunction() {
  throw ScriptError("attempt to call a nil script function");
}

}  // namespace host::lua::detail
