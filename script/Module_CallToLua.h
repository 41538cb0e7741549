// Static cache of the hex map's script function, fetched once per script start.
#pragma once

#include "host/lua/Bridge.h"
#include "script/LuaComponent.h"
#include "script/LuaFunctionRef.h"

class Module_CallToLua {
 public:
  static inline bool isinit = false;
  static inline HostQuarnFramework::Runtime::LuaFunctionRef lUpdateBigGrids;

  // Fetches UINewMapWnd.UpdateBigGrids of the current state once until the next Clear.
  static void DoStart() {
    if (isinit) return;
    auto* lua = HostQuarnFramework::Runtime::LuaComponent::Current();
    lUpdateBigGrids = lua ? lua->GetFunction("UINewMapWnd.UpdateBigGrids")
                          : HostQuarnFramework::Runtime::LuaFunctionRef();
    isinit = true;
  }

  // Reports the centre cell and the grid records; nothing while the function is not cached
  // or its state is gone. Script errors propagate.
  template <class Cube, class Grids>
  static void UpdateBigGrids(const Cube& cube, const Grids& grids) {
    if (!lUpdateBigGrids.IsValid()) return;
    HostQuarnFramework::Runtime::LuaComponent::EntryScope scope;
    lUpdateBigGrids.Call(cube, grids);
  }

  // Drops the cached function; run at every start of the root object.
  static void Clear() {
    isinit = false;
    lUpdateBigGrids.Reset();
  }
};
