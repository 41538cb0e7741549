// A report to the scripts through the bridge that never breaks the caller's frame: a failing
// script is logged and the scene goes on.
#pragma once

#include <exception>
#include <string>

#include "host/system/Log.h"
#include "script/LuaBridge.h"

template <class... A>
void BridgeReport(const std::string& module, const std::string& func, const A&... args) {
  try {
    LuaBridge::call(module, func, args...);
  } catch (const std::exception& e) {
    host::Log::Warning(std::string("Error!! ") + e.what());
  }
}
