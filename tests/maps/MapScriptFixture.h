// A real script state for the map scenes: every script call the maps make is recorded.
#pragma once

#include <gtest/gtest.h>
#include <lua.hpp>

#include <memory>
#include <string>
#include <vector>

#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/object/GameObject.h"
#include "script/LuaBridge.h"
#include "script/LuaComponent.h"

namespace kvltest {

class MapScriptFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    scripts = host::GameObject::Create("scripts");
    lua = scripts->AddComponent<HostQuarnFramework::Runtime::LuaComponent>();
    lua->InitLua();
    // Global tables record calls by their dotted path; the bridge module records the calls
    // that go by module path and answers them from `answers`.
    ASSERT_TRUE(lua->DoString(R"(
      calls = {}
      answers = {}
      local function rec(path) return function(...) calls[#calls + 1] = {path, ...} end end
      local function recorder(prefix)
        return setmetatable({}, {__index = function(t, k)
          local f = rec(prefix .. "." .. k); rawset(t, k, f); return f end})
      end
      for _, m in ipairs({"HostTypes", "WorldMapData", "WarMapData", "PracticeMapData",
          "UIWarMapWnd", "UIPracticeMapWnd", "UIPracticeMapMiniWnd", "Module_WorldMapProxy",
          "UIWorldMapWnd", "Module_WarMapProxy"}) do _G[m] = recorder(m) end
      local names, ids = {}, {}
      package.preload["bridge"] = function() return {
        toid = function(name) if not ids[name] then names[#names + 1] = name; ids[name] = #names end
          return ids[name] end,
        call = function(m, f, ...)
          local path = names[m] .. "." .. names[f]
          calls[#calls + 1] = {path, ...}
          local a = answers[path]
          if a == "error" then error("scripted failure") end
          return a
        end } end
    )"));
    LuaBridge::start();
  }
  void TearDown() override {
    LuaBridge::Reset();
    lua->Close();
  }
  // The recorded calls as "Path(arg,arg)"; objects show as "obj", numbers in %.14g.
  std::vector<std::string> Calls() {
    lua_State* L = lua->GetStata();
    std::vector<std::string> out;
    lua_getglobal(L, "calls");
    int n = static_cast<int>(lua_objlen(L, -1));
    for (int i = 1; i <= n; ++i) {
      lua_rawgeti(L, -1, i);
      int m = static_cast<int>(lua_objlen(L, -1));
      std::string line;
      for (int j = 1; j <= m; ++j) {
        lua_rawgeti(L, -1, j);
        std::string v;
        switch (lua_type(L, -1)) {
          case LUA_TBOOLEAN:
            v = lua_toboolean(L, -1) ? "true" : "false";
            break;
          case LUA_TNUMBER: {
            char buf[64];
            snprintf(buf, sizeof buf, "%.14g", lua_tonumber(L, -1));
            v = buf;
            break;
          }
          case LUA_TSTRING:
            v = lua_tostring(L, -1);
            break;
          case LUA_TNIL:
            v = "nil";
            break;
          case LUA_TTABLE:
            v = "table";
            break;
          default: {
            // Boxed 64-bit integers show as their digits; other objects as "obj".
            lua_getglobal(L, "tostring");
            lua_pushvalue(L, -2);
            lua_call(L, 1, 1);
            const char* t = lua_tostring(L, -1);
            v = t && *t && std::string(t).find_first_not_of("-0123456789") == std::string::npos
                    ? t
                    : "obj";
            lua_pop(L, 1);
          }
        }
        lua_pop(L, 1);
        line += j == 1 ? v + "(" : (j > 2 ? "," : "") + v;
      }
      out.push_back(line + ")");
      lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return out;
  }
  void ClearCalls() { ASSERT_TRUE(lua->DoString("calls = {}")); }
  void Answer(const std::string& path, const std::string& luaValue) {
    ASSERT_TRUE(lua->DoString("answers[\"" + path + "\"] = " + luaValue));
  }

  std::shared_ptr<host::ManualClock> clock = std::make_shared<host::ManualClock>();
  host::Engine engine{clock};
  std::shared_ptr<host::GameObject> scripts;
  std::shared_ptr<HostQuarnFramework::Runtime::LuaComponent> lua;
};

}  // namespace kvltest
