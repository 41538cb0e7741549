// A real LuaJIT state with `struct` and `pb` opened, plus Lua-side checking helpers.
#pragma once

#include <lua.hpp>

#include <stdexcept>
#include <string>

#include "host/luamod/LuaPb.h"
#include "host/luamod/LuaStruct.h"

namespace kvltest {

class LuaModState {
 public:
  LuaModState() : m_L(luaL_newstate()) {
    luaL_openlibs(m_L);
    Open(host::luamod::luaopen_struct);
    Open(host::luamod::luaopen_pb);
    std::string err = Run(kPrelude);
    if (!err.empty()) throw std::runtime_error(err);
  }
  ~LuaModState() { lua_close(m_L); }
  LuaModState(const LuaModState&) = delete;
  LuaModState& operator=(const LuaModState&) = delete;

  lua_State* L() const { return m_L; }

  // Runs a chunk: "" when it succeeds, else its error text. The stack ends as it began,
  // and a chunk that leaves it unbalanced is reported as a failure.
  std::string Run(const std::string& code) {
    int top = lua_gettop(m_L);
    std::string err;
    if (luaL_loadbuffer(m_L, code.data(), code.size(), "=test") != 0 ||
        lua_pcall(m_L, 0, 0, 0) != 0) {
      err = lua_isstring(m_L, -1) ? lua_tostring(m_L, -1) : "(non-string error)";
      lua_pop(m_L, 1);
    }
    if (lua_gettop(m_L) != top) err += " [stack unbalanced]";
    return err;
  }

  void SetString(const char* name, const std::string& bytes) {
    lua_pushlstring(m_L, bytes.data(), bytes.size());
    lua_setglobal(m_L, name);
  }
  std::string GetString(const char* name) {
    lua_getglobal(m_L, name);
    size_t n = 0;
    const char* s = lua_tolstring(m_L, -1, &n);
    std::string out = s != nullptr ? std::string(s, n) : std::string();
    lua_pop(m_L, 1);
    return out;
  }

 private:
  void Open(lua_CFunction f) {
    lua_pushcfunction(m_L, f);
    lua_call(m_L, 0, 1);
    lua_pop(m_L, 1);
  }

  // same(want, got): deep equality; within(want, got): every key of want matches in got;
  // raises(f, text): f fails with an error containing text; hex(s): bytes as hex.
  static constexpr const char* kPrelude = R"lua(
    local function diff(want, got, path, subset)
      if type(want) ~= "table" or type(got) ~= "table" then
        if want == got or (want ~= want and got ~= got) then return nil end
        return path .. ": want " .. tostring(want) .. " (" .. type(want) .. "), got " ..
               tostring(got) .. " (" .. type(got) .. ")"
      end
      for k, v in pairs(want) do
        local d = diff(v, got[k], path .. "." .. tostring(k), subset)
        if d then return d end
      end
      if not subset then
        for k, v in pairs(got) do
          if want[k] == nil then return path .. "." .. tostring(k) .. ": unexpected " .. tostring(v) end
        end
      end
    end
    function same(want, got) local d = diff(want, got, "value", false) if d then error(d, 2) end end
    function within(want, got) local d = diff(want, got, "value", true) if d then error(d, 2) end end
    function raises(f, text)
      local ok, err = pcall(f)
      if ok then error("no error, wanted '" .. text .. "'", 2) end
      if not string.find(tostring(err), text, 1, true) then
        error("error '" .. tostring(err) .. "' lacks '" .. text .. "'", 2)
      end
    end
    function hex(s) return (s:gsub(".", function(c) return string.format("%02x", c:byte()) end)) end
    function unhex(h) return (h:gsub("%s", ""):gsub("..", function(x) return string.char(tonumber(x, 16)) end)) end
  )lua";

  lua_State* m_L;
};

}  // namespace kvltest
