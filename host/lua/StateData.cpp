// Class records, push classes with the one-time push-as warning, and weak identity caches.
#include "host/lua/StateData.h"

#include "host/lua/Errors.h"
#include "host/lua/LazyClass.h"

namespace host::lua {

namespace {

// A table whose values are weak: a handle stays cached while the script still holds it.
void PushWeakTable(lua_State* L, int& ref) {
  // The reference is made once and written back through ref, so later calls find the same table.
  // luaL_ref pops the new table and PushRef pushes it again, so both paths leave exactly one value
  // on the stack.
  if (ref == LUA_NOREF) {
    lua_newtable(L);
    lua_createtable(L, 0, 1);
    lua_pushliteral(L, "v");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    ref = luaL_ref(L, LUA_REGISTRYINDEX);
  }
  PushRef(L, ref);
}

}  // namespace

void StateData::Log(LogLevel level, const std::string& line) const {
  // Without a sink the line is dropped.
  if (sink) sink(level, line);
}

ClassRecord& StateData::AddRecord(const TypeInfo& t) {
  // The records sit in a deque, whose emplace_back leaves earlier elements in place, so the
  // pointers in m_bound and references handed out stay valid.
  ClassRecord& r = m_records.emplace_back();
  r.type = &t;
  // Slots are addressed by type index: index 5 in an empty vector grows it to 6, with nullptr
  // marking the types not bound here.
  if (m_bound.size() <= t.Index()) m_bound.resize(t.Index() + 1, nullptr);
  m_bound[t.Index()] = &r;
  return r;
}

ClassRecord& StateData::ForPush(lua_State* L, const TypeInfo& t) {
  for (const TypeInfo* cur = &t; cur; cur = cur->Base()) {
    ClassRecord* r = Bound(*cur);
    // Only the exact type may be declared lazily; a base reached later in the walk must already be
    // bound or have a preload.
    if (!r && cur == &t) {
      if (LazyClassFn declare = LazyClassOf(t)) {
        declare(L);
        r = Bound(t);
      }
    }
    if (!r) {
      auto it = preloads.find(cur);
      // The opening flag keeps a push made while that class is being opened from opening it again;
      // the walk then goes on to the base.
      if (it != preloads.end() && !it->second.opening) {
        OpenPreload(L, *cur);
        r = Bound(*cur);
      }
    }
    if (r) {
      // The test on cur comes first, so a push under the type's own class does not use up its
      // single warning.
      if (cur != &t && t.TakeWarning()) Log(LogLevel::Warning, text::PushAs(t.Name(), r->path));
      return *r;
    }
  }
  throw ScriptError("type " + t.Name() + " has no class in this state");
}

void StateData::PushIdentityCache(lua_State* L, const TypeInfo& t) {
  // New slots hold LUA_NOREF, which tells PushWeakTable to create the table. It takes the slot by
  // reference, so the resize has to come first.
  if (m_identity.size() <= t.Index()) m_identity.resize(t.Index() + 1, LUA_NOREF);
  PushWeakTable(L, m_identity[t.Index()]);
}

void StateData::PushEnumCache(lua_State* L, const TypeInfo& t) {
  if (m_enums.size() <= t.Index()) m_enums.resize(t.Index() + 1, LUA_NOREF);
  PushWeakTable(L, m_enums[t.Index()]);
}

}  // namespace host::lua
