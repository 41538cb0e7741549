// The bridge's start and its id cache.
#include "script/LuaBridge.h"

#include "host/lua/Errors.h"
#include "script/LuaComponent.h"

using HostQuarnFramework::Runtime::LuaComponent;

void LuaBridge::start() {
  Reset();
  LuaComponent* lua = LuaComponent::Current();
  lua_State* L = lua ? lua->GetStata() : nullptr;
  if (!L) throw host::lua::ScriptError("LuaBridge.start: there is no script state");
  lua_getglobal(L, "require");
  auto require = host::lua::Function::FromStack(L, -1);
  lua_pop(L, 1);
  auto bridge = host::lua::CallFunction<host::lua::Table>(require, std::string("bridge"));
  if (bridge.IsNull()) return;
  int top = lua_gettop(L);
  bridge.Push(L);
  lua_getfield(L, -1, "toid");
  lua_toid = host::lua::Function::FromStack(L, -1);
  lua_getfield(L, -2, "call");
  lua_call = host::lua::Function::FromStack(L, -1);
  lua_settop(L, top);
}

void LuaBridge::Reset() {
  lua_toid.Release();
  lua_call.Release();
  str_to_id.clear();
}

void LuaBridge::RequireStarted() {
  if (!IsStarted())
    throw host::lua::ScriptError("LuaBridge: the bridge is not started (no toid or call)");
}

int LuaBridge::toid(const std::string& name) {
  if (auto it = str_to_id.find(name); it != str_to_id.end()) return it->second;
  if (!lua_toid.IsAlive())
    throw host::lua::ScriptError("LuaBridge: the bridge is not started (no toid or call)");
  int id = host::lua::CallFunction<int>(lua_toid, name);
  str_to_id.emplace(name, id);
  return id;
}
