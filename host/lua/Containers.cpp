// Names, argument checks and element access of the script-side containers.
#include "host/lua/Containers.h"

#include <cmath>
#include <cstdio>

namespace host::lua::detail {

std::string ContainerPart(std::string_view typeName) {
  std::string_view generic(kGenericPath);
  if (typeName.substr(0, generic.size()) == generic) typeName.remove_prefix(generic.size());
  std::string out;
  out.reserve(typeName.size());
  for (size_t i = 0; i < typeName.size(); ++i) {
    char c = typeName[i];
    if (c == '.') {
      out += '_';
    } else if (c == '[' && i + 1 < typeName.size() && typeName[i + 1] == ']') {
      out += "Array";
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}

void CheckArgs(lua_State* L, int want) {
  int n = lua_gettop(L);
  if (n != want) throw ScriptError(text::NoOverload(n));
}

size_t Position(lua_State* L, int idx, size_t n, bool insert) {
  if (lua_type(L, idx) != LUA_TNUMBER) ThrowArg(L, idx, "number");
  double d = lua_tonumber(L, idx);
  double last = static_cast<double>(insert ? n + 1 : n);
  if (!(d >= 1 && d <= last) || d != std::floor(d)) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14g", d);
    throw ScriptError("list index " + std::string(buf) + " out of range (1.." +
                      std::to_string(static_cast<size_t>(last)) + ")");
  }
  return static_cast<size_t>(d) - 1;
}

namespace {
// Keys that are not strings go to the elements; names go to the class's members as before.
constexpr const char kItemAccess[] = R"lua(
local index, newindex, get, set = ...
local type = type
return function(self, k)
  if type(k) ~= "string" then return get(self, k) end
  return index(self, k)
end, function(self, k, v)
  if type(k) ~= "string" then return set(self, k, v) end
  return newindex(self, k, v)
end
)lua";
// Upvalues: the C reads and writes, the class's metatable (only handles of this class reach the
// storage), the element's C type and where an object handle keeps its pointer.
constexpr const char kNumberItemAccess[] = R"lua(
local index, newindex, get, set, mt, ctype, offset = ...
local ok, ffi = pcall(require, "ffi")
if not ok then return nil end
local cast, getmetatable, type, floor = ffi.cast, getmetatable, type, math.floor
local bytes = ffi.typeof("uint8_t*")
local slot = ffi.typeof("void**")
local range = ffi.typeof(ctype .. "**")
return function(self, k)
  if type(k) == "number" and getmetatable(self) == mt then
    local v = cast(range, cast(slot, cast(bytes, self) + offset)[0])
    local first = v[0]
    if k >= 1 and k == floor(k) and first + (k - 1) < v[1] then return first[k - 1] end
    return get(self, k)
  end
  if type(k) ~= "string" then return get(self, k) end
  return index(self, k)
end, function(self, k, v)
  if type(k) ~= "string" then return set(self, k, v) end
  return newindex(self, k, v)
end
)lua";

}  // namespace

namespace {

// Pushes the class's metatable, the compiled chunk and its first four arguments: the current
// __index and __newindex and the element getter and setter, each closing over the descriptor.
// Returns the metatable's index.
int PushItemAccessCall(lua_State* L, int top, int mtRef, const char* chunk, size_t size,
                       lua_CFunction get, lua_CFunction set, const void* desc) {
  PushRef(L, mtRef);
  int mt = lua_gettop(L);
  if (luaL_loadbuffer(L, chunk, size, "=item access") != 0) {
    std::string msg = lua_tostring(L, -1);
    lua_settop(L, top);
    throw LuaError(msg);
  }
  lua_getfield(L, mt, "__index");
  lua_getfield(L, mt, "__newindex");
  lua_pushlightuserdata(L, const_cast<void*>(desc));
  lua_pushcclosure(L, get, 1);
  lua_pushlightuserdata(L, const_cast<void*>(desc));
  lua_pushcclosure(L, set, 1);
  return mt;
}

}  // namespace

void InstallNumberItemAccess(lua_State* L, int mtRef, lua_CFunction get, lua_CFunction set,
                             const void* desc, const char* ctype) {
  int top = lua_gettop(L);
  int mt = PushItemAccessCall(L, top, mtRef, kNumberItemAccess, sizeof(kNumberItemAccess) - 1, get,
                              set, desc);
  lua_pushvalue(L, mt);
  lua_pushstring(L, ctype);
  ObjectBox probe{};
  auto offset = reinterpret_cast<const char*>(&probe.ptr) - reinterpret_cast<const char*>(&probe);
  lua_pushnumber(L, static_cast<lua_Number>(offset));
  if (lua_pcall(L, 7, 2, 0) != 0 || lua_isnil(L, -2)) {
    // No FFI in this state: the C path serves every key.
    lua_settop(L, top);
    InstallItemAccess(L, mtRef, get, set, desc);
    return;
  }
  lua_setfield(L, mt, "__newindex");
  lua_setfield(L, mt, "__index");
  lua_settop(L, top);
}

void InstallItemAccess(lua_State* L, int mtRef, lua_CFunction get, lua_CFunction set,
                       const void* desc) {
  int top = lua_gettop(L);
  int mt = PushItemAccessCall(L, top, mtRef, kItemAccess, sizeof(kItemAccess) - 1, get, set, desc);
  lua_call(L, 4, 2);
  lua_setfield(L, mt, "__newindex");
  lua_setfield(L, mt, "__index");
  lua_settop(L, top);
}

}  // namespace host::lua::detail
