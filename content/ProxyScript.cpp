// Script calls of the content services over the script host's state.
#include "content/ProxyScript.h"

#include <lua.hpp>

#include <stdexcept>

#include "core/runtime/GameEntry.h"
#include "host/lua/Handles.h"
#include "host/lua/StateData.h"
#include "host/system/Log.h"
#include "script/LuaComponent.h"

namespace KVL::Proxy {

using HostQuarnFramework::Runtime::LuaFunctionRef;

namespace {

// Pushes exactly one value for each argument, nil included. ProtectedCall relies on this when it
// passes args.size() as the argument count. Strings go with their length, so embedded zeros
// survive.
void PushArg(lua_State* L, const ScriptArg& arg) {
  std::visit(
      [L](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, bool>)
          lua_pushboolean(L, v);
        else if constexpr (std::is_same_v<V, double>)
          lua_pushnumber(L, v);
        else if constexpr (std::is_same_v<V, std::string>)
          lua_pushlstring(L, v.data(), v.size());
        else if constexpr (std::is_same_v<V, host::ObjectPtr>) {
          if (!v) {
            lua_pushnil(L);
          } else if (host::lua::StateData::TryOf(L)) {
            host::lua::PushObjectPtr<host::Object>(L, v.get(), v);
          } else {
            // A plain state has no object handles: an opaque box of the instance id.
            auto* box = static_cast<int64_t*>(lua_newuserdata(L, sizeof(int64_t)));
            *box = v->GetInstanceID();
          }
        } else
          lua_pushnil(L);
      },
      arg);
}

// Calls the function on top of the stack with the arguments; on failure the message is
// returned and the stack is as it was before the function was pushed.
bool ProtectedCall(lua_State* L, const ScriptArgs& args, std::string& error) {
  for (const auto& a : args) PushArg(L, a);
  // The call consumes the function and its arguments whether it succeeds or not. Results are
  // discarded, so only an error value can remain to be popped.
  if (lua_pcall(L, static_cast<int>(args.size()), 0, 0) == 0) return true;
  const char* msg = lua_tostring(L, -1);
  // An error value need not be a string; a table, for one, gives null here. The text is copied
  // before the pop, after which Lua may free it.
  error = msg ? msg : "script error";
  lua_pop(L, 1);
  return false;
}

// require(module); leaves the module value on the stack, or returns false with nothing pushed.
bool PushModule(lua_State*& L, const std::string& module, std::string& error) {
  LuaFunctionRef require = ProxyScript::Require();
  if (!require.Push()) {
    error = "no script state";
    return false;
  }
  // The caller's L is set only once require has been pushed, so it stays as it was when there is
  // no state.
  L = require.State();
  lua_pushlstring(L, module.data(), module.size());
  if (lua_pcall(L, 1, 1, 0) != 0) {
    const char* msg = lua_tostring(L, -1);
    error = msg ? msg : "require failed";
    lua_pop(L, 1);
    return false;
  }
  return true;
}

}  // namespace

void ScriptFunction::Call(const ScriptArgs& args) const {
  if (!IsValid()) throw std::runtime_error("the script function is gone");
  lua_State* L = m_owner.State();
  // The function is kept in the registry under m_ref and pushed afresh for each call;
  // ProtectedCall takes it off the stack again.
  lua_rawgeti(L, LUA_REGISTRYINDEX, m_ref);
  std::string error;
  if (!ProtectedCall(L, args, error)) throw std::runtime_error(error);
}

host::lua::Function ScriptFunction::Script() const {
  if (!IsValid()) return {};
  lua_State* L = m_owner.State();
  lua_rawgeti(L, LUA_REGISTRYINDEX, m_ref);
  auto fn = host::lua::Function::FromStack(L, -1);
  lua_pop(L, 1);
  return fn;
}

void ScriptFunction::Release() {
  // The registry slot is given back only while the function is valid, as there may be no state
  // left to ask. The fields are reset in either case.
  if (IsValid()) luaL_unref(m_owner.State(), LUA_REGISTRYINDEX, m_ref);
  m_ref = 0;
  m_owner.Reset();
}

LuaFunctionRef ProxyScript::Require() {
  if (s_require) return s_require();
  static LuaFunctionRef cached;
  // Looked up again whenever the held reference is no longer valid, so a failed lookup is not
  // final and a later script state can be picked up.
  if (!cached.IsValid()) {
    using HostQuarnFramework::Runtime::GameEntry;
    using HostQuarnFramework::Runtime::LuaComponent;
    auto lua = GameEntry::GetComponent<LuaComponent>();
    cached = lua ? lua->GetFunction("require") : LuaFunctionRef();
  }
  return cached;
}

// A module that cannot be loaded is logged, while a missing function gives an empty result
// silently. Every path leaves the stack at its starting height.
ScriptFunction ProxyScript::Fetch(const std::string& module, const std::string& name) {
  lua_State* L = nullptr;
  std::string error;
  if (!PushModule(L, module, error)) {
    host::Log::Warning("script module " + module + ": " + error);
    return {};
  }
  if (!lua_istable(L, -1)) {
    lua_pop(L, 1);
    return {};
  }
  lua_getfield(L, -1, name.c_str());
  // Drops the module table from beneath the field, leaving a single value to test and to store.
  lua_remove(L, -2);
  if (!lua_isfunction(L, -1)) {
    lua_pop(L, 1);
    return {};
  }
  // luaL_ref pops the function and keeps it alive in the registry until Release. The require
  // reference goes along as the owner through which the state is found.
  return ScriptFunction(Require(), luaL_ref(L, LUA_REGISTRYINDEX));
}

void ProxyScript::Call(const std::string& module, const std::string& func, const ScriptArgs& args) {
  if (s_bridge) {
    s_bridge(module, func, args);
    return;
  }
  ScriptFunction fn = Fetch(module, func);
  if (!fn.IsValid()) throw std::runtime_error("no script function " + module + "." + func);
  try {
    fn.Call(args);
  } catch (...) {
    // Each call takes a new registry reference, so it is released on the error path as well as on
    // the normal one; otherwise slots would pile up.
    fn.Release();
    throw;
  }
  fn.Release();
}

// Walks from the globals and does not load the module. A missing table or function is ignored and
// a script error only logged, whereas Call throws for both.
void ProxyScript::CallMethod(const std::string& module, const std::string& func,
                             const ScriptArgs& args) {
  if (s_method) {
    s_method(module, func, args);
    return;
  }
  LuaFunctionRef require = Require();
  lua_State* L = require.State();
  if (!L) return;
  const int top = lua_gettop(L);
  lua_pushvalue(L, LUA_GLOBALSINDEX);
  size_t start = 0;
  std::string path = module + "." + func;
  // For "Man.PreMan" and "LoadPreSuccess" the dots are at 3 and 10, so the parts start at 0, 4 and
  // 11. Each step replaces the table on the stack with its field, and the last part leaves the
  // function.
  while (true) {
    size_t dot = path.find('.', start);
    std::string part = path.substr(start, dot == std::string::npos ? dot : dot - start);
    if (!lua_istable(L, -1)) {
      // Returning to the saved height clears whatever the walk has left, at whichever step it
      // stops.
      lua_settop(L, top);
      return;
    }
    lua_getfield(L, -1, part.c_str());
    lua_remove(L, -2);
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  if (!lua_isfunction(L, -1)) {
    lua_settop(L, top);
    return;
  }
  std::string error;
  if (!ProtectedCall(L, args, error)) host::Log::Warning("Error!! " + error);
  lua_settop(L, top);
}

const ScriptFunction& CachedScriptFunction::Get() {
  // Fetched on first use and again while it is not valid, so a script module that becomes
  // available later is still found.
  if (!m_fn.IsValid()) m_fn = ProxyScript::Fetch(m_module, m_name);
  return m_fn;
}

void CachedScriptFunction::Call(const ScriptArgs& args) {
  const ScriptFunction& fn = Get();
  // Unlike Get, which hands back an invalid function as it is, a call without a function is an
  // error.
  if (!fn.IsValid()) throw std::runtime_error("no script function " + m_module + "." + m_name);
  fn.Call(args);
}

}  // namespace KVL::Proxy
