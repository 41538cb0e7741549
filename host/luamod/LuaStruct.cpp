// The `struct` script module: pack, unpack and size over StructFormat.
#include "host/luamod/LuaStruct.h"

#include <lua.hpp>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>

#include "host/luamod/LuaInt64.h"
#include "host/luamod/StructFormat.h"

namespace host::luamod {

namespace {

// Converts Lua values to packed binary strings and back, following a format string. StructFormat
// hands out one item at a time together with the alignment padding due before it; Pack appends to
// a growing string, Unpack moves a position through the data, and Size only adds up lengths.
// Integers cross through LuaInt64, so those beyond 2^53 appear in scripts as decimal strings.
// Format errors arrive as C++ exceptions and are raised as Lua errors after the try block has
// ended.
constexpr lua_Number kMaxOffset = 9007199254740992.0;  // 2^53

// Takes the lowest byte first and mirrors its place for big-endian output: 0x0102 in two bytes
// becomes 02 01 little-endian and 01 02 big-endian. The size may not exceed the eight-byte buffer.
void PutInt(std::string& out, uint64_t v, size_t size, bool little) {
  char bytes[8];
  for (size_t i = 0; i < size; ++i) {
    char b = static_cast<char>(v & 0xff);
    v >>= 8;
    bytes[little ? i : size - 1 - i] = b;
  }
  out.append(bytes, size);
}

uint64_t GetInt(const char* p, size_t size, bool little) {
  uint64_t v = 0;
  for (size_t i = 0; i < size; ++i) {
    // Bytes are taken from most to least significant, so little-endian data is read from its end.
    // Going through unsigned char stops a byte such as 0xff from being sign-extended.
    auto b = static_cast<unsigned char>(p[little ? size - 1 - i : i]);
    v = (v << 8) | b;
  }
  return v;
}

void PackInt(lua_State* L, int arg, const StructItem& item, std::string& out, bool little) {
  WideInt v = 0;
  std::string why;
  // Fractions are cut towards zero, so 3.7 packs as 3.
  if (!LuaInt64::Read(L, arg, true, v, why)) luaL_argerror(L, arg, why.c_str());
  unsigned bits = static_cast<unsigned>(item.size * 8);
  // One byte allows -128..127 signed or 0..255 unsigned. The 128-bit type is needed because an
  // unsigned eight-byte limit shifts by 64 bits.
  WideInt lo = item.isSigned ? -(static_cast<WideInt>(1) << (bits - 1)) : 0;
  WideInt hi = item.isSigned ? (static_cast<WideInt>(1) << (bits - 1)) - 1
                             : (static_cast<WideInt>(1) << bits) - 1;
  if (v < lo || v > hi) {
    std::string msg = "integer " + LuaInt64::ToString(v) + " out of range for option '" +
                      item.option + std::to_string(item.size) + "'";
    luaL_argerror(L, arg, msg.c_str());
  }
  // The cast wraps negatives to two's complement and PutInt keeps the low bytes: -2 in two
  // little-endian bytes is FE FF.
  PutInt(out, static_cast<uint64_t>(v), item.size, little);
}

void PackFloat(lua_State* L, int arg, const StructItem& item, std::string& out, bool little) {
  double d = luaL_checknumber(L, arg);
  uint64_t bits = 0;
  if (item.kind == StructItem::Kind::Float) {
    // A double past float's range becomes an infinity rather than an undefined conversion.
    float f = d > FLT_MAX ? HUGE_VALF : d < -FLT_MAX ? -HUGE_VALF : static_cast<float>(d);
    bits = std::bit_cast<uint32_t>(f);
  } else {
    bits = std::bit_cast<uint64_t>(d);
  }
  PutInt(out, bits, item.size, little);
}

void PackString(lua_State* L, int arg, const StructItem& item, std::string& out) {
  size_t len = 0;
  const char* s = luaL_checklstring(L, arg, &len);
  if (item.kind == StructItem::Kind::ZString) {
    // An embedded zero would end the string early when unpacked, so it is refused.
    if (std::memchr(s, 0, len) != nullptr) luaL_argerror(L, arg, "string contains zeros");
    out.append(s, len);
    out.push_back('\0');
    return;
  }
  // Size 0 is "c0" and writes the whole string. Otherwise exactly that many bytes are written:
  // "c3" cuts "hello" to "hel" and refuses "hi".
  size_t n = item.size == 0 ? len : item.size;
  if (len < n) luaL_argerror(L, arg, "string too short");
  out.append(s, n);
}

int Pack(lua_State* L) {
  const char* fmt = luaL_checkstring(L, 1);
  std::string err;
  {
    std::string out;
    try {
      StructFormat f(fmt);
      StructItem item;
      int arg = 2;
      while (f.Next(item)) {
        // Padding depends on how many bytes are already written, so it has to go in before the
        // item itself.
        out.append(f.PaddingBefore(out.size(), item), '\0');
        switch (item.kind) {
          case StructItem::Kind::Int:
            PackInt(L, arg++, item, out, f.LittleEndian());
            break;
          case StructItem::Kind::Float:
          case StructItem::Kind::Double:
            PackFloat(L, arg++, item, out, f.LittleEndian());
            break;
          case StructItem::Kind::Chars:
          case StructItem::Kind::ZString:
            PackString(L, arg++, item, out);
            break;
          case StructItem::Kind::Padding:
            // A padding item writes one zero byte and consumes no argument.
            out.push_back('\0');
            break;
        }
      }
      lua_pushlstring(L, out.data(), out.size());
      return 1;
    } catch (const StructFormatError& e) {
      err = e.what();
    }
  }
  // Raised outside the block so that the output string and the exception are destroyed before Lua
  // jumps away.
  return luaL_error(L, "%s", err.c_str());
}

// The length a "c0" takes from the value unpacked just before it.
size_t PreviousLength(lua_State* L, int pushed) {
  // Without an earlier result the top of the stack would be one of unpack's own arguments, not a
  // length.
  if (pushed == 0) luaL_error(L, "option 'c0' needs a length unpacked before it");
  WideInt v = 0;
  std::string why;
  // The length is read but not popped, so it is still returned to the script. A fraction is
  // refused here, unlike in packing.
  if (!LuaInt64::Read(L, -1, false, v, why) || v < 0)
    luaL_error(L, "option 'c0' needs a non-negative integer length before it");
  // An oversized length is clamped to SIZE_MAX, which then fails the bounds check in Unpack.
  return v > static_cast<WideInt>(SIZE_MAX) ? SIZE_MAX : static_cast<size_t>(v);
}

void PushUnpacked(lua_State* L, const StructItem& item, const char* p, bool little) {
  uint64_t raw = GetInt(p, item.size, little);
  switch (item.kind) {
    case StructItem::Kind::Int:
      if (item.isSigned && item.size < 8) {
        uint64_t sign = uint64_t{1} << (item.size * 8 - 1);
        // For the single byte 0xFE the sign bit is 0x80: the xor gives 0x7E, and subtracting 0x80
        // wraps to -2. Eight-byte values already fill the type and skip this.
        raw = (raw ^ sign) - sign;  // sign-extend
      }
      if (item.isSigned)
        LuaInt64::Push(L, static_cast<int64_t>(raw));
      else
        LuaInt64::PushUnsigned(L, raw);
      break;
    case StructItem::Kind::Float:
      lua_pushnumber(L, std::bit_cast<float>(static_cast<uint32_t>(raw)));
      break;
    default:
      lua_pushnumber(L, std::bit_cast<double>(raw));
      break;
  }
}

int Unpack(lua_State* L) {
  const char* fmt = luaL_checkstring(L, 1);
  size_t len = 0;
  const char* data = luaL_checklstring(L, 2, &len);
  lua_Number init = luaL_optnumber(L, 3, 1);
  // A negative start counts from the end: -1 in five bytes of data becomes position 5.
  if (init < 0) init += static_cast<lua_Number>(len) + 1;
  // One past the end is a valid start with nothing left to read. The range is tested before the
  // integer cast, which then rejects fractions.
  if (!(init >= 1 && init <= static_cast<lua_Number>(len) + 1 && init <= kMaxOffset) ||
      init != static_cast<lua_Number>(static_cast<int64_t>(init)))
    luaL_argerror(L, 3, "initial position out of string");
  size_t pos = static_cast<size_t>(init) - 1;
  std::string err;
  int pushed = 0;
  try {
    StructFormat f(fmt);
    StructItem item;
    while (f.Next(item)) {
      size_t pad = f.PaddingBefore(pos, item);
      // The position never exceeds the length, so the subtraction cannot wrap; adding the padding
      // to the position first could overflow.
      if (pad > len - pos) luaL_argerror(L, 2, "data string too short");
      pos += pad;
      size_t size = item.size;
      if (item.kind == StructItem::Kind::ZString) {
        const void* end = std::memchr(data + pos, 0, len - pos);
        if (end == nullptr) luaL_argerror(L, 2, "unfinished string in data");
        // The size counts the terminator so that the position moves past it, while the string
        // pushed below leaves it out.
        size = static_cast<size_t>(static_cast<const char*>(end) - (data + pos)) + 1;
      } else if (item.kind == StructItem::Kind::Chars && size == 0) {
        size = PreviousLength(L, pushed);
      }
      if (size > len - pos) luaL_argerror(L, 2, "data string too short");
      // One slot is for this value and one for the final position pushed after the loop.
      luaL_checkstack(L, 2, "too many results to unpack");
      switch (item.kind) {
        case StructItem::Kind::Chars:
          lua_pushlstring(L, data + pos, size);
          ++pushed;
          break;
        case StructItem::Kind::ZString:
          lua_pushlstring(L, data + pos, size - 1);
          ++pushed;
          break;
        case StructItem::Kind::Padding:
          break;
        default:
          PushUnpacked(L, item, data + pos, f.LittleEndian());
          ++pushed;
          break;
      }
      pos += size;
    }
  } catch (const StructFormatError& e) {
    err = e.what();
  }
  if (!err.empty()) return luaL_error(L, "%s", err.c_str());
  // The last result is the 1-based position after the bytes read, ready to be passed as the start
  // of the next call.
  lua_pushnumber(L, static_cast<lua_Number>(pos + 1));
  return pushed + 1;
}

int Size(lua_State* L) {
  const char* fmt = luaL_checkstring(L, 1);
  std::string err;
  size_t total = 0;
  try {
    StructFormat f(fmt);
    StructItem item;
    while (f.Next(item)) {
      if (item.kind == StructItem::Kind::ZString ||
          (item.kind == StructItem::Kind::Chars && item.size == 0))
        throw StructFormatError("options 's' and 'c0' have no fixed size");
      // Padding is worked out from the running total, as if the data began at offset 0.
      size_t add = f.PaddingBefore(total, item) + item.size;
      // The total is returned as a Lua number, exact up to 2^53, hence this limit tested before
      // the addition.
      if (total > (size_t{1} << 53) - add) throw StructFormatError("format size too large");
      total += add;
    }
  } catch (const StructFormatError& e) {
    err = e.what();
  }
  if (!err.empty()) return luaL_error(L, "%s", err.c_str());
  lua_pushnumber(L, static_cast<lua_Number>(total));
  return 1;
}

const luaL_Reg kFunctions[] = {
    {"pack", Pack}, {"unpack", Unpack}, {"size", Size}, {nullptr, nullptr}};

}  // namespace

int luaopen_struct(lua_State* L) {
  // Also sets the global `struct`, and leaves the module table on the stack as the result.
  luaL_register(L, "struct", kFunctions);
  return 1;
}

}  // namespace host::luamod
