// A running engine with a real script state whose bridge records every call, and a block source
// that records what a rig asks of it; shared by the map rig and map point tests.
#pragma once

#include <gtest/gtest.h>
#include <lua.hpp>

#include <memory>
#include <string>
#include <vector>

#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/object/GameObject.h"
#include "host/system/Application.h"
#include "maps/tile/MapBlockSource.h"
#include "maps/tile/RigInput.h"
#include "script/LuaBridge.h"
#include "script/LuaComponent.h"

namespace kvltest {

// Answers a rig's requests without any map content. Loads are noted as "x,y" text, such as "3,4",
// and each one returns a new object.
struct RecordingBlockSource : KVL::WorldMap::MapBlockSource {
  std::vector<std::string> built, parked;
  std::vector<std::vector<host::Vector2Int>> reported;
  // Owns the loaded blocks, so they stay alive even when the rig lets go of them. Forget leaves
  // this list alone and empties just the records.
  std::vector<std::shared_ptr<host::GameObject>> keep;
  std::shared_ptr<host::GameObject> LoadTiled(int32_t x, int32_t y) override {
    built.push_back(std::to_string(x) + "," + std::to_string(y));
    auto go = host::GameObject::Create("block");
    keep.push_back(go);
    return go;
  }
  void CloseAndSaveMapObj(const std::shared_ptr<host::GameObject>& obj) override {
    // The name is read at the moment of parking, so it shows what the object is called by then,
    // not necessarily the "block" it was created with.
    parked.push_back(obj->GetName());
  }
  void OnLoadTiled(const std::vector<host::Vector2Int>& pos) override { reported.push_back(pos); }
  void Forget() { built.clear(), parked.clear(), reported.clear(); }
};

// A fixture that overrides SetUp or TearDown must call these versions too: SetUp first, so that
// the script state runs before its own objects are made, and TearDown last.
class RigFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.MakeCurrent();
    host::Application::Set("platform", "11");
    luaGo = host::GameObject::Create("Lua");
    lua = luaGo->AddComponent<HostQuarnFramework::Runtime::LuaComponent>();
    lua->InitLua();
    // Each stub made by rec appends its name and arguments to the global calls as one line, such
    // as "SetPointData 307 obj 1". Objects are written as "obj" because their text form would not
    // be stable, and select("#") makes nil arguments count as well. The bridge module numbers
    // names from 1 in the order they are first seen, and call walks a dotted module name down from
    // _G, so "UI.WarMapWnd" is found in two steps.
    ASSERT_TRUE(lua->DoString(R"(calls = {}
      local function rec(name) return function(...)
        local line = name
        for i = 1, select("#", ...) do
          local v = select(i, ...)
          line = line .. " " .. (type(v) == "userdata" and "obj" or tostring(v))
        end
        calls[#calls + 1] = line end end
      Module = { WorldMapProxy = { ReqGrabaround = rec("ReqGrabaround") } }
      WorldMap = { MapData = { GetRegionIDZ = rec("GetRegionIDZ") } }
      UI = { WorldMapWnd = { DoSetCamPos = rec("World.DoSetCamPos") },
             WarMapWnd = { DoSetCamPos = rec("War.DoSetCamPos"),
                           RemoveSynchro = rec("RemoveSynchro") },
             ResourcPointDetailsWnd = { MoveEnd = rec("MoveEnd") } }
      UIWarMapWnd = { SendWatch = rec("UIWarMapWnd.SendWatch"),
                      SetPointData = rec("SetPointData") }
      UIPracticeMapWnd = { SendWatch = rec("UIPracticeMapWnd.SendWatch") }
      package.preload["bridge"] = function()
        local M, ids, names = {}, {}, {}
        function M.toid(s)
          if not ids[s] then names[#names + 1] = s; ids[s] = #names end
          return ids[s]
        end
        function M.call(a, b, ...)
          local mod = _G
          for part in string.gmatch(names[a], "[^.]+") do mod = mod[part] end
          return mod[names[b]](...)
        end
        return M
      end)"));
    // Has to come after the script above, which places the bridge module in package.preload, where
    // require looks first.
    LuaBridge::start();
    frame = {};
    // Returns a copy of frame at each read, so a test changes the input just by assigning to that
    // member.
    KVL::WorldMap::RigInput::Source = [this] { return frame; };
  }
  void TearDown() override {
    // The function captures this fixture and must not outlive it. The bridge is then reset while
    // the script state is still open, before Close.
    KVL::WorldMap::RigInput::Source = nullptr;
    LuaBridge::Reset();
    lua->Close();
    host::Application::Reset();
  }
  // Hands over the calls recorded so far and empties the record, so a second call in a row returns
  // nothing.
  std::vector<std::string> Calls() {
    lua_State* L = lua->GetStata();
    std::vector<std::string> out;
    lua_getglobal(L, "calls");
    for (int i = 1; i <= static_cast<int>(lua_objlen(L, -1)); ++i) {
      lua_rawgeti(L, -1, i);
      // The string is copied before the pop, since Lua guarantees the pointer only while the value
      // is on the stack.
      out.push_back(lua_tostring(L, -1));
      lua_pop(L, 1);
    }
    lua_pop(L, 1);
    // A new table can replace the old one because rec looks the global up on each call.
    lua_newtable(L);
    lua_setglobal(L, "calls");
    return out;
  }
  // Puts two touches at equal distances either side of x = 100. A spread of 20 gives x = 80 and
  // 120, so the fingers are 40 apart.
  static KVL::WorldMap::RigInputFrame Pinch(float spread, int phase = 1) {
    KVL::WorldMap::RigInputFrame f;
    f.touches = {{phase, {100 - spread, 100}}, {phase, {100 + spread, 100}}};
    return f;
  }

  // Must stay above engine, which is initialised from it; members are constructed in the order
  // they are declared.
  std::shared_ptr<host::ManualClock> clock = std::make_shared<host::ManualClock>();
  host::Engine engine{clock};
  std::shared_ptr<host::GameObject> luaGo;
  std::shared_ptr<HostQuarnFramework::Runtime::LuaComponent> lua;
  KVL::WorldMap::RigInputFrame frame;
  RecordingBlockSource source;
};

}  // namespace kvltest
