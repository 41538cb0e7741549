// The `struct` script module: values to and from binary strings by a format.
#pragma once

struct lua_State;

namespace host::luamod {

// Opens the module: registers `struct` in package.loaded and as a global (as modules
// opened with luaL_register do) and returns its table. Functions:
//   struct.pack(fmt, ...)          -> string
//   struct.unpack(fmt, s [, init]) -> values..., next position (1-based; init may count
//                                     from the end when negative)
//   struct.size(fmt)               -> bytes ("s" and "c0" have no fixed size: an error)
// Format: "<" little, ">" big, "=" native byte order; "!n" maximum alignment (power of two,
// "!" alone = 8; items align to their size up to it); b/B h/H i/I l/L signed/unsigned
// integers of 1, 2, 4 and 8 bytes, i[n]/I[n] of n = 1..8 bytes; f float; d double;
// c[n] n bytes (default 1; "c0" packs the whole string and, on unpack, takes its length
// from the value unpacked just before it, which makes length-prefixed strings "I2c0");
// s zero-terminated string; x one zero byte; white space is ignored.
// Integers must fit their size (fractions are cut towards zero); values past 2^53 unpack
// as decimal strings, and pack accepts decimal strings for exact 64-bit values.
int luaopen_struct(lua_State* L);

}  // namespace host::luamod
