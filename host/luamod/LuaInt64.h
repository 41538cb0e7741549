// The 64-bit integer policy shared by the native modules: exact integers cross into Lua
// as numbers while they fit a double (|v| <= 2^53) and as decimal strings beyond that.
#pragma once

#include <cstdint>
#include <string>

struct lua_State;

namespace host::luamod {

// Wide enough for every int64 and uint64 value, so range checks need no special cases.
using WideInt = __int128;

class LuaInt64 {
 public:
  static constexpr int64_t kMaxExact = int64_t{1} << 53;

  static void Push(lua_State* L, int64_t v);
  static void PushUnsigned(lua_State* L, uint64_t v);

  // Reads the value at idx as an integer: a number, or a string holding a decimal integer
  // (read exactly) or any other number Lua would coerce. A number with a fraction is cut
  // towards zero when truncate is set and refused otherwise. On failure returns false and
  // says why in `why`; the range is the caller's to check.
  static bool Read(lua_State* L, int idx, bool truncate, WideInt& out, std::string& why);

  // Decimal text of v (for messages and for values past 2^53).
  static std::string ToString(WideInt v);
};

}  // namespace host::luamod
