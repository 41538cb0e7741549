// The registry's slots with their report lines, and preloaded classes opened on first demand.
#include <string>

#include "host/lua/Errors.h"
#include "host/lua/Members.h"
#include "host/lua/Registrar.h"

namespace host::lua {

namespace {

// Runs the slots of a registration, counting and recording each one whether or not it has anything
// to register, and sets up classes that are declared on first demand. Preload stores an opener and
// puts a loader into `package.preload`. When a script requires the name, PreloadLoader calls
// OpenPreload, which rebuilds the module nesting with a fresh Registrar and runs the opener.
std::string Join(std::string_view path, std::string_view name) {
  std::string s(path);
  if (!s.empty()) s += '.';
  s += name;
  return s;
}

// For a class already declared, OpenPreload returns at once and this just hands the class table to
// `require`.
int PreloadLoader(lua_State* L) {
  return Guarded(
      L, [] { return std::string("require"); },
      [L] {
        auto* type = static_cast<const TypeInfo*>(lua_touserdata(L, lua_upvalueindex(1)));
        StateData& sd = StateData::Of(L);
        sd.OpenPreload(L, *type);
        ClassRecord* rec = sd.Bound(*type);
        if (!rec) throw ScriptError("preload of " + type->Name() + " declared no class");
        PushRef(L, rec->cls);
        return 1;
      });
}

}  // namespace

void Registrar::Slot(std::string_view name, RegisterFn reg) {
  std::string path = Join(ModulePath(), name);
  Record("class " + path);
  ++m_counters.classSlots;
  Publish();
  if (!reg) {
    Note({SurfaceEntry::Kind::EmptySlot, ModulePath(), std::string(name)});
    return;
  }
  reg(*this);
  bool declared = false;
  // A registration that declared its class under another path fails here instead of leaving the
  // slot silently unfilled.
  for (const ClassRecord& r : m_sd.Records()) declared = declared || r.path == path;
  if (!declared)
    throw RegistrationError("the registration of slot " + path + " declared no such class");
}

// The label is not a class name, so unlike Slot this does not check which path was declared.
void Registrar::PlatformSlot(std::string_view label, RegisterFn reg) {
  Record("class " + Join(ModulePath(), "[" + std::string(label) + "]"));
  ++m_counters.classSlots;
  Publish();
  if (reg) {
    reg(*this);
  } else {
    Note({SurfaceEntry::Kind::EmptySlot, ModulePath(), "[" + std::string(label) + "]"});
  }
}

void Registrar::DelegateSlot(std::string_view name, lua_CFunction ctor) {
  Record("delegate " + Join(ModulePath(), name));
  ++m_counters.delegateSlots;
  if (ctor) {
    Function(name, ctor, Desc(ModulePath(), name));
    Note({SurfaceEntry::Kind::Delegate, ModulePath(), std::string(name)});
    ++m_counters.delegatesRegistered;
  } else {
    Note({SurfaceEntry::Kind::EmptySlot, ModulePath(), std::string(name)});
  }
  Publish();
}

void Registrar::BeginPreload() {
  lua_getglobal(m_L, "package");
  lua_getfield(m_L, -1, "preload");
  lua_remove(m_L, -2);
  if (!lua_istable(m_L, -1)) {
    lua_pop(m_L, 1);
    throw RegistrationError("package.preload is not a table");
  }
  // Stack positions start at 1, so 0 can mean that no preload block is open.
  m_preloadIndex = lua_gettop(m_L);
}

void Registrar::PreloadSlot(std::string_view fullName, PreloadOpener opener, const TypeInfo* type) {
  Record("preload " + std::string(fullName));
  ++m_counters.preloadSlots;
  Publish();
  if (opener && type) {
    Preload(fullName, opener, *type);
  } else {
    Note({SurfaceEntry::Kind::EmptySlot, "", std::string(fullName)});
  }
}

void Registrar::Preload(std::string_view fullName, PreloadOpener opener, const TypeInfo& type) {
  m_sd.preloads[&type] = PreloadRecord{std::string(fullName), opener, &type, false};
  // Inside an open block its table is reused; a lone call opens and closes its own.
  bool own = m_preloadIndex == 0;
  if (own) BeginPreload();
  lua_pushlstring(m_L, fullName.data(), fullName.size());
  lua_pushlightuserdata(m_L, const_cast<TypeInfo*>(&type));
  lua_pushcclosure(m_L, &PreloadLoader, 1);
  lua_rawset(m_L, m_preloadIndex);
  if (own) EndPreload();
  SurfaceEntry e{SurfaceEntry::Kind::Preload, std::string(fullName)};
  e.type = &type;
  Note(std::move(e));
  ++m_counters.preloadsRegistered;
  Publish();
}

void Registrar::EndPreload() {
  if (m_preloadIndex == 0) throw RegistrationError("no preload block is open");
  lua_settop(m_L, m_preloadIndex - 1);
  m_preloadIndex = 0;
}

void StateData::OpenPreload(lua_State* L, const TypeInfo& t) {
  auto it = preloads.find(&t);
  // The `opening` test stops an opener that asks for its own type from recursing.
  if (it == preloads.end() || Bound(t) || it->second.opening) return;
  PreloadRecord& p = it->second;
  p.opening = true;
  // Clears the flag on every way out, so an opening that threw can be tried again.
  struct Reopen {
    PreloadRecord& p;
    ~Reopen() { p.opening = false; }
  } reopen{p};
  int top = lua_gettop(L);
  try {
    Registrar r(L);
    std::string_view full = p.fullName;
    size_t start = 0;
    // For `Game.UI.Panel` the dots at 4 and 7 open `Game` and then `UI`; `start` ends at 8, and
    // `Panel` is left for the opener to declare.
    for (size_t dot = full.find('.'); dot != std::string_view::npos; dot = full.find('.', start)) {
      r.BeginModule(full.substr(start, dot - start));
      start = dot + 1;
    }
    p.opener(r);
    while (r.OpenModules() > 0) r.EndModule();
  } catch (...) {
    // Modules still open at the throw have their tables on the Lua stack, and the Registrar does
    // not remove them.
    lua_settop(L, top);
    throw;
  }
  if (ClassRecord* rec = Bound(t)) {
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "loaded");
    PushRef(L, rec->cls);
    // `require` looks in `package.loaded` first, so later calls return this table without running
    // the loader.
    lua_setfield(L, -2, p.fullName.c_str());
  }
  lua_settop(L, top);
}

}  // namespace host::lua
