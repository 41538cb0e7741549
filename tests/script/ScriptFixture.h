// A running engine with a script host on one object, and a real script bundle built from
// sources the test gives.
#pragma once

#include <gtest/gtest.h>
#include <lua.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Log.h"
#include "core/runtime/LogHelper.h"
#include "host/content/BundlePacker.h"
#include "host/content/ContentRoots.h"
#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/object/GameObject.h"
#include "host/system/Application.h"
#include "host/system/LogCapture.h"
#include "script/LuaBridge.h"
#include "script/LuaComponent.h"
#include "script/LuaLoader.h"
#include "support/TempDir.h"

namespace kvltest {

// Lines scripts hand to record(...), in order.
inline std::vector<std::string>& Recorded() {
  // One list for the whole process, so SetUp must clear it between tests.
  static std::vector<std::string> lines;
  return lines;
}

// Joins the arguments with single spaces: record('c', 1, true) gives "c 1 true". A value of
// another kind, nil included, is written as its type name only, so a table shows as "table".
inline int RecordLine(lua_State* L) {
  std::string line;
  for (int i = 1; i <= lua_gettop(L); ++i) {
    if (i > 1) line += " ";
    switch (lua_type(L, i)) {
      case LUA_TSTRING:
      case LUA_TNUMBER:
        line += lua_tostring(L, i);
        break;
      case LUA_TBOOLEAN:
        line += lua_toboolean(L, i) ? "true" : "false";
        break;
      default:
        line += luaL_typename(L, i);
    }
  }
  Recorded().push_back(line);
  return 0;
}

class ScriptFixture : public ::testing::Test {
 protected:
  using LuaComponent = HostQuarnFramework::Runtime::LuaComponent;

  // Pointer width 8 selects the 64-bit bundle unless a test sets it otherwise before the loader
  // starts. A derived fixture that overrides this must call it first, since it creates the engine
  // and lua.
  void SetUp() override {
    Recorded().clear();
    QuarnFramework::Log::SetLogHelper(std::make_shared<HostQuarnFramework::Runtime::LogHelper>());
    host::Application::Set("pointerWidth", "8");
    host::ContentRoots::SetCurrent(host::ContentRoots(packaged.Path(), persistent.Path()));
    engine = std::make_unique<host::Engine>(clock);
    engine->MakeCurrent();
    engine->CreateScene("Test", 0);
    object = host::GameObject::Create("Lua");
    lua = object->AddComponent<LuaComponent>();
    ASSERT_EQ(lua.get(), LuaComponent::Current());
  }

  // Object and component go before the engine, and the bridge and any retired states after it. The
  // content roots, application values and log helper are process-wide, so they are put back for
  // the next test.
  void TearDown() override {
    lua.reset();
    object.reset();
    engine.reset();
    LuaBridge::Reset();
    LuaComponent::DisposeRetired();
    host::ContentRoots::SetCurrent({});
    host::Application::Reset();
    QuarnFramework::Log::SetLogHelper(nullptr);
  }

  // Builds the bundle of the given width from name -> source ("Main" -> prefix/Main.lua.bytes).
  void BuildBundle(const std::map<std::string, std::string>& scripts, bool wide = true) {
    // The source folder only has to last until Pack has read it. wide must match the pointer width
    // the loader will see, because it selects both the name prefix and the bundle name.
    TempDir src;
    for (const auto& [name, code] : scripts)
      src.Write(LuaLoader::AssetName(wide ? LuaLoader::kPrefix64 : LuaLoader::kPrefix32, name),
                code);
    std::string error;
    const std::string bundle = wide ? LuaLoader::kBundle64 : LuaLoader::kBundle32;
    ASSERT_TRUE(host::BundlePacker::Pack(src.Path(), packaged / "android" / bundle, error))
        << error;
  }

  // A bundle-mode state with record(...) registered.
  void InitBundleState() {
    // Bundle mode is set before InitLua. record belongs to this one state: after another InitLua
    // the new state does not have it.
    lua->useLuaAB = true;
    lua->InitLua();
    ASSERT_NE(nullptr, lua->GetStata());
    lua_register(lua->GetStata(), "record", &RecordLine);
  }

  // A minimal bridge module: ids by order of first sight, asked names recorded.
  static constexpr const char* kBridge = R"lua(
    local M, ids, names = {}, {}, {}
    function M.toid(s)
      record("toid " .. s)
      if not ids[s] then names[#names + 1] = s; ids[s] = #names end
      return ids[s]
    end
    function M.call(a, b, ...)
      local mod = _G
      for part in string.gmatch(names[a], "[^.]+") do mod = mod[part] end
      return mod[names[b]](...)
    end
    return M
  )lua";

  // dt is unscaled seconds; the engine applies the time scale.
  void Frame(double dt = 0.1) { engine->Frame(dt); }

  // Members are destroyed in reverse order, so the folders, log capture and clock outlast the
  // engine and the objects.
  TempDir packaged, persistent;
  host::LogCapture log{true};
  std::shared_ptr<host::ManualClock> clock = std::make_shared<host::ManualClock>();
  std::unique_ptr<host::Engine> engine;
  std::shared_ptr<host::GameObject> object;
  std::shared_ptr<LuaComponent> lua;
};

}  // namespace kvltest
