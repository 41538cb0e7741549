// A real script state for the content services, reached through a kept `require`.
#pragma once

#include <gtest/gtest.h>
#include <lua.hpp>

#include "content/IStaticClear.h"
#include "content/ProxyScript.h"
#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/object/GameObject.h"
#include "script/LuaComponent.h"

namespace kvltest {

class ProxyFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    go = host::GameObject::Create("scripts");
    lua = go->AddComponent<HostQuarnFramework::Runtime::LuaComponent>();
    NewState();
    KVL::Proxy::ProxyScript::SetRequireSource([this] { return require; });
  }
  void TearDown() override {
    KVL::Proxy::IStaticClear::ClearData();
    KVL::Proxy::ProxyScript::SetRequireSource(nullptr);
    lua->Close();
  }
  // A fresh state whose modules record their calls into the global `calls`.
  void NewState() {
    lua->InitLua();
    require = lua->GetFunction("require");
    ASSERT_TRUE(lua->DoString(R"(
      calls = {}
      local function rec(name) return function(...) calls[#calls + 1] = {name, ...} end end
      package.preload["Man.ResMan"] = function() return {
        LoadResSuccess = rec("LoadResSuccess"), LoadResFailure = rec("LoadResFailure") } end
      package.preload["Man.PreMan"] = function() return {
        LoadPreSuccess = rec("LoadPreSuccess"), LoadPreFailure = rec("LoadPreFailure") } end
      package.preload["Man.SoundMan"] = function() return { PlayMusicGroup = rec("PlayMusicGroup") } end
      package.preload["Man.LanMan"] = function() return {
        SetLocalzation = rec("SetLocalzation"), RefreshUILan = rec("RefreshUILan") } end
      SceneMan = { LoadSceneBack = rec("LoadSceneBack") }
    )"));
  }
  // The recorded calls as text: "Name(arg,arg)" with objects as "obj".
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
        std::string v = lua_type(L, -1) == LUA_TBOOLEAN ? (lua_toboolean(L, -1) ? "true" : "false")
                        : lua_type(L, -1) == LUA_TUSERDATA ? "obj"
                        : lua_tostring(L, -1)              ? lua_tostring(L, -1)
                                                           : "nil";
        lua_pop(L, 1);
        line += j == 1 ? v + "(" : (j > 2 ? "," : "") + v;
      }
      out.push_back(line + ")");
      lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return out;
  }

  host::Engine engine{std::make_shared<host::ManualClock>()};
  std::shared_ptr<host::GameObject> go;
  std::shared_ptr<HostQuarnFramework::Runtime::LuaComponent> lua;
  HostQuarnFramework::Runtime::LuaFunctionRef require;
};

}  // namespace kvltest
