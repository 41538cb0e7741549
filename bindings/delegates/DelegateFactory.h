// The delegate bridge registry: from each bridged delegate type to its factory, refilled for every
// new Lua state right after the binding registry has run.
#pragma once

#include <cstddef>
#include <map>

#include "host/lua/TypeInfo.h"

class DelegateFactory {
 public:
  using DelegateCreate = host::lua::DelegateList (*)(const host::lua::Function& func,
                                                     const host::lua::Table& self, bool flag);

  // Runs Register; called once per new state after LuaBinder::Bind.
  static void Init();
  // Empties the table and fills it again. The bridged types are added by the bridges' own
  // registration; until then the table stays empty and the runtime's default hooks serve.
  static void Register();
  static size_t Count();

 private:
  static std::map<const host::lua::TypeInfo*, DelegateCreate>& Dict();
};
