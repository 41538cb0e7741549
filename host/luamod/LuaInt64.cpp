// The 64-bit integer policy shared by the native modules.
#include "host/luamod/LuaInt64.h"

#include <lua.hpp>

#include <cmath>

namespace host::luamod {

// Moves 64-bit integers between C++ and Lua without silent rounding. Pushing picks a Lua number or
// decimal text by magnitude, and Read accepts both forms back into a 128-bit integer, leaving the
// range check to its caller.
std::string LuaInt64::ToString(WideInt v) {
  bool neg = v < 0;
  // The smallest value has no positive counterpart in the signed type, so one is added before
  // negating and restored in the unsigned type.
  unsigned __int128 mag =
      neg ? static_cast<unsigned __int128>(-(v + 1)) + 1 : static_cast<unsigned __int128>(v);
  char buf[48];
  char* p = buf + sizeof buf;
  // Digits are written from the end of the buffer backwards; testing after the first pass makes
  // zero print as "0".
  do {
    *--p = static_cast<char>('0' + static_cast<int>(mag % 10));
    mag /= 10;
  } while (mag != 0);
  if (neg) *--p = '-';
  return std::string(p, static_cast<size_t>(buf + sizeof buf - p));
}

void LuaInt64::Push(lua_State* L, int64_t v) {
  // 9007199254740992 still goes as a number, while 9007199254740993 would round as a double and
  // goes as text.
  if (v >= -kMaxExact && v <= kMaxExact) {
    lua_pushnumber(L, static_cast<lua_Number>(v));
  } else {
    std::string s = ToString(v);
    lua_pushlstring(L, s.data(), s.size());
  }
}

void LuaInt64::PushUnsigned(lua_State* L, uint64_t v) {
  if (v <= static_cast<uint64_t>(kMaxExact)) {
    lua_pushnumber(L, static_cast<lua_Number>(v));
  } else {
    std::string s = ToString(static_cast<WideInt>(v));
    lua_pushlstring(L, s.data(), s.size());
  }
}

namespace {

// An optional sign and decimal digits, nothing else. Values far past 64 bits saturate
// at a magnitude every range check refuses.
bool ParseDecimal(const char* s, size_t len, WideInt& out) {
  size_t i = 0;
  bool neg = false;
  if (i < len && (s[i] == '-' || s[i] == '+')) neg = s[i++] == '-';
  // An empty string or a lone sign is not a number.
  if (i == len) return false;
  constexpr WideInt kCap = static_cast<WideInt>(1) << 100;
  WideInt mag = 0;
  for (; i < len; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    // Digits past the cap are still checked but no longer added, so the product cannot overflow
    // 128 bits.
    if (mag < kCap) mag = mag * 10 + (s[i] - '0');
  }
  out = neg ? -mag : mag;
  return true;
}

bool FromDouble(double d, bool truncate, WideInt& out, std::string& why) {
  if (std::isnan(d)) {
    why = "number is NaN";
    return false;
  }
  double t = std::trunc(d);
  if (t != d && !truncate) {
    why = "number has no integer representation";
    return false;
  }
  // Past 2^100 (or infinite) every range check fails anyway; clamp before converting.
  constexpr double kCap = 1267650600228229401496703205376.0;  // 2^100
  if (t > kCap) t = kCap;
  if (t < -kCap) t = -kCap;
  out = static_cast<WideInt>(t);
  return true;
}

}  // namespace

bool LuaInt64::Read(lua_State* L, int idx, bool truncate, WideInt& out, std::string& why) {
  int type = lua_type(L, idx);
  if (type == LUA_TNUMBER) return FromDouble(lua_tonumber(L, idx), truncate, out, why);
  if (type == LUA_TSTRING) {
    size_t len = 0;
    const char* s = lua_tolstring(L, idx, &len);
    // Exact parsing comes first, because going through a double would turn "9007199254740993" into
    // ...992. Text such as "1e3" then falls back to Lua's own conversion.
    if (ParseDecimal(s, len, out)) return true;
    if (lua_isnumber(L, idx)) return FromDouble(lua_tonumber(L, idx), truncate, out, why);
    why = "number expected, got string";
    return false;
  }
  why = std::string("number expected, got ") + lua_typename(L, type);
  return false;
}

}  // namespace host::luamod
