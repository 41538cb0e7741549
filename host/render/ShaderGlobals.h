// Global shader values by property id, kept as state for the shaders that would read them.
#pragma once

#include <string_view>

namespace host {

struct ShaderGlobals {
  // One stable id per property name for the process.
  static int PropertyToID(std::string_view name);
  static void SetGlobalFloat(int id, float value);
  static void SetGlobalFloat(std::string_view name, float value) {
    SetGlobalFloat(PropertyToID(name), value);
  }
  // 0 for a value never set.
  static float GetGlobalFloat(int id);
  static float GetGlobalFloat(std::string_view name) { return GetGlobalFloat(PropertyToID(name)); }
};

}  // namespace host
