// A script state filled as the client fills it, with helpers to run chunks and read their
// results or error texts. Header-only: it reaches the bindings layer, which only the binding
// tests link, while every test binary links this folder's library.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bindings/delegates/DelegateFactory.h"
#include "bindings/registry/LuaBinder.h"
#include "host/lua/Errors.h"
#include "host/lua/State.h"

namespace kvltest {

// Fixture is the gtest fixture the state sits beside (a battle driver, say); its set-up runs
// after the state is bound.
template <class Fixture = ::testing::Test>
class BoundLua : public Fixture {
 protected:
  BoundLua() {
    m_state.SetLogSink([this](host::lua::LogLevel, const std::string& l) { m_logs.push_back(l); });
    LuaBinder::Bind(m_state.Lua());
    DelegateFactory::Init();
  }
  lua_State* L() { return m_state.Lua(); }
  void Run(const std::string& code) { m_state.Run(code); }

  // tostring of each value the chunk returns, comma-joined; the stack is left as it was.
  std::string Eval(const std::string& code) {
    int top = lua_gettop(L());
    EXPECT_EQ(luaL_loadstring(L(), code.c_str()), 0) << code;
    if (lua_pcall(L(), 0, LUA_MULTRET, 0) != 0) {
      std::string e = lua_tostring(L(), -1);
      lua_settop(L(), top);
      return "error: " + e;
    }
    std::string out;
    for (int i = top + 1; i <= lua_gettop(L()); ++i) {
      if (i > top + 1) out += ",";
      lua_getglobal(L(), "tostring");
      lua_pushvalue(L(), i);
      lua_call(L(), 1, 1);
      out += lua_tostring(L(), -1);
      lua_pop(L(), 1);
    }
    lua_settop(L(), top);
    return out;
  }

  // The error text of a failing chunk, without its position and stack trace.
  std::string Error(const std::string& code) {
    try {
      Run(code);
    } catch (const host::lua::LuaError& e) {
      std::string msg = e.what();
      msg = msg.substr(0, msg.find("\nstack traceback:"));
      // The chunk's position prefix is the runtime's, not the binding's.
      size_t colon = msg.find(": ");
      if (msg.rfind("chunk:", 0) == 0 && colon != std::string::npos) msg = msg.substr(colon + 2);
      return msg;
    }
    return "(no error)";
  }

  struct Row {
    const char* code;
    const char* expect;  // Eval's text, or the error text for rows that fail
  };
  void Results(const std::vector<Row>& rows) {
    for (const Row& r : rows) EXPECT_EQ(Eval(r.code), r.expect) << r.code;
  }
  void Errors(const std::vector<Row>& rows) {
    for (const Row& r : rows) EXPECT_EQ(Error(r.code), r.expect) << r.code;
  }

  host::lua::State m_state;
  std::vector<std::string> m_logs;
};

}  // namespace kvltest
