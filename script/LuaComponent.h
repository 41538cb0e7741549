// The script host: the one Lua state of the process and the calls by name into it.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/runtime/QuarnFrameworkComponent.h"
#include "script/LuaFunctionRef.h"

struct lua_State;

namespace HostQuarnFramework::Runtime {

class LuaComponent : public QuarnFrameworkComponent {
  KVL_HOST_TYPE("HostQuarnFramework.Runtime.LuaComponent")

 public:
  // One argument of a call into scripts.
  using Arg = std::variant<std::monostate, bool, double, std::string>;

  ~LuaComponent() override;

  // Read scripts from the script bundle; set by the root object before each InitLua.
  bool useLuaAB = false;

  // A new state with the standard libraries; an older state is closed first and every
  // reference into it stops working.
  void InitLua();
  // Disposes the state.
  void Close();
  // The current state; null before InitLua and after Close.
  lua_State* GetStata() const;
  // Runs a chunk of script text; false (and an error line) when it fails.
  bool DoString(const std::string& chunk, const std::string& chunkName = "chunk");
  // A global function (dots walk nested tables) as a reference; empty when missing.
  LuaFunctionRef GetFunction(const std::string& path) const;

  // Calls module.func with the arguments when it exists; a missing function (or no state) does
  // nothing, and a failure is logged as the warning "Error!! " + message, never passed on.
  static void CallMethod(const std::string& module, const std::string& func,
                         const std::vector<Arg>& args = {});
  void CallMethodOn(const std::string& module, const std::string& func,
                    const std::vector<Arg>& args);

 protected:
  void OnDestroy() override;

 private:
  std::shared_ptr<LuaStateToken> m_token;
};

}  // namespace HostQuarnFramework::Runtime
