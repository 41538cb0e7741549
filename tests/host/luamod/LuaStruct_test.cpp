/*
 * Checks the Lua struct module by running small chunks in a new Lua state for each test. A table
 * of formats is packed, compared with expected bytes in hex and unpacked again, so one row covers
 * both directions and, where the format has a fixed size, struct.size too. Separate tests cover
 * the start position and the rounding of fractions, and a second table lists calls that must raise
 * an error with a given text. The helpers same, raises and unhex come from the state's prelude,
 * and an empty string from Run means success.
 */
#include "host/luamod/LuaStruct.h"

#include <gtest/gtest.h>

#include "host/luamod/LuaModState.h"

namespace {

// values is pasted into the chunk twice, so it must be written in the form unpack returns. The
// comparison is strict about type: a quoted 64-bit integer has to come back as a string, a plain
// one as a number.
struct PackRow {
  const char* fmt;
  const char* values;  // Lua expressions, as passed to pack and expected back from unpack
  const char* hex;
};

class StructPack : public ::testing::TestWithParam<PackRow> {};

TEST_P(StructPack, PacksToBytesAndUnpacksBack) {
  const PackRow& row = GetParam();
  kvltest::LuaModState lua;
  // unpack returns the values followed by the position after the last byte read, hence the extra
  // #got + 1 in the expected list. The size check is skipped for 's' and 'c0', whose length
  // depends on the data, because struct.size raises an error for them.
  std::string code =
      std::string("local fmt, want = '") + row.fmt + "', unhex('" + row.hex +
      "')\n"
      "local got = struct.pack(fmt, " +
      row.values +
      ")\n"
      "if got ~= want then error('packed ' .. hex(got)) end\n"
      "local back = {struct.unpack(fmt, got)}\n"
      "same({" +
      row.values +
      ", #got + 1}, back)\n"
      "if not fmt:find('s') and not fmt:find('c0') then same(#got, struct.size(fmt)) end\n";
  EXPECT_EQ(lua.Run(code), "") << row.fmt;
}

// "!4 b i" puts b at offset 0, pads three bytes and starts i at 4, giving 8 bytes. "!2 b i" caps
// the alignment at 2, so i starts at offset 2 and the total is 6. In ">I2c0" the value 3 is the
// length of 'xyz', and unpack returns both. The "=I" row uses native byte order, so its expected
// bytes hold on a little-endian host.
INSTANTIATE_TEST_SUITE_P(
    Formats, StructPack,
    ::testing::Values(PackRow{"<i", "1", "01000000"}, PackRow{">i", "-2", "fffffffe"},
                      PackRow{"<b B", "-128, 255", "80ff"},
                      PackRow{">h H", "-32768, 65535", "8000ffff"},
                      PackRow{"<l", "-1", "ffffffffffffffff"},
                      PackRow{"<L", "'18446744073709551615'", "ffffffffffffffff"},
                      PackRow{"<i8", "'-9223372036854775808'", "0000000000000080"},
                      PackRow{">I8", "9007199254740992", "0020000000000000"},
                      PackRow{">I8", "'9007199254740993'", "0020000000000001"},
                      PackRow{">l", "-9007199254740992", "ffe0000000000000"},
                      PackRow{">I3 i3", "0x123456, -2", "123456fffffe"},
                      PackRow{"<I7", "'72057594037927935'", "ffffffffffffff"},
                      PackRow{"<i1 I2", "-1, 258", "ff0201"}, PackRow{"<f", "1.5", "0000c03f"},
                      PackRow{">d", "-2", "c000000000000000"}, PackRow{"=I", "1", "01000000"},
                      PackRow{"c3", "'abc'", "616263"}, PackRow{"s s", "'hi', ''", "68690000"},
                      PackRow{">I2c0", "3, 'xyz'", "000378797a"},
                      PackRow{"<B c0 B", "0, '', 7", "0007"}, PackRow{"b x b", "1, 2", "010002"},
                      PackRow{"!4 b i", "1, 2", "0100000002000000"},
                      PackRow{"!2 b i", "1, 2", "010002000000"},
                      PackRow{"! b d", "1, 0",
                              "0100000000000000"
                              "0000000000000000"},
                      PackRow{"!8 b i3 h", "1, 2, 3", "01000000020000000300"},
                      PackRow{"!4 >b f", "1, 0.5", "010000003f000000"},
                      PackRow{" < i \t h ", "7, 8", "070000000800"}));

// s is the four bytes 01 00 02 00. Position 3 and position -2 name the same byte, and reading two
// bytes from there ends at 5. An empty format reads nothing and returns the start position. In the
// last case reading starts at offset 1, alignment moves it to offset 4, and the four bytes there
// give 7 with 9 as the next position.
TEST(Struct, UnpackStartsAtInitAndReportsNextPosition) {
  kvltest::LuaModState lua;
  EXPECT_EQ(lua.Run(R"(
    local s = struct.pack("<hh", 1, 2)
    same({2, 5}, {struct.unpack("<h", s, 3)})
    same({2, 5}, {struct.unpack("<h", s, -2)})
    same({5}, {struct.unpack("", s, 5)})
    -- alignment counts from the start of the string, not from init
    same({7, 9}, {struct.unpack("!4 i", "xxxx\7\0\0\0", 2)})
  )"),
            "");
}

// The negative case tells truncation from floor: -1.9 must pack as -1, where floor would give -2.
TEST(Struct, FractionsAreCutTowardsZero) {
  kvltest::LuaModState lua;
  EXPECT_EQ(lua.Run(R"(
    same(struct.pack("b", 1), struct.pack("b", 1.9))
    same(struct.pack("b", -1), struct.pack("b", -1.9))
  )"),
            "");
}

// text is searched for as a plain substring, so a row may give just the telling part of the
// message.
struct ErrorRow {
  const char* call;
  const char* text;
};

class StructError : public ::testing::TestWithParam<ErrorRow> {};

TEST_P(StructError, RaisesAScriptError) {
  kvltest::LuaModState lua;
  // The long brackets let the expected text contain quotes, as many of these messages do, without
  // escaping.
  std::string code = std::string("raises(function() local _ = ") + GetParam().call + " end, [==[" +
                     GetParam().text + "]==])";
  EXPECT_EQ(lua.Run(code), "") << GetParam().call;
}

// Many rows sit just past a limit: 2^31 for a signed 4-byte integer, 256 for one byte, 2^63 and
// 2^64 for the 8-byte kinds. '!4 b i' fails on seven bytes because padding brings its size to
// eight. In '>I2c0' the bytes 00 09 announce nine characters where only three follow. Position 6
// is refused for a four-byte string, whereas 5, just past the end, is accepted as a start
// elsewhere in these tests.
INSTANTIATE_TEST_SUITE_P(
    Cases, StructError,
    ::testing::Values(
        ErrorRow{"struct.pack('<i', 2^31)", "integer 2147483648 out of range for option 'i4'"},
        ErrorRow{"struct.pack('<I', -1)", "out of range"},
        ErrorRow{"struct.pack('<B', 256)", "out of range"},
        ErrorRow{"struct.pack('<L', 2^64)", "out of range"},
        ErrorRow{"struct.pack('<l', '9223372036854775808')", "out of range"},
        ErrorRow{"struct.pack('<i', 0/0)", "NaN"},
        ErrorRow{"struct.pack('<i', 'x')",
                 "bad argument #2 to 'pack' (number expected, got string)"},
        ErrorRow{"struct.pack('<i')", "number expected, got no value"},
        ErrorRow{"struct.pack('i9', 1)", "integer size 9 is out of range 1..8"},
        ErrorRow{"struct.pack('I0', 1)", "integer size 0 is out of range 1..8"},
        ErrorRow{"struct.pack('i99999999999999999999', 1)", "integer size too large"},
        ErrorRow{"struct.pack('z')", "invalid format option 'z'"},
        ErrorRow{"struct.pack('!3')", "alignment 3 is not a power of 2"},
        ErrorRow{"struct.pack('s', 'a\\0b')", "string contains zeros"},
        ErrorRow{"struct.pack('c5', 'abc')", "string too short"},
        ErrorRow{"struct.unpack('<i', 'ab')", "data string too short"},
        ErrorRow{"struct.unpack('!4 b i', 'abcdefg')", "data string too short"},
        ErrorRow{"struct.unpack('c99999999999', 'abc')", "data string too short"},
        ErrorRow{"struct.unpack('s', 'abc')", "unfinished string in data"},
        ErrorRow{"struct.unpack('c0', 'abc')", "option 'c0' needs a length unpacked before it"},
        ErrorRow{"struct.unpack('>I2c0', '\\0\\9abc')", "data string too short"},
        ErrorRow{"struct.unpack('s c0', 'a\\0bc')", "needs a non-negative integer length"},
        ErrorRow{"struct.unpack('<i', 'abcd', 6)", "initial position out of string"},
        ErrorRow{"struct.unpack('<i', 'abcd', 1.5)", "initial position out of string"},
        ErrorRow{"struct.size('i s')", "options 's' and 'c0' have no fixed size"},
        ErrorRow{"struct.size('c0')", "no fixed size"}));

// The global, the package.loaded entry and the result of require must be one table, so a change
// made through one is seen through the others.
TEST(Struct, RegistersAsGlobalAndLoadedModule) {
  kvltest::LuaModState lua;
  EXPECT_EQ(lua.Run("assert(struct == package.loaded.struct and require('struct') == struct)"), "");
}

}  // namespace
