// Static cache of the hex map's script function, fetched once per script start.
#pragma once

#include "script/LuaFunctionRef.h"

class Module_CallToLua {
 public:
  static inline bool isinit = false;
  static inline HostQuarnFramework::Runtime::LuaFunctionRef lUpdateBigGrids;

  // Drops the cached function; run at every start of the root object.
  static void Clear() {
    isinit = false;
    lUpdateBigGrids.Reset();
  }
};
