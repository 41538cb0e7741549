// The registration operations: module tables, class tables with lazy base links, member entries,
// the registry's slots, preloads and the counters that show what a registration did.
#pragma once

#include <lua.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "host/lua/StateData.h"
#include "host/lua/Surface.h"

namespace host::lua {

struct MemberDesc;
template <class T>
class ClassBuilder;
template <class E>
class EnumBuilder;

class Registrar {
 public:
  using RegisterFn = void (*)(Registrar&);

  // With `report`, the registration's counters and slot lines replace the state's report.
  explicit Registrar(lua_State* L, bool report = false);
  Registrar(const Registrar&) = delete;
  Registrar& operator=(const Registrar&) = delete;

  lua_State* Lua() const { return m_L; }

  // Opens a module inside the open one (the global table when none is open); "" opens the
  // global table itself. A name already bound to a table (a module or a class table) reopens it.
  void BeginModule(std::string_view name);
  void EndModule();
  const std::string& ModulePath() const;
  size_t OpenModules() const { return m_modules.size(); }

  // Declarative class registration; see ClassBuilder.h.
  template <class T>
  ClassBuilder<T> Class(std::string_view name);
  template <class E>
  EnumBuilder<E> Enum(std::string_view name);
  template <class D>
  void DelegateConstructor(std::string_view name);

  // The class table of `type` under `name` in the open module, linked with the nearest declared
  // base now and relinked when a nearer base is declared later.
  ClassRecord& DeclareClass(const TypeInfo& type, std::string_view name);
  void SetFunction(ClassRecord& rec, std::string_view name, lua_CFunction fn, const void* desc);
  void SetMeta(ClassRecord& rec, const char* name, lua_CFunction fn, const void* desc);
  void SetVariable(ClassRecord& rec, std::string_view name, lua_CFunction get, lua_CFunction set,
                   const void* desc, bool isStatic);
  void SetConstant(ClassRecord& rec, std::string_view name, double value);
  void SetEnumValue(ClassRecord& rec, std::string_view name, int64_t value);

  // A native function into the open table.
  void Function(std::string_view name, lua_CFunction fn, const void* desc = nullptr);

  // A descriptor that lives as long as the state.
  MemberDesc* Desc(std::string_view path, std::string_view name);

  // Slots of the registry's fixed order. A slot without registration (its class or delegate is
  // not built yet) registers nothing but keeps its place in the report.
  void Slot(std::string_view name, RegisterFn reg);
  void PlatformSlot(std::string_view label, RegisterFn reg);
  void DelegateSlot(std::string_view name, lua_CFunction ctor);

  void BeginPreload();
  void PreloadSlot(std::string_view fullName, PreloadOpener opener, const TypeInfo* type);
  void Preload(std::string_view fullName, PreloadOpener opener, const TypeInfo& type);
  void EndPreload();

  void Info(const std::string& line);

  // Records one entry of the state's surface (see Surface.h).
  void Note(SurfaceEntry e);

  const RegistrationCounters& Counters() const { return m_counters; }

 private:
  struct OpenModule {
    int index;
    std::string path;
  };
  void Record(std::string line);
  void Publish();

  lua_State* m_L;
  StateData& m_sd;
  bool m_report;
  std::vector<OpenModule> m_modules;
  int m_preloadIndex = 0;
  RegistrationCounters m_counters;
};

}  // namespace host::lua
