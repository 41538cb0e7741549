// A script function fetched once through "require" of its module and kept until cleared or
// until its script state closes; the services call scripts through it.
#pragma once

#include <string>
#include <vector>

#include "script/LuaComponent.h"
#include "script/LuaFunctionRef.h"

namespace KVL::Platform {

class ScriptFunction {
 public:
  using Arg = HostQuarnFramework::Runtime::LuaComponent::Arg;

  ScriptFunction(std::string module, std::string func)
      : m_module(std::move(module)), m_func(std::move(func)) {}
  ~ScriptFunction() { Clear(); }
  ScriptFunction(const ScriptFunction&) = delete;
  ScriptFunction& operator=(const ScriptFunction&) = delete;

  // Fetches the function when it is not held yet; false when the module or function is
  // missing or no script state is open.
  bool Fetch();
  bool IsHeld() const;
  // Calls the function (fetching it first); false when it is missing. A script error is
  // raised to the caller as std::runtime_error carrying the script's message.
  bool Call(const std::vector<Arg>& args = {});
  // Forgets the function.
  void Clear();
  // The function itself (fetching it first), for scripts to hold; empty when it is missing.
  host::lua::Function Script();

  const std::string& Module() const { return m_module; }
  const std::string& Func() const { return m_func; }

 private:
  std::string m_module;
  std::string m_func;
  // "require" of the state the function lives in: it knows when that state closes.
  HostQuarnFramework::Runtime::LuaFunctionRef m_require;
  int m_ref = 0;
};

// LuaComponent.CallMethod: calls module.func when present; failures are logged, never raised.
void CallScript(const std::string& module, const std::string& func,
                const std::vector<ScriptFunction::Arg>& args = {});

}  // namespace KVL::Platform
