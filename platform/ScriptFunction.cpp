// Cached script functions of the platform services.
#include "platform/ScriptFunction.h"

#include <lua.hpp>

#include <stdexcept>

#include "core/runtime/GameEntry.h"

namespace KVL::Platform {

using HostQuarnFramework::Runtime::GameEntry;
using HostQuarnFramework::Runtime::LuaComponent;
using HostQuarnFramework::Runtime::LuaFunctionRef;

namespace {

// Without a script component the result is an invalid reference, which Fetch reports as false.
LuaFunctionRef CurrentRequire() {
  auto lua = GameEntry::GetComponent<LuaComponent>();
  return lua ? lua->GetFunction("require") : LuaFunctionRef();
}

std::string PopMessage(lua_State* L) {
  // lua_tostring gives null for an error value that is neither string nor number. The text is
  // copied before the pop, since Lua owns the buffer.
  const char* message = lua_tostring(L, -1);
  std::string text = message ? message : "script error";
  lua_pop(L, 1);
  return text;
}

}  // namespace

bool ScriptFunction::IsHeld() const {
  // luaL_ref gives a positive number for a function, and that number means something only in the
  // state that issued it, so both conditions are needed.
  return m_ref > 0 && m_require.IsValid();
}

bool ScriptFunction::Fetch() {
  if (IsHeld()) return true;
  // A reference from a closed state is simply forgotten; its registry went with the state.
  m_ref = 0;
  LuaFunctionRef require = CurrentRequire();
  if (!require.IsValid()) return false;
  lua_State* L = require.State();
  // Every exit below restores this height, so neither a failure nor a success leaves values on the
  // shared stack.
  int top = lua_gettop(L);
  require.Push();
  lua_pushlstring(L, m_module.data(), m_module.size());
  if (lua_pcall(L, 1, 1, 0) != 0) {
    std::string message = PopMessage(L);
    lua_settop(L, top);
    throw std::runtime_error(message);
  }
  if (!lua_istable(L, -1)) {
    lua_settop(L, top);
    return false;
  }
  lua_getfield(L, -1, m_func.c_str());
  if (!lua_isfunction(L, -1)) {
    lua_settop(L, top);
    return false;
  }
  // Pops the function and anchors it in the registry. From now on this very function is called,
  // even if the module later replaces its field, until Clear or the end of the state.
  m_ref = luaL_ref(L, LUA_REGISTRYINDEX);
  lua_settop(L, top);
  m_require = require;
  return true;
}

host::lua::Function ScriptFunction::Script() {
  if (!Fetch()) return {};
  lua_State* L = m_require.State();
  lua_rawgeti(L, LUA_REGISTRYINDEX, m_ref);
  // Taken while the function is still on the stack; the pop below must come after.
  auto fn = host::lua::Function::FromStack(L, -1);
  lua_pop(L, 1);
  return fn;
}

bool ScriptFunction::Call(const std::vector<Arg>& args) {
  if (!Fetch()) return false;
  lua_State* L = m_require.State();
  int top = lua_gettop(L);
  lua_rawgeti(L, LUA_REGISTRYINDEX, m_ref);
  for (const auto& a : args) a.Push(L);
  // lua_pcall removes the function and its arguments, and on failure leaves just the error value
  // for PopMessage.
  if (lua_pcall(L, static_cast<int>(args.size()), 0, 0) != 0) {
    std::string message = PopMessage(L);
    lua_settop(L, top);
    throw std::runtime_error(message);
  }
  lua_settop(L, top);
  return true;
}

void ScriptFunction::Clear() {
  // The registry slot can be released only while its state is open; otherwise only the members are
  // reset.
  if (m_ref > 0 && m_require.IsValid()) luaL_unref(m_require.State(), LUA_REGISTRYINDEX, m_ref);
  m_ref = 0;
  m_require.Reset();
}

void CallScript(const std::string& module, const std::string& func,
                const std::vector<ScriptFunction::Arg>& args) {
  LuaComponent::CallMethod(module, func, args);
}

}  // namespace KVL::Platform
