// Conversion between script values and JSON.
#include "bindings/core/ScriptJson.h"

#include <cmath>
#include <string>

#include "host/lua/Errors.h"

namespace Wraps {

namespace {

// Turns Lua values into JSON and back, and JSON into text and back, raising a script error instead
// of returning a partial result. Saving goes through ScriptValueToJson and then DumpScriptJson;
// loading goes through ParseScriptJson and then PushJson. Convert walks tables recursively and
// adds to one running size estimate, while Push rebuilds nested tables. Both work on the Lua
// stack, so each step must leave it at the expected height.
[[noreturn]] void Refuse(const std::string& what) {
  throw host::lua::ScriptError("Can not serialise " + what + " to JSON.");
}

// A table whose keys are exactly 1..n (n > 0) is an array; any other table is an object.
bool IsSequence(lua_State* L, int idx, size_t& length) {
  // idx must be absolute, since the pushes below would shift a relative index.
  length = lua_objlen(L, idx);
  if (length == 0) return false;
  size_t count = 0;
  lua_pushnil(L);
  while (lua_next(L, idx) != 0) {
    lua_pop(L, 1);
    ++count;
    // A key that is not a number becomes 0 and fails the range test. Checking lua_type keeps
    // numeric text such as "1" from passing as an index.
    double key = lua_type(L, -1) == LUA_TNUMBER ? lua_tonumber(L, -1) : 0;
    if (key < 1 || key > static_cast<double>(length) || std::floor(key) != key) {
      // An early exit leaves the key on the stack, so it is popped here; at a normal end lua_next
      // has already removed it.
      lua_pop(L, 1);
      return false;
    }
  }
  // The keys are distinct whole numbers within 1..length, so an equal count means there is no gap.
  // {10, 20, 30} gives 3 and 3; with the middle entry nil and a length of 3, the count is 2 and
  // the table becomes an object.
  return count == length;
}

// Key 7 becomes "7" and so comes back from JSON as text. Key 1.5 or a boolean key is refused.
std::string KeyText(lua_State* L, int idx) {
  if (lua_type(L, idx) == LUA_TSTRING) {
    size_t len = 0;
    const char* s = lua_tolstring(L, idx, &len);
    return {s, len};
  }
  if (lua_type(L, idx) == LUA_TNUMBER) {
    double d = lua_tonumber(L, idx);
    if (std::floor(d) == d && std::isfinite(d)) return std::to_string(static_cast<int64_t>(d));
  }
  Refuse(std::string("a table key of type ") + luaL_typename(L, idx));
}

// bytes is shared by the whole recursion and is an estimate: {1, "ab"} adds 8 + 1 for the number
// and 4 + 1 for the text, 14 in all. It is checked on entry, so the last value may pass the limit;
// DumpScriptJson measures the real text.
nlohmann::json Convert(lua_State* L, int idx, int depth, size_t& bytes) {
  if (depth > kScriptJsonMaxDepth) Refuse("a value nested this deep");
  if (bytes > kScriptJsonMaxBytes) Refuse("a value this large");
  switch (lua_type(L, idx)) {
    case LUA_TNIL:
    case LUA_TNONE:
      return nullptr;
    case LUA_TBOOLEAN:
      return lua_toboolean(L, idx) != 0;
    case LUA_TNUMBER: {
      double d = lua_tonumber(L, idx);
      if (!std::isfinite(d)) Refuse("a number that is not finite");
      bytes += 8;
      // Below 2^53 in magnitude a double holds whole numbers exactly, so 3 is stored as an integer
      // and written as 3, not 3.0.
      if (std::floor(d) == d && std::fabs(d) < 9007199254740992.0) return static_cast<int64_t>(d);
      return d;
    }
    case LUA_TSTRING: {
      size_t len = 0;
      const char* s = lua_tolstring(L, idx, &len);
      bytes += len + 2;
      return std::string(s, len);
    }
    case LUA_TTABLE:
      break;
    default:
      Refuse(std::string("a value of type ") + luaL_typename(L, idx));
  }
  // Every open level keeps entries on the Lua stack, which does not grow by itself for native
  // code.
  luaL_checkstack(L, 4, "JSON nesting");
  size_t length = 0;
  if (IsSequence(L, idx, length)) {
    nlohmann::json array = nlohmann::json::array();
    for (size_t i = 1; i <= length; ++i) {
      lua_rawgeti(L, idx, static_cast<int>(i));
      array.push_back(Convert(L, lua_gettop(L), depth + 1, bytes));
      lua_pop(L, 1);
      ++bytes;
    }
    return array;
  }
  nlohmann::json object = nlohmann::json::object();
  lua_pushnil(L);
  while (lua_next(L, idx) != 0) {
    int value = lua_gettop(L);
    // KeyText must not turn a number key into text in place, which would break lua_next.
    std::string key = KeyText(L, value - 1);
    bytes += key.size() + 4;
    object[key] = Convert(L, value, depth + 1, bytes);
    lua_pop(L, 1);
  }
  return object;
}

void Push(lua_State* L, const nlohmann::json& v) {
  switch (v.type()) {
    case nlohmann::json::value_t::null:
    case nlohmann::json::value_t::discarded:
      lua_pushnil(L);
      return;
    case nlohmann::json::value_t::boolean:
      lua_pushboolean(L, v.get<bool>());
      return;
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
      lua_pushnumber(L, v.get<double>());
      return;
    case nlohmann::json::value_t::string: {
      const auto& s = v.get_ref<const std::string&>();
      lua_pushlstring(L, s.data(), s.size());
      return;
    }
    case nlohmann::json::value_t::binary:
      lua_pushnil(L);
      return;
    default:
      break;
  }
  luaL_checkstack(L, 4, "JSON nesting");
  lua_createtable(L, v.is_array() ? static_cast<int>(v.size()) : 0,
                  v.is_object() ? static_cast<int>(v.size()) : 0);
  if (v.is_array()) {
    int i = 1;
    for (const auto& e : v) {
      Push(L, e);
      // The index advances for null too, so [1, null, 3] leaves slot 2 unset and keeps 3 in slot
      // 3.
      lua_rawseti(L, -2, i++);
    }
    return;
  }
  for (const auto& [key, e] : v.items()) {
    lua_pushlstring(L, key.data(), key.size());
    Push(L, e);
    lua_rawset(L, -3);
  }
}

}  // namespace

nlohmann::json ScriptValueToJson(lua_State* L, int idx) {
  // Made absolute before anything is pushed: with five values on the stack, -1 becomes 5.
  // Pseudo-indices are left as they are.
  if (idx < 0 && idx > LUA_REGISTRYINDEX) idx = lua_gettop(L) + idx + 1;
  size_t bytes = 0;
  return Convert(L, idx, 0, bytes);
}

void PushJson(lua_State* L, const nlohmann::json& value) {
  Push(L, value);
}

std::string DumpScriptJson(const nlohmann::json& value) {
  std::string text;
  try {
    text = value.dump();
  } catch (const nlohmann::json::exception&) {
    Refuse("a text that is not UTF-8");
  }
  if (text.size() > kScriptJsonMaxBytes) Refuse("a value this large");
  return text;
}

nlohmann::json ParseScriptJson(std::string_view text) {
  if (text.size() > kScriptJsonMaxBytes) throw host::lua::ScriptError("JSON text is invalid.");
  bool tooDeep = false;
  // After the first event past the limit, the callback rejects every later one. The flag is needed
  // because dropping a nested value does not by itself mark the whole result as discarded.
  nlohmann::json::parser_callback_t limit = [&tooDeep](int depth, nlohmann::json::parse_event_t,
                                                       nlohmann::json&) {
    if (depth > kScriptJsonMaxDepth) tooDeep = true;
    return !tooDeep;
  };
  // The last argument turns parser exceptions off, so bad text shows up as a discarded value.
  nlohmann::json j = nlohmann::json::parse(text, limit, false);
  if (tooDeep || j.is_discarded()) throw host::lua::ScriptError("JSON text is invalid.");
  return j;
}

}  // namespace Wraps
