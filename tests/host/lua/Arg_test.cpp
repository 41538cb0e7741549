// Reads, type errors and pushes of every value kind.
#include "LuaCase.h"

namespace tl {
namespace {

using C = LuaCase;

// Each case pairs a Lua snippet with the printed form of its results. Where the result list is
// empty, the text after it is the error the snippet must raise.
class Arg : public LuaTest {};

// Builds the expected type error for a function in T.Kinds. Bad("Int", "number", "nil") gives "bad
// argument #1 to 'T.Kinds.Int' (number expected, got nil)". The position is fixed at 1, so it
// suits functions whose first argument is at fault.
std::string Bad(const char* fn, const char* expected, const char* got) {
  return std::string("bad argument #1 to 'T.Kinds.") + fn + "' (" + expected + " expected, got " +
         got + ")";
}

// Integers out of range are clamped, not wrapped: 300 as Int8 gives 127, where wrapping would give
// 44, and -5 as UInt gives 0. NaN becomes 0. Floats are not clamped: 1e40 exceeds single precision
// and becomes infinity, and 0.1 comes back as the nearest single, printed with its rounding error.
// Text passes only if it reads as a number.
TEST_F(Arg, NumbersConvertTowardZeroAndSaturate) {
  Run({
      C{"toward zero", "return T.Kinds.Int(2.9), T.Kinds.Int(-2.9)", {"2", "-2"}},
      C{"numeric text", "return T.Kinds.Int('12')", {"12"}},
      C{"above range",
        "return T.Kinds.Int(1e20), T.Kinds.Int(-1e20)",
        {"2147483647", "-2147483648"}},
      C{"not a number", "return T.Kinds.Int(0/0)", {"0"}},
      C{"unsigned below zero", "return T.Kinds.UInt(-5), T.Kinds.Int8(300)", {"0", "127"}},
      C{"float nearest",
        "return T.Kinds.Float(0.1), T.Kinds.Float(1e40)",
        {"0.10000000149012", "inf"}},
      C{"double as is", "return T.Kinds.Double(0.1)", {"0.1"}},
      C{"text", "return T.Kinds.Int('x')", {}, Bad("Int", "number", "string"), Trace::Without},
      C{"table", "return T.Kinds.Int({})", {}, Bad("Int", "number", "table")},
      C{"nil", "return T.Kinds.Int(nil)", {}, Bad("Int", "number", "nil")},
  });
}

// 9007199254740993 is 2^53 + 1, which a double cannot hold, so it survives only if the value never
// passes through a Lua number. A plain number is accepted as input but comes back as userdata.
// Numeric text, which Int accepts, is refused here.
TEST_F(Arg, SixtyFourBitIntegersCrossAsRuntimeValues) {
  Run({
      C{"pushed as int64", "local v = T.Kinds.Long(5) return type(v), v", {"userdata", "5"}},
      C{"beyond doubles",
        "return T.Kinds.Long(int64.new('9007199254740993'))",
        {"9007199254740993"}},
      C{"text is no long", "return T.Kinds.Long('5')", {}, Bad("Long", "long", "string")},
      C{"unsigned",
        "return T.Kinds.ULong(-1), T.Kinds.ULong(uint64.new('18446744073709551615'))",
        {"0", "18446744073709551615"}},
  });
}

// Lua's truthiness is not applied: 1 and nil are errors for a boolean, not true and false. For
// text, nil arrives as an empty string through Text, while OptText keeps it distinct as nil.
TEST_F(Arg, BooleansAndText) {
  Run({
      C{"boolean", "return T.Kinds.Bool(false)", {"false"}},
      C{"number is no boolean", "return T.Kinds.Bool(1)", {}, Bad("Bool", "boolean", "number")},
      C{"nil is no boolean", "return T.Kinds.Bool(nil)", {}, Bad("Bool", "boolean", "nil")},
      C{"number as text", "return T.Kinds.Text(12)", {"12"}},
      C{"nil is no text", "return T.Kinds.Text(nil) == '', T.Kinds.OptText(nil)", {"true", "nil"}},
      C{"table is no text", "return T.Kinds.Text({})", {}, Bad("Text", "string", "table")},
  });
}

// Bytes are counted by length, so the zero in the middle does not end them: three bytes go in and
// three come out, with index 2, counted from 1, holding the zero. They normally return as an array
// object, and a Lua string is returned only by BytesString. There nil raises its own error,
// without the bad-argument wording, because the fault lies in the result.
TEST_F(Arg, BytesFromStringsAndArrays) {
  Run({
      C{"zero bytes kept",
        "local b = T.Kinds.Bytes('a\\0b') return #b, b[2], b:string() == 'a\\0b'",
        {"3", "0", "true"}},
      C{"pushed as array object",
        "return type(T.Kinds.Bytes('x')), tostring(T.Kinds.Bytes('x'))",
        {"userdata", "bytes: 1"}},
      C{"as a string",
        "local s = T.Kinds.BytesString('a\\0b') return type(s), #s",
        {"string", "3"}},
      C{"no bytes as a string",
        "return T.Kinds.BytesString(nil)",
        {},
        "the member returned no bytes"},
      C{"nil is no bytes", "return T.Kinds.BytesSize(nil)", {"999"}},
      C{"table of bytes", "return T.Kinds.BytesSize({1, 2, 300})", {"3"}},
      C{"array object shared", "local b = T.Kinds.Bytes('xy') return T.Kinds.BytesSize(b)", {"2"}},
  });
}

// rawequal bypasses any equality metamethod, so these cases prove that the very same table, object
// or function returns, not an equal copy. Functions may be nil, but a value of another type is an
// error.
TEST_F(Arg, ReferencesAndAnyValues) {
  Run({
      C{"any number",
        "return T.Kinds.Any(5), T.Kinds.Any('s'), T.Kinds.Any(nil)",
        {"5", "s", "nil"}},
      C{"any keeps identity",
        "local t, o = {}, T.Base.Make('a') return rawequal(T.Kinds.Any(t), t), "
        "rawequal(T.Kinds.Any(o), o)",
        {"true", "true"}},
      C{"function",
        "local f = function() end return rawequal(T.Kinds.Fn(f), f), T.Kinds.Fn(nil)",
        {"true", "nil"}},
      C{"no function", "return T.Kinds.Fn(5)", {}, Bad("Fn", "function", "number")},
      C{"table", "local t = {} return rawequal(T.Kinds.Tbl(t), t)", {"true"}},
      C{"no table", "return T.Kinds.Tbl('t')", {}, Bad("Tbl", "table", "string")},
  });
}

// A vector returns as a new value with equal components, so changing one leaves the other alone.
// Array elements follow the scalar rules, which turns 2.9 into 2, and a bad element is reported
// with its position in the table. For objects, the error names the class, such as T.Base, and not
// just userdata. A nil pointer has extent 0, but a plain number is never taken as a pointer.
TEST_F(Arg, VectorsArraysTypesPointers) {
  Run({
      C{"vector copied",
        "local v = vec3.New(1, 2, 3) local w = T.Kinds.Vec(v) return w.x, w.z, rawequal(v, w)",
        {"1", "3", "false"}},
      C{"no vector", "return T.Kinds.Vec({})", {}, Bad("Vec", "vec3", "table")},
      C{"array from table",
        "local a = T.Kinds.Ints({1, 2.9, 3}) return #a, a[2], tostring(a)",
        {"3", "2", "int32[]: 3"}},
      C{"bad element",
        "return T.Kinds.Ints({1, 'x'})",
        {},
        Bad("Ints", "number at element 2", "string")},
      C{"no array", "return T.Kinds.Ints(5)", {}, Bad("Ints", "int32[]", "number")},
      C{"type object",
        "return T.Kinds.Type(typeof(T.Base)), T.Kinds.TypeName(nil)",
        {"T.Base", "none"}},
      C{"object is no type",
        "return T.Kinds.Type(T.Base.Make('b'))",
        {},
        Bad("Type", "Type", "T.Base")},
      C{"pointer",
        "local p = T.Kinds.MakePointer(16) return T.Kinds.PointerExtent(p), "
        "T.Kinds.PointerExtent(nil)",
        {"16", "0"}},
      C{"number is no pointer",
        "return T.Kinds.Pointer(5)",
        {},
        Bad("Pointer", "pointer", "number")},
  });
}

// Each enumeration value has one shared object, so scripts can compare them by identity. The
// number 1 is refused even though Green converts to 1, so the conversion runs only one way here.
// Value types are copied and cannot be nil, and an object of an unrelated class is refused by
// name.
TEST_F(Arg, EnumerationsAndValueTypes) {
  Run({
      C{"enumeration object",
        "return T.Kinds.Enum(T.Colour.Red), T.Colour.Green:ToInt()",
        {"Red", "1"}},
      C{"cached per value",
        "return rawequal(T.Kinds.Enum(T.Colour.Green), T.Colour.Green)",
        {"true"}},
      C{"number is no enumeration",
        "return T.Kinds.Enum(1)",
        {},
        Bad("Enum", "T.Colour", "number")},
      C{"nil is no enumeration", "return T.Kinds.Enum(nil)", {}, Bad("Enum", "T.Colour", "nil")},
      C{"value copied",
        "local c = T.Coord.New(1, 2) local d = T.Kinds.Value(c) return tostring(d), rawequal(c, d)",
        {"(1, 2)", "false"}},
      C{"nil is no value", "return T.Kinds.Value(nil)", {}, Bad("Value", "T.Coord", "nil")},
      C{"object of another class",
        "return T.Kinds.Object(T.Other.Make())",
        {},
        Bad("Object", "T.Base", "T.Other")},
  });
}

}  // namespace
}  // namespace tl
