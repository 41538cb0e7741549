// Fuzz target: struct.unpack and struct.size on arbitrary formats and bytes; what unpacks
// must pack again. Input: one byte giving the format length (mod 32), the format, the data.
#include <lua.hpp>

#include <cstdint>
#include <cstdlib>

#include "host/luamod/LuaStruct.h"

namespace {

lua_State* NewState() {
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  lua_pushcfunction(L, host::luamod::luaopen_struct);
  lua_call(L, 0, 0);
  const char* check = R"lua(
    function check(fmt, data)
      pcall(struct.size, fmt)
      local r = {pcall(struct.unpack, fmt, data)}
      if not r[1] then return end
      -- "c0" takes lengths from earlier values, which pack does not; everything else must pack
      local ok, err = pcall(struct.pack, fmt, unpack(r, 2, #r - 1))
      if not ok and not fmt:find('c0', 1, true) then error(err) end
    end
  )lua";
  if (luaL_dostring(L, check) != 0) std::abort();
  return L;
}

// Closed at exit, so that leak checkers see the state's memory handed back.
struct State {
  lua_State* L = NewState();
  ~State() { lua_close(L); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static State state;
  lua_State* L = state.L;
  if (size == 0) return 0;
  size_t fmtLen = data[0] % 32;
  if (fmtLen > size - 1) fmtLen = size - 1;
  lua_getglobal(L, "check");
  lua_pushlstring(L, reinterpret_cast<const char*>(data + 1), fmtLen);
  lua_pushlstring(L, reinterpret_cast<const char*>(data + 1 + fmtLen), size - 1 - fmtLen);
  if (lua_pcall(L, 2, 0, 0) != 0) std::abort();
  lua_gc(L, LUA_GCSTEP, 64);
  return 0;
}
