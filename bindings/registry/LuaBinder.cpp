// The registration pass: its fixed step order, its protection and its timing line.
#include "bindings/registry/LuaBinder.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "bindings/battle/BattleWraps.h"
#include "bindings/maps/MapWraps.h"
#include "host/lua/State.h"

using host::lua::Registrar;

void LuaBinder::Bind(lua_State* L) {
  host::lua::RunProtected(
      L,
      [](lua_State* L, void*) {
        Registrar r(L, true);
        Bind(r);
      },
      nullptr);
}

void LuaBinder::AddClass(Registrar& r, const ClassSlot& s) {
  std::string name = s.name;
  host::lua::Registrar::RegisterFn reg = s.reg;
  if (!reg) reg = BattleWraps::For(r.ModulePath().empty() ? name : r.ModulePath() + "." + name);
  if (name.size() > 2 && name.front() == '[' && name.back() == ']') {
    r.PlatformSlot(name.substr(1, name.size() - 2), reg);
  } else {
    r.Slot(name, reg);
  }
}

void LuaBinder::Bind(Registrar& r) {
  auto start = std::chrono::steady_clock::now();
  r.BeginModule("");  // the global table stays open until every module is in
  GlobalClasses(r);
  RuntimeModule(r);
  TweenModule(r);
  EngineModule(r);
  KvlModule(r);
  FrameworkRuntimeModule(r);
  FrameworkModule(r);
  r.BeginModule("WorldMapNPC");  // the class table from the global table, reopened
  Classes(r, {{"ScornersData", &WorldMapNPC_ScornersDataWrap::Register}});
  r.EndModule();
  StdModule(r);
  BattleModules(r);
  MapModules(r);
  GlobalDelegates(r);
  r.EndModule();
  r.BeginPreload();
  Preloads(r);
  r.EndPreload();
  std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  char secs[32];
  std::snprintf(secs, sizeof secs, "%.6f", spent.count());
  r.Info(std::string("Register lua type cost time: ") + secs);
}
