// A real script state for the map scenes: every script call the maps make is recorded.
#pragma once

#include <string>

#include "script/LuaBridge.h"
#include "support/CallsFixture.h"

namespace kvltest {

class MapScriptFixture : public CallsFixture {
 protected:
  void SetUp() override {
    CallsFixture::SetUp();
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
    CallsFixture::TearDown();
  }
  void Answer(const std::string& path, const std::string& luaValue) {
    ASSERT_TRUE(lua->DoString("answers[\"" + path + "\"] = " + luaValue));
  }
};

}  // namespace kvltest
