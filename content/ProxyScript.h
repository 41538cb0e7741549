// Where the content services reach the scripts: the kept `require`, cached module functions,
// and the two call channels (errors raised to the caller, or logged and swallowed).
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "host/object/Object.h"
#include "script/LuaFunctionRef.h"

namespace KVL::Proxy {

using ScriptArg = std::variant<std::monostate, bool, double, std::string, host::ObjectPtr>;
using ScriptArgs = std::vector<ScriptArg>;

// A function of one script state; it counts as absent once that state has closed.
class ScriptFunction {
 public:
  ScriptFunction() = default;
  ScriptFunction(HostQuarnFramework::Runtime::LuaFunctionRef owner, int ref)
      : m_owner(std::move(owner)), m_ref(ref) {}
  bool IsValid() const { return m_ref > 0 && m_owner.IsValid(); }
  // Calls it in protected mode; throws std::runtime_error with the script's message.
  void Call(const ScriptArgs& args) const;
  // Gives the registry slot back while the state is open.
  void Release();
  // The function itself, for scripts to hold; empty when it is gone.
  host::lua::Function Script() const;

 private:
  HostQuarnFramework::Runtime::LuaFunctionRef m_owner;  // any reference into the same state
  int m_ref = 0;
};

class ProxyScript {
 public:
  using RequireSource = std::function<HostQuarnFramework::Runtime::LuaFunctionRef()>;
  using CallChannel = std::function<void(const std::string& module, const std::string& func,
                                         const ScriptArgs& args)>;

  // The script function `require` of the current state. By default the script host's global
  // `require`, fetched once per state; the root object may hand in the one it keeps.
  static HostQuarnFramework::Runtime::LuaFunctionRef Require();
  static void SetRequireSource(RequireSource source) { s_require = std::move(source); }

  // module.name through require; an invalid function when the module lacks it.
  static ScriptFunction Fetch(const std::string& module, const std::string& name);

  // The typed bridge channel: errors reach the caller as exceptions. Until a bridge is
  // installed, module.func is found through require.
  static void Call(const std::string& module, const std::string& func, const ScriptArgs& args);
  static void SetBridge(CallChannel bridge) { s_bridge = std::move(bridge); }

  // The forgiving channel: a global module table's function; missing does nothing, a failure
  // is logged as the warning "Error!! " + message. The root object hands in the script host's
  // own call by name; until then the state of Require() is used.
  static void CallMethod(const std::string& module, const std::string& func,
                         const ScriptArgs& args);
  static void SetMethodChannel(CallChannel channel) { s_method = std::move(channel); }

 private:
  static inline RequireSource s_require;
  static inline CallChannel s_bridge;
  static inline CallChannel s_method;
};

// One service's cached script function: fetched on first use, dropped by Clear.
class CachedScriptFunction {
 public:
  CachedScriptFunction(std::string module, std::string name)
      : m_module(std::move(module)), m_name(std::move(name)) {}
  const ScriptFunction& Get();
  // Throws when the module has no such function or the call fails.
  void Call(const ScriptArgs& args);
  void Clear() {
    m_fn.Release();
    m_fn = {};
  }

 private:
  std::string m_module, m_name;
  ScriptFunction m_fn;
};

}  // namespace KVL::Proxy
