// The running script state's `require`, kept when the root object starts the scripts, for the
// components that load script modules by name.
#pragma once

#include "script/LuaFunctionRef.h"

namespace HostQuarnFramework::Runtime {

struct LuaEntry {
  // Invalid until the scripts start, and again once their state is closed.
  static inline LuaFunctionRef LoadLuaSuccess;
};

}  // namespace HostQuarnFramework::Runtime
