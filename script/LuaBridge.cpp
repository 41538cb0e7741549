// The bridge's start and its id cache.
#include "script/LuaBridge.h"

#include "host/lua/Errors.h"
#include "script/LuaComponent.h"

using HostQuarnFramework::Runtime::LuaComponent;

void LuaBridge::start() {
  // Old functions and ids go first, so a start that fails or finds no bridge module leaves
  // IsStarted false instead of mixing two states.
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
  S().lua_toid = host::lua::Function::FromStack(L, -1);
  // The table now lies below the toid function just read, hence index -2. FromStack leaves its
  // value in place, so the final settop drops all three.
  lua_getfield(L, -2, "call");
  S().lua_call = host::lua::Function::FromStack(L, -1);
  lua_settop(L, top);
}

LuaBridge::Slots& LuaBridge::S() {
  static Slots* slots = new Slots;
  return *slots;
}

void LuaBridge::Reset() {
  S().lua_toid.Release();
  S().lua_call.Release();
  S().str_to_id.clear();
}

void LuaBridge::RequireStarted() {
  if (!IsStarted())
    throw host::lua::ScriptError("LuaBridge: the bridge is not started (no toid or call)");
}

int LuaBridge::toid(const std::string& name) {
  auto& str_to_id = S().str_to_id;
  // A name crosses into the script once, and later calls use the stored id. Ids belong to the
  // state that gave them, which is why Reset clears the map. If the script call throws, nothing is
  // stored.
  if (auto it = str_to_id.find(name); it != str_to_id.end()) return it->second;
  if (!S().lua_toid.IsAlive())
    throw host::lua::ScriptError("LuaBridge: the bridge is not started (no toid or call)");
  int id = host::lua::CallFunction<int>(S().lua_toid, name);
  str_to_id.emplace(name, id);
  return id;
}
