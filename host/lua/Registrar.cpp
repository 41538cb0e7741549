// Module tables, class tables with base links, member entries, slots and preloads.
#include "host/lua/Registrar.h"

#include <memory>

#include "host/lua/Errors.h"
#include "host/lua/Members.h"
#include "host/lua/Surface.h"

namespace host::lua {

namespace {

// Builds the script-side tables for native modules and classes, and keeps the state's report and
// surface in step with them. Open modules form a stack whose tables stay on the Lua stack, so
// BeginModule and EndModule must pair, and work in between must leave those tables in place.
// DeclareClass needs an open module and returns the record through which SetFunction, SetMeta,
// SetVariable and the other class setters write. The record holds registry references, so members
// can still be added after the module closes.
std::string Join(std::string_view path, std::string_view name) {
  std::string s(path);
  if (!s.empty()) s += '.';
  s += name;
  return s;
}

// `table` must be an absolute or pseudo-index, because the pushes below would shift a relative
// one. The raw write bypasses a class table's `__newindex`, and `fn` finds `desc` as its first
// upvalue.
void SetClosure(lua_State* L, int table, std::string_view name, lua_CFunction fn,
                const void* desc) {
  lua_pushlstring(L, name.data(), name.size());
  lua_pushlightuserdata(L, const_cast<void*>(desc));
  lua_pushcclosure(L, fn, 1);
  lua_rawset(L, table);
}

int NewTableRef(lua_State* L) {
  lua_newtable(L);
  return luaL_ref(L, LUA_REGISTRYINDEX);
}

// Sets info.base to the nearest declared ancestor of every record at or below `type`.
void Relink(lua_State* L, StateData& sd, const TypeInfo& type) {
  // Take A as base of B and B as base of C. With A and C declared, C links to A; declaring B then
  // visits B and C, linking B to A and C to B.
  for (const ClassRecord& r : sd.Records()) {
    if (!r.type->IsA(type)) continue;
    const TypeInfo* b = r.type->Base();
    while (b && !sd.Bound(*b)) b = b->Base();
    PushRef(L, r.info);
    if (b) {
      PushRef(L, sd.Bound(*b)->info);
    } else {
      lua_pushnil(L);
    }
    lua_setfield(L, -2, "base");
    lua_pop(L, 1);
  }
  // Lookups cached through the old links could still return a farther ancestor's member, so the
  // caches are emptied after relinking.
  PushRef(L, sd.resetCaches);
  lua_call(L, 0, 0);
}

}  // namespace

namespace {
// Runs in the constructor's initialiser list, so a foreign state is refused before any report is
// reset.
StateData& CheckedData(lua_State* L) {
  StateData* sd = StateData::TryOf(L);
  if (!sd) throw RegistrationError("the Lua state was not made by the binding runtime");
  return *sd;
}
}  // namespace

Registrar::Registrar(lua_State* L, bool report) : m_L(L), m_sd(CheckedData(L)), m_report(report) {
  if (m_report) m_sd.report = RegistrationReport{};
}

void Registrar::Note(SurfaceEntry e) {
  SurfaceOf(m_L).push_back(std::move(e));
}

void Registrar::Record(std::string line) {
  if (m_report) m_sd.report.lines.push_back(std::move(line));
}

// Copies the counters as registration proceeds, so the state's report still shows how far it got
// when a later step throws.
void Registrar::Publish() {
  if (m_report) m_sd.report.counters = m_counters;
}

// The reference is good only until the module stack changes. The static string gives it a target
// when no module is open.
const std::string& Registrar::ModulePath() const {
  static const std::string kGlobal;
  return m_modules.empty() ? kGlobal : m_modules.back().path;
}

void Registrar::BeginModule(std::string_view name) {
  lua_State* L = m_L;
  std::string path;
  if (name.empty()) {
    lua_pushvalue(L, LUA_GLOBALSINDEX);
  } else {
    int enclosing = m_modules.empty() ? LUA_GLOBALSINDEX : m_modules.back().index;
    path = Join(ModulePath(), name);
    lua_pushlstring(L, name.data(), name.size());
    // Raw access keeps a class table that serves as the enclosing module from answering with a
    // member inherited from its base.
    lua_rawget(L, enclosing);
    if (lua_isnil(L, -1)) {
      lua_pop(L, 1);
      lua_newtable(L);
      lua_pushlstring(L, name.data(), name.size());
      lua_pushvalue(L, -2);
      lua_rawset(L, enclosing);
    } else if (!lua_istable(L, -1)) {
      std::string kind = luaL_typename(L, -1);
      lua_pop(L, 1);
      throw RegistrationError("cannot open module '" + path + "': the name holds a " + kind);
    }
  }
  // The table stays on the Lua stack until EndModule; this index both finds it and marks where to
  // cut.
  m_modules.push_back({lua_gettop(L), path});
  ++m_counters.modulesOpened;
  Publish();
  Record("open " + (path.empty() ? std::string("(global)") : path));
  Note({SurfaceEntry::Kind::Open, path});
}

void Registrar::EndModule() {
  if (m_modules.empty()) throw RegistrationError("no module is open");
  // Copied because pop_back destroys the entry that holds it.
  std::string path = m_modules.back().path;
  lua_settop(m_L, m_modules.back().index - 1);
  m_modules.pop_back();
  ++m_counters.modulesClosed;
  Publish();
  Record("close " + (path.empty() ? std::string("(global)") : path));
  Note({SurfaceEntry::Kind::Close, path});
}

ClassRecord& Registrar::DeclareClass(const TypeInfo& type, std::string_view name) {
  lua_State* L = m_L;
  std::string path = Join(ModulePath(), name);
  if (m_modules.empty())
    throw RegistrationError("cannot declare class '" + path + "': no module is open");
  if (m_sd.Bound(type)) throw RegistrationError("class " + type.Name() + " is declared twice");
  // The open module's path plus `name` must spell the type's own name: `Object` inside
  // `HostEngine` gives `HostEngine.Object`.
  if (path != type.Name())
    throw RegistrationError("class declared as '" + path + "' but its type is '" + type.Name() +
                            "'");
  int top = lua_gettop(L);
  int mod = m_modules.back().index;
  lua_pushlstring(L, name.data(), name.size());
  lua_rawget(L, mod);
  // A table already under this name, such as a module opened earlier, becomes the class table and
  // keeps its entries.
  if (lua_isnil(L, -1)) {
    lua_pop(L, 1);
    lua_newtable(L);
    lua_pushlstring(L, name.data(), name.size());
    lua_pushvalue(L, -2);
    lua_rawset(L, mod);
  } else if (!lua_istable(L, -1)) {
    lua_settop(L, top);
    throw RegistrationError("cannot declare class '" + path + "': the name holds a value");
  }
  int cls = lua_gettop(L);

  ClassRecord& rec = m_sd.AddRecord(type);
  rec.path = path;
  lua_pushvalue(L, cls);
  rec.cls = luaL_ref(L, LUA_REGISTRYINDEX);
  rec.get = NewTableRef(L);
  rec.set = NewTableRef(L);
  rec.sget = NewTableRef(L);
  rec.sset = NewTableRef(L);

  // Room for seven fields: `cls`, the four accessor tables, `path`, and `base`, which Relink sets
  // below.
  lua_createtable(L, 0, 7);
  int info = lua_gettop(L);
  lua_pushvalue(L, cls);
  lua_setfield(L, info, "cls");
  const std::pair<const char*, int> tables[] = {
      {"get", rec.get}, {"set", rec.set}, {"sget", rec.sget}, {"sset", rec.sset}};
  for (auto& [field, ref] : tables) {
    PushRef(L, ref);
    lua_setfield(L, info, field);
  }
  lua_pushlstring(L, path.data(), path.size());
  lua_setfield(L, info, "path");
  lua_pushvalue(L, info);
  rec.info = luaL_ref(L, LUA_REGISTRYINDEX);

  lua_createtable(L, 0, 6);
  int mt = lua_gettop(L);
  lua_pushcfunction(L, &GcBox);
  lua_setfield(L, mt, "__gc");
  lua_pushcfunction(L, &DefaultToString);
  lua_setfield(L, mt, "__tostring");
  if (type.Kind() == TypeKind::EngineObject) {
    // One closure for every engine class: Lua calls __eq only when both sides share it.
    PushRef(L, m_sd.engineEq);
    lua_setfield(L, mt, "__eq");
  }
  lua_pushvalue(L, mt);
  rec.mt = luaL_ref(L, LUA_REGISTRYINDEX);

  // The closures read `info.base` at lookup time, so Relink can change the link later without
  // building them again.
  PushRef(L, m_sd.makeClass);
  lua_pushvalue(L, info);
  lua_call(L, 1, 4);  // index, newindex, static index, static newindex
  lua_pushvalue(L, -4);
  lua_setfield(L, mt, "__index");
  lua_pushvalue(L, -3);
  lua_setfield(L, mt, "__newindex");
  lua_createtable(L, 0, 3);
  // With the new table on top, the four closures sit at -5 to -2, so -3 is the static index; once
  // that is stored, -2 is the static newindex.
  lua_pushvalue(L, -3);
  lua_setfield(L, -2, "__index");
  lua_pushvalue(L, -2);
  lua_setfield(L, -2, "__newindex");
  lua_pushlightuserdata(L, const_cast<TypeInfo*>(&type));
  lua_setfield(L, -2, "__typeinfo");
  lua_setmetatable(L, cls);
  lua_settop(L, top);

  // Needs the record and its `info` in place: the walk covers the new class, and its declared
  // descendants may now link to it.
  Relink(L, m_sd, type);
  SurfaceEntry e{SurfaceEntry::Kind::Class, path};
  e.type = &type;
  Note(std::move(e));
  ++m_counters.classesDeclared;
  Publish();
  return rec;
}

void Registrar::SetFunction(ClassRecord& rec, std::string_view name, lua_CFunction fn,
                            const void* desc) {
  PushRef(m_L, rec.cls);
  SetClosure(m_L, lua_gettop(m_L), name, fn, desc);
  lua_pop(m_L, 1);
}

// Writes into the metatable of instances, so a `__tostring` given here replaces the default one
// from DeclareClass.
void Registrar::SetMeta(ClassRecord& rec, const char* name, lua_CFunction fn, const void* desc) {
  PushRef(m_L, rec.mt);
  SetClosure(m_L, lua_gettop(m_L), name, fn, desc);
  lua_pop(m_L, 1);
}

// Either accessor may be null. With a getter and no setter, the lookup code reports an assignment
// as read-only.
void Registrar::SetVariable(ClassRecord& rec, std::string_view name, lua_CFunction get,
                            lua_CFunction set, const void* desc, bool isStatic) {
  if (get) {
    PushRef(m_L, isStatic ? rec.sget : rec.get);
    SetClosure(m_L, lua_gettop(m_L), name, get, desc);
    lua_pop(m_L, 1);
  }
  if (set) {
    PushRef(m_L, isStatic ? rec.sset : rec.set);
    SetClosure(m_L, lua_gettop(m_L), name, set, desc);
    lua_pop(m_L, 1);
  }
}

void Registrar::SetConstant(ClassRecord& rec, std::string_view name, double value) {
  PushRef(m_L, rec.cls);
  lua_pushlstring(m_L, name.data(), name.size());
  lua_pushnumber(m_L, value);
  lua_rawset(m_L, -3);
  lua_pop(m_L, 1);
}

// The value goes to Lua through PushEnum together with its type, unlike the plain number that
// SetConstant stores.
void Registrar::SetEnumValue(ClassRecord& rec, std::string_view name, int64_t value) {
  rec.type->SetEnumName(value, std::string(name));
  PushRef(m_L, rec.cls);
  lua_pushlstring(m_L, name.data(), name.size());
  PushEnum(m_L, *rec.type, value);
  lua_rawset(m_L, -3);
  lua_pop(m_L, 1);
}

void Registrar::Function(std::string_view name, lua_CFunction fn, const void* desc) {
  if (m_modules.empty())
    throw RegistrationError("cannot register '" + std::string(name) + "': no module is open");
  SetClosure(m_L, m_modules.back().index, name, fn, desc);
}

// Closures hold the result as light userdata, which Lua does not own, so the state must keep the
// object alive for them.
MemberDesc* Registrar::Desc(std::string_view path, std::string_view name) {
  auto d = std::make_unique<MemberDesc>();
  d->path = path;
  d->name = name;
  d->qualified = Join(path, name);
  return m_sd.Keep(std::move(d));
}

void Registrar::Info(const std::string& line) {
  m_sd.Log(LogLevel::Info, line);
}

}  // namespace host::lua
