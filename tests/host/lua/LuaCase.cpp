// Runner of the table-driven Lua cases.
#include "LuaCase.h"

#include "TestClasses.h"
#include "host/lua/Registrar.h"

namespace tl {

// Builds a state with the test classes bound, then runs Lua chunks in it and compares results,
// error text and log lines with the case. The log sink writes to m_logs, which Run empties before
// each case. Globals a chunk sets stay visible to later cases of the same test.
LuaTest::LuaTest() : m_state(std::make_unique<host::lua::State>()) {
  m_state->SetLogSink([this](host::lua::LogLevel level, const std::string& line) {
    const char* tag = level == host::lua::LogLevel::Warning ? "warn: "
                      : level == host::lua::LogLevel::Error ? "error: "
                                                            : "info: ";
    m_logs.push_back(tag + line);
  });
  host::lua::RunProtected(
      L(),
      [](lua_State* L, void*) {
        host::lua::Registrar r(L);
        RegisterTestClasses(r);
      },
      nullptr);
}

void LuaTest::Run(const std::vector<LuaCase>& cases) {
  for (const LuaCase& c : cases) Run(c);
}

void LuaTest::Run(const LuaCase& c) {
  SCOPED_TRACE(c.name);
  lua_State* L = this->L();
  m_logs.clear();
  int top = lua_gettop(L);
  // The chunk name makes position prefixes read "case:1:", which expected errors spell out.
  ASSERT_EQ(luaL_loadbuffer(L, c.script.data(), c.script.size(), "=case"), 0)
      << lua_tostring(L, -1);
  int status = lua_pcall(L, 0, LUA_MULTRET, 0);
  if (!c.error.empty()) {
    ASSERT_NE(status, 0) << "the case did not fail";
    std::string msg = lua_isstring(L, -1) ? lua_tostring(L, -1) : "(not a string)";
    // Without a trace, cut is npos and substr keeps the whole message.
    size_t cut = msg.find("\nstack traceback:");
    EXPECT_EQ(msg.substr(0, cut), c.error);
    if (c.trace == Trace::With) {
      EXPECT_NE(cut, std::string::npos) << "no stack trace: " << msg;
    }
    if (c.trace == Trace::Without) {
      EXPECT_EQ(cut, std::string::npos) << "unexpected trace: " << msg;
    }
  } else {
    ASSERT_EQ(status, 0) << lua_tostring(L, -1);
    std::vector<std::string> got;
    // tostring() honours __tostring, so bound objects compare as text. Each pass pops what it
    // pushed, which keeps the upper bound steady.
    for (int i = top + 1; i <= lua_gettop(L); ++i) {
      lua_getglobal(L, "tostring");
      lua_pushvalue(L, i);
      lua_call(L, 1, 1);
      got.push_back(lua_tostring(L, -1));
      lua_pop(L, 1);
    }
    EXPECT_EQ(got, c.results);
  }
  lua_settop(L, top);
  EXPECT_EQ(lua_gettop(L), top);
  EXPECT_EQ(m_logs, c.logs);
}

}  // namespace tl
