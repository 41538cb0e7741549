// A real script state for tests: the scripts a test sets up record their calls into the global
// table `calls`, which the test reads back as text. Header-only: it needs the script layer,
// which only the tests that include it link.
#pragma once

#include <gtest/gtest.h>
#include <lua.hpp>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/object/GameObject.h"
#include "script/LuaComponent.h"

namespace kvltest {

class CallsFixture : public ::testing::Test {
 protected:
  // The script object; its state is started by the derived fixture.
  void SetUp() override {
    scripts = host::GameObject::Create("scripts");
    lua = scripts->AddComponent<HostQuarnFramework::Runtime::LuaComponent>();
  }
  void TearDown() override { lua->Close(); }

  // The recorded calls as "Name(arg,arg)"; numbers show in %.14g, boxed 64-bit integers as
  // their digits, tables as "table" and other objects as "obj".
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
        const std::string v = Text(L);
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

  std::shared_ptr<host::ManualClock> clock = std::make_shared<host::ManualClock>();
  host::Engine engine{clock};
  std::shared_ptr<host::GameObject> scripts;
  std::shared_ptr<HostQuarnFramework::Runtime::LuaComponent> lua;

 private:
  // The value on top of the stack as Calls shows it.
  static std::string Text(lua_State* L) {
    switch (lua_type(L, -1)) {
      case LUA_TBOOLEAN:
        return lua_toboolean(L, -1) ? "true" : "false";
      case LUA_TNUMBER: {
        char buf[64];
        snprintf(buf, sizeof buf, "%.14g", lua_tonumber(L, -1));
        return buf;
      }
      case LUA_TSTRING:
        return lua_tostring(L, -1);
      case LUA_TNIL:
        return "nil";
      case LUA_TTABLE:
        return "table";
      default: {
        lua_getglobal(L, "tostring");
        lua_pushvalue(L, -2);
        lua_call(L, 1, 1);
        const char* t = lua_tostring(L, -1);
        std::string v =
            t && *t && std::string(t).find_first_not_of("-0123456789") == std::string::npos ? t
                                                                                            : "obj";
        lua_pop(L, 1);
        return v;
      }
    }
  }
};

}  // namespace kvltest
