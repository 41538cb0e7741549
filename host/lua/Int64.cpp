// The 64-bit integer values: wrapping arithmetic, exact comparison, text and number conversion.
#include <cerrno>
#include <cstdlib>
#include <string>

#include "host/lua/Convert.h"
#include "host/lua/Errors.h"
#include "host/lua/StateData.h"
#include "host/lua/Values.h"

namespace host::lua {

namespace {

using Wide = __int128;

// Gives scripts signed and unsigned 64-bit integers as boxed userdata with arithmetic, comparison
// and text metamethods. A binary operator reads both operands into 128-bit values, computes there,
// and stores the low 64 bits in a new box, unsigned if either operand was. Comparisons use the
// same operands but skip the narrowing. InstallInt64 must run before the first push, because new
// boxes take their metatable from the references it stores.
struct Operand {
  Wide value;
  bool isUnsigned;
};

// Both kinds share one layout of raw bits; the tag alone selects the type, the metatable and later
// the reading of those bits.
Int64Box* NewInt64Box(lua_State* L, BoxTag tag, uint64_t bits) {
  StateData& sd = StateData::Of(L);
  const TypeInfo& type = tag == BoxTag::Int64 ? TypeOf<long>() : TypeOf<unsigned long>();
  auto* box = new (lua_newuserdata(L, sizeof(Int64Box))) Int64Box{{&sd, &type, tag}, bits};
  PushRef(L, tag == BoxTag::Int64 ? sd.int64Mt : sd.uint64Mt);
  lua_setmetatable(L, -2);
  return box;
}

// The tag decides the extension: with all 64 bits set, a signed box reads as -1 and an unsigned
// one as 18446744073709551615.
Wide BoxValue(const Int64Box* b) {
  return b->h.tag == BoxTag::Int64 ? Wide(static_cast<int64_t>(b->bits)) : Wide(b->bits);
}

// Either operand may be a plain number, converted toward zero with saturation.
Operand ReadOperand(lua_State* L, int idx, bool otherUnsigned) {
  if (Int64Box* b = Int64At(L, idx)) return {BoxValue(b), b->h.tag == BoxTag::UInt64};
  if (lua_type(L, idx) == LUA_TNUMBER) {
    double d = lua_tonumber(L, idx);
    // A plain number takes the range of its partner: 1e19 is kept beside an unsigned value but
    // clamps to 9223372036854775807 beside a signed one. It is never marked unsigned itself; the
    // partner settles the result's kind.
    if (otherUnsigned) return {Wide(SaturatingCast<uint64_t>(d)), false};
    return {Wide(SaturatingCast<int64_t>(d)), false};
  }
  throw ArgError(idx, "long", DescribeValue(L, idx));
}

// Looks ahead at the opposite operand without raising; a value of another kind is left for
// ReadOperand to report.
bool OtherUnsigned(lua_State* L, int idx) {
  Int64Box* b = Int64At(L, idx);
  return b && b->h.tag == BoxTag::UInt64;
}

// Conversion to uint64_t reduces modulo 2^64, which is where overflow wraps: 9223372036854775807 +
// 1 comes out as -9223372036854775808 when signed.
void PushWide(lua_State* L, Wide v, bool isUnsigned) {
  NewInt64Box(L, isUnsigned ? BoxTag::UInt64 : BoxTag::Int64, static_cast<uint64_t>(v));
}

// Lua calls the metamethod when either side is a box, so the plain number may be at index 1 or 2.
// The operation runs inside the guard, which lets it throw ScriptError.
template <class Op>
int Binary(lua_State* L, Op op) {
  return Guarded(
      L, [] { return std::string("int64 operator"); },
      [&] {
        Operand a = ReadOperand(L, 1, OtherUnsigned(L, 2));
        Operand b = ReadOperand(L, 2, OtherUnsigned(L, 1));
        bool u = a.isUnsigned || b.isUnsigned;
        PushWide(L, op(a.value, b.value, u), u);
        return 1;
      });
}

// Reinterprets a value in the result's kind. Sums and products have the same low bits either way,
// but quotients and remainders do not, so Div and Mod convert first: signed -1 over unsigned 2
// divides 18446744073709551615 and yields 9223372036854775807.
Wide ToWidth(Wide v, bool u) {
  return u ? Wide(static_cast<uint64_t>(v)) : Wide(static_cast<int64_t>(static_cast<uint64_t>(v)));
}

int Add(lua_State* L) {
  // Two 64-bit operands cannot overflow a 128-bit sum, so wrapping is left to PushWide.
  return Binary(L, [](Wide a, Wide b, bool) { return a + b; });
}
int Sub(lua_State* L) {
  return Binary(L, [](Wide a, Wide b, bool) { return a - b; });
}
int Mul(lua_State* L) {
  // The low 64 bits of a product are the same signed or unsigned; unsigned wraps defined.
  return Binary(L, [](Wide a, Wide b, bool) {
    const uint64_t low = static_cast<uint64_t>(a) * static_cast<uint64_t>(b);
    return Wide(low);
  });
}
int Div(lua_State* L) {
  return Binary(L, [](Wide a, Wide b, bool u) {
    a = ToWidth(a, u);
    b = ToWidth(b, u);
    if (b == 0) throw ScriptError("division by zero");
    // Truncates toward zero: -7 / 2 is -3. The smallest signed value over -1 is 2^63 in 128 bits
    // and wraps back to itself when stored.
    return a / b;
  });
}
int Mod(lua_State* L) {
  return Binary(L, [](Wide a, Wide b, bool u) {
    a = ToWidth(a, u);
    b = ToWidth(b, u);
    if (b == 0) throw ScriptError("modulo by zero");
    Wide r = a % b;
    // -7 % 3 first gives -1 and becomes 2; 7 % -3 first gives 1 and becomes -2. Unsigned operands
    // are never negative, so they skip this step.
    if (r != 0 && ((r < 0) != (b < 0))) r += b;  // floored, like Lua's %
    return r;
  });
}

int Unm(lua_State* L) {
  Int64Box* b = Int64At(L, 1);
  if (!b) return luaL_error(L, "int64 expected");
  // Negates in unsigned arithmetic, which is defined for every bit pattern: the smallest signed
  // value stays itself, and unsigned 1 becomes 18446744073709551615.
  NewInt64Box(L, b->h.tag, ~b->bits + 1);
  return 1;
}

// Compares true mathematical values, with no conversion to a common kind: signed -1 is less than
// unsigned 0, although its bits would be larger.
template <class Cmp>
int Compare(lua_State* L, Cmp cmp) {
  return Guarded(
      L, [] { return std::string("int64 comparison"); },
      [&] {
        Operand a = ReadOperand(L, 1, OtherUnsigned(L, 2));
        Operand b = ReadOperand(L, 2, OtherUnsigned(L, 1));
        lua_pushboolean(L, cmp(a.value, b.value));
        return 1;
      });
}

// Lua tries __eq only between two userdata or two tables, so a box == a plain number is false
// without reaching this function.
int Eq(lua_State* L) {
  return Compare(L, [](Wide a, Wide b) { return a == b; });
}
int Lt(lua_State* L) {
  return Compare(L, [](Wide a, Wide b) { return a < b; });
}
int Le(lua_State* L) {
  return Compare(L, [](Wide a, Wide b) { return a <= b; });
}

std::string Text(const Int64Box* b) {
  return b->h.tag == BoxTag::Int64 ? std::to_string(static_cast<int64_t>(b->bits))
                                   : std::to_string(b->bits);
}

int ToString(lua_State* L) {
  Int64Box* b = Int64At(L, 1);
  if (!b) return luaL_error(L, "int64 expected");
  lua_pushstring(L, Text(b).c_str());
  return 1;
}

int ToNumber(lua_State* L) {
  Int64Box* b = Int64At(L, 1);
  if (!b) return luaL_error(L, "int64 expected");
  // A double holds integers exactly only up to 2^53; 9007199254740993 comes out as
  // 9007199254740992.
  lua_pushnumber(L, static_cast<lua_Number>(BoxValue(b)));
  return 1;
}

int Concat(lua_State* L) {
  // Boxes are turned into strings before lua_concat runs; joining the boxes themselves would call
  // this metamethod again without end.
  for (int i = 1; i <= 2; ++i) {
    if (Int64Box* b = Int64At(L, i)) {
      lua_pushstring(L, Text(b).c_str());
    } else {
      lua_pushvalue(L, i);
    }
  }
  lua_concat(L, 2);
  return 1;
}

// int64.new(v) / uint64.new(v): from a number, a decimal text or another 64-bit value.
template <BoxTag kTag>
int New(lua_State* L) {
  constexpr bool u = kTag == BoxTag::UInt64;
  if (Int64Box* b = Int64At(L, 1)) {
    // The bits carry over between kinds: signed -1 becomes unsigned 18446744073709551615.
    PushWide(L, ToWidth(BoxValue(b), u), u);
    return 1;
  }
  if (lua_type(L, 1) == LUA_TNUMBER) {
    double d = lua_tonumber(L, 1);
    NewInt64Box(
        L, kTag,
        u ? SaturatingCast<uint64_t>(d) : static_cast<uint64_t>(SaturatingCast<int64_t>(d)));
    return 1;
  }
  if (lua_type(L, 1) == LUA_TSTRING) {
    const char* s = lua_tostring(L, 1);
    char* end = nullptr;
    // The parsers set errno only on failure, so an old ERANGE would reject a valid text.
    errno = 0;
    uint64_t bits =
        u ? std::strtoull(s, &end, 10) : static_cast<uint64_t>(std::strtoll(s, &end, 10));
    // Refuses text with no digits, trailing characters or a value out of range. strtoull accepts a
    // minus sign and wraps the result, so for uint64 a text such as "-1" is turned away by its
    // first character.
    if (end == s || *end != '\0' || errno == ERANGE || (u && *s == '-'))
      return luaL_error(L, "invalid 64-bit integer text '%s'", s);
    NewInt64Box(L, kTag, bits);
    return 1;
  }
  return luaL_error(L, "bad argument #1 to 'new' (number, string or int64 expected, got %s)",
                    luaL_typename(L, 1));
}

// `mt` must be an absolute index, since the pushes below would shift a relative one. `shared`
// holds registry references in the same order as `names`.
void FillMetatable(lua_State* L, int mt, const int* shared) {
  const char* names[] = {"__add", "__sub", "__mul", "__div",      "__mod",   "__unm",
                         "__eq",  "__lt",  "__le",  "__tostring", "__concat"};
  for (int i = 0; i < 11; ++i) {
    PushRef(L, shared[i]);
    lua_setfield(L, mt, names[i]);
  }
  lua_createtable(L, 0, 2);
  lua_pushcfunction(L, &ToNumber);
  lua_setfield(L, -2, "tonumber");
  lua_pushcfunction(L, &ToString);
  lua_setfield(L, -2, "tostring");
  lua_setfield(L, mt, "__index");
  lua_pushcfunction(L, &GcBox);
  lua_setfield(L, mt, "__gc");
}

}  // namespace

// Accepts both kinds; callers that care about the sign read the tag.
Int64Box* Int64At(lua_State* L, int idx) {
  BoxHeader* h = ToBox(L, idx);
  if (!h || (h->tag != BoxTag::Int64 && h->tag != BoxTag::UInt64)) return nullptr;
  return reinterpret_cast<Int64Box*>(h);
}

void PushInt64(lua_State* L, int64_t v) {
  NewInt64Box(L, BoxTag::Int64, static_cast<uint64_t>(v));
}

void PushUInt64(lua_State* L, uint64_t v) {
  NewInt64Box(L, BoxTag::UInt64, v);
}

void InstallInt64(lua_State* L) {
  StateData& sd = StateData::Of(L);
  // One closure per operator shared by both metatables: Lua compares metamethods by identity.
  lua_CFunction fns[] = {&Add, &Sub, &Mul, &Div, &Mod, &Unm, &Eq, &Lt, &Le, &ToString, &Concat};
  // This order, the one in `fns` and the one in FillMetatable's `names` must match, and the count
  // 11 appears in both loops.
  int shared[11];
  for (int i = 0; i < 11; ++i) {
    lua_pushcfunction(L, fns[i]);
    shared[i] = luaL_ref(L, LUA_REGISTRYINDEX);
  }
  lua_newtable(L);
  FillMetatable(L, lua_gettop(L), shared);
  sd.int64Mt = luaL_ref(L, LUA_REGISTRYINDEX);
  lua_newtable(L);
  FillMetatable(L, lua_gettop(L), shared);
  sd.uint64Mt = luaL_ref(L, LUA_REGISTRYINDEX);
  // The references were needed only until both metatables were filled; the metatables now keep the
  // functions alive.
  for (int ref : shared) luaL_unref(L, LUA_REGISTRYINDEX, ref);

  lua_createtable(L, 0, 2);
  lua_pushcfunction(L, &New<BoxTag::Int64>);
  lua_setfield(L, -2, "new");
  lua_pushcfunction(L, &ToNumber);
  lua_setfield(L, -2, "tonumber");
  lua_setglobal(L, "int64");
  lua_createtable(L, 0, 2);
  lua_pushcfunction(L, &New<BoxTag::UInt64>);
  lua_setfield(L, -2, "new");
  lua_pushcfunction(L, &ToNumber);
  lua_setfield(L, -2, "tonumber");
  lua_setglobal(L, "uint64");
}

}  // namespace host::lua
