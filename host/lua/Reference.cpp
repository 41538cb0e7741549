// Counted registry references; a release after the state is gone is a no-op.
#include "host/lua/Reference.h"

#include "host/lua/Errors.h"

namespace host::lua {

// Keeps script values in the Lua registry, with copies of a handle sharing one slot through a
// counted cell. FromStack takes the slot and raises liveRefs; the last copy's cell returns it and
// lowers the count. The cell shares ownership of the token, so alive can still be read after the
// state closes.
Reference::Cell::~Cell() {
  if (token->alive) {
    luaL_unref(token->L, LUA_REGISTRYINDEX, ref);
    --token->data->liveRefs;
  }
}

void Reference::ThrowDisposed() {
  throw ScriptError(text::Disposed());
}

Reference Reference::FromStack(lua_State* L, int idx) {
  Reference r;
  int type = lua_type(L, idx);
  if (type == LUA_TNIL || type == LUA_TNONE) return r;
  StateData& sd = StateData::Of(L);
  auto cell = std::make_shared<Cell>();
  cell->token = sd.token;
  cell->identity = lua_topointer(L, idx);
  cell->type = type;
  // luaL_ref pops the value it stores, so a copy is pushed and the caller's stack stays as it was.
  lua_pushvalue(L, idx);
  cell->ref = luaL_ref(L, LUA_REGISTRYINDEX);
  ++sd.liveRefs;
  r.m_token = cell->token.get();
  r.m_slot = cell->ref;
  r.m_cell = std::move(cell);
  return r;
}

bool Reference::IsAlive() const {
  return m_token->alive;
}

const void* Reference::Identity() const {
  return m_cell ? m_cell->identity : nullptr;
}

uint64_t Reference::Generation() const {
  return m_cell ? m_cell->token->generation : 0;
}

int Reference::LuaType() const {
  return m_cell ? m_cell->type : LUA_TNIL;
}

void Reference::Push(lua_State* L) const {
  if (!m_cell) {
    lua_pushnil(L);
    return;
  }
  // A slot number has meaning only in its own state's registry; elsewhere it could fetch an
  // unrelated value.
  if (!m_cell->token->alive || StateData::TryOf(L) != m_cell->token->data)
    throw ScriptError(text::Disposed());
  PushRef(L, m_cell->ref);
}

Function Function::FromStack(lua_State* L, int idx) {
  return lua_type(L, idx) == LUA_TFUNCTION ? Function(Reference::FromStack(L, idx)) : Function();
}

Table Table::FromStack(lua_State* L, int idx) {
  return lua_type(L, idx) == LUA_TTABLE ? Table(Reference::FromStack(L, idx)) : Table();
}

}  // namespace host::lua
