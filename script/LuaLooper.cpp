// Per-frame events into scripts; each handler is a reference of the state it was taken from.
#include "script/LuaLooper.h"

#include "host/lua/Bridge.h"
#include "host/lua/State.h"
#include "host/object/Time.h"
#include "script/LuaComponent.h"

namespace HostQuarnFramework::Runtime {

namespace {

// Turns the host's frame callbacks into calls of global script handlers. SetState looks the
// handlers up once and keeps references, so it must run after the script has defined them, and a
// global redefined later is not picked up until it runs again.
host::lua::Function Global(lua_State* L, const char* name) {
  lua_getglobal(L, name);
  auto fn = host::lua::Function::FromStack(L, -1);
  lua_pop(L, 1);
  return fn;
}

}  // namespace

void LuaLooper::SetState(host::lua::State* state) {
  m_update.Release();
  m_late.Release();
  m_fixed.Release();
  lua_State* L = state ? state->Lua() : nullptr;
  if (!L) return;
  m_update = Global(L, kUpdate);
  m_late = Global(L, kLateUpdate);
  m_fixed = Global(L, kFixedUpdate);
}

void LuaLooper::Update() {
  if (!m_update.IsAlive()) return;
  LuaComponent::EntryScope scope;
  host::lua::CallFunction(m_update, host::Time::DeltaTime(), host::Time::UnscaledDeltaTime());
}

void LuaLooper::LateUpdate() {
  if (!m_late.IsAlive()) return;
  {
    LuaComponent::EntryScope scope;
    host::lua::CallFunction(m_late);
  }
  // Tested again because the handler just called may have ended the state; the collector step
  // needs a live one.
  if (m_late.IsAlive()) lua_gc(m_late.MainThread(), LUA_GCSTEP, 0);
}

void LuaLooper::FixedUpdate() {
  if (!m_fixed.IsAlive()) return;
  LuaComponent::EntryScope scope;
  host::lua::CallFunction(m_fixed, host::Time::FixedDeltaTime());
}

}  // namespace HostQuarnFramework::Runtime
