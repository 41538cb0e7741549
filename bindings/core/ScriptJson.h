// Script values carried as JSON text: tables become objects or arrays and come back as tables.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "host/lua/Arg.h"

namespace Wraps {

struct ScriptJson {
  nlohmann::json value;
};

// Of JSON kept for scripts; a deeper or larger text is refused rather than parsed.
inline constexpr int kScriptJsonMaxDepth = 400;
inline constexpr size_t kScriptJsonMaxBytes = 64u << 20;

// Raises a script error for a value JSON cannot hold (functions, objects, non-text keys, cycles
// that run past the depth limit) or a text past the size limit.
nlohmann::json ScriptValueToJson(lua_State* L, int idx);
void PushJson(lua_State* L, const nlohmann::json& value);
// The JSON text; raises for text that is not UTF-8 or a result past the size limit.
std::string DumpScriptJson(const nlohmann::json& value);
// Raises "JSON text is invalid." for text that does not parse or is past the limits.
nlohmann::json ParseScriptJson(std::string_view text);

}  // namespace Wraps

HOST_LUA_RUNTIME_TYPE(Wraps::ScriptJson, "any")

template <>
struct host::lua::Arg<Wraps::ScriptJson> {
  static const TypeInfo& Type() { return TypeOf<Wraps::ScriptJson>(); }
  static bool Test(lua_State*, int) { return true; }
  static Wraps::ScriptJson Read(lua_State* L, int i) { return {Wraps::ScriptValueToJson(L, i)}; }
  static void Push(lua_State* L, const Wraps::ScriptJson& v) { Wraps::PushJson(L, v.value); }
};
