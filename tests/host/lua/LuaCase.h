// Table-driven Lua cases over a real state: results or the exact error text, trace or not, log
// lines, and the stack balanced after every case.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/lua/State.h"

namespace tl {

enum class Trace { Any, With, Without };

struct LuaCase {
  LuaCase(std::string name_, std::string script_, std::vector<std::string> results_,
          std::string error_ = {}, Trace trace_ = Trace::Any, std::vector<std::string> logs_ = {})
      : name(std::move(name_)),
        script(std::move(script_)),
        results(std::move(results_)),
        error(std::move(error_)),
        trace(trace_),
        logs(std::move(logs_)) {}

  std::string name;
  std::string script;                // a chunk; what it returns are the results
  std::vector<std::string> results;  // tostring() of each returned value
  std::string error;                 // when set, the exact text before any stack trace
  Trace trace = Trace::Any;
  std::vector<std::string> logs;  // every line logged while the case ran, in order
};

class LuaTest : public ::testing::Test {
 protected:
  LuaTest();
  // Runs each case in the same state, in order.
  void Run(const std::vector<LuaCase>& cases);
  void Run(const LuaCase& c);
  lua_State* L() const { return m_state->Lua(); }

  std::unique_ptr<host::lua::State> m_state;
  std::vector<std::string> m_logs;
};

}  // namespace tl
