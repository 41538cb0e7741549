/*
 * Checks which Lua values pb.encode accepts and which bytes it leaves out. A table of rows covers
 * the refusals, each run as its own test on a new Lua state with the schema loaded, and one
 * further test compares exact output for zero values. Round trips of valid data are exercised by
 * the decoder's tests.
 */
#include "host/luamod/PbEncoder.h"

#include <gtest/gtest.h>

#include "host/luamod/PbFixture.h"

namespace {

using kvltest::PbTest;

class PbEncodeError : public PbTest, public ::testing::WithParamInterface<kvltest::ErrorRow> {};

TEST_P(PbEncodeError, RaisesAScriptError) {
  EXPECT_EQ(lua.Run(kvltest::RaisesCode(GetParam())), "") << GetParam().call;
}

// The numeric rows sit just past a limit: 2^31 for int32, 2^63 for int64 and 2^64 for uint64, the
// last written as a string so that no digit is lost. The hole row matters because {nil, 2} has a
// value at index 2 and none at 1, which a repeated field cannot express. In the Node row the table
// contains itself, so the depth limit is what ends the recursion.
INSTANTIATE_TEST_SUITE_P(
    Rows, PbEncodeError,
    ::testing::Values(
        kvltest::ErrorRow{
            "pb.encode('kvltest.Scalars', {i32=2^31})",
            "pb.encode: field 'kvltest.Scalars.i32': 2147483648 is out of range for int32"},
        kvltest::ErrorRow{"pb.encode('kvltest.Scalars', {i32=1.5})",
                          "number has no integer representation"},
        kvltest::ErrorRow{"pb.encode('kvltest.Scalars', {u32=-1})",
                          "-1 is out of range for uint32"},
        kvltest::ErrorRow{"pb.encode('kvltest.Scalars', {u64='18446744073709551616'})",
                          "out of range for uint64"},
        kvltest::ErrorRow{"pb.encode('kvltest.Scalars', {i64=2^63})", "out of range for int64"},
        kvltest::ErrorRow{"pb.encode('kvltest.Scalars', {sf32=0/0})", "number is NaN"},
        kvltest::ErrorRow{"pb.encode('kvltest.Scalars', {i64='12x'})",
                          "number expected, got string"},
        kvltest::ErrorRow{"pb.encode('kvltest.Scalars', {b=1})", "boolean expected, got number"},
        kvltest::ErrorRow{"pb.encode('kvltest.Scalars', {db='x'})", "number expected, got string"},
        kvltest::ErrorRow{"pb.encode('kvltest.Scalars', {s={}})", "string expected, got table"},
        kvltest::ErrorRow{"pb.encode('kvltest.Scalars', {color='PURPLE'})",
                          "'PURPLE' is not a value of 'kvltest.Color'"},
        kvltest::ErrorRow{"pb.encode('kvltest.Bag', {items={1}})", "table expected, got number"},
        kvltest::ErrorRow{"pb.encode('kvltest.Bag', {names='a'})", "table expected, got string"},
        kvltest::ErrorRow{"pb.encode('kvltest.Bag', {packed_ints={nil, 2}})", "hole at index 1"},
        kvltest::ErrorRow{"pb.encode('kvltest.Bag', {by_id={x={}}})",
                          "field 'kvltest.Bag.ByIdEntry.key': number expected, got string"},
        kvltest::ErrorRow{"pb.encode('kvltest.Bag', {number=1, text='a'})",
                          "oneof 'choice' already has 'number' set"},
        kvltest::ErrorRow{"pb.encode('kvltest2.Legacy', {})",
                          "field 'kvltest2.Legacy.id': required field is missing"},
        kvltest::ErrorRow{
            "pb.encode('kvltest.Node', (function() local t = {} t.next = t return t end)())",
            "'kvltest.Node' nested too deep"},
        kvltest::ErrorRow{"pb.encode('nope.X', {})",
                          "pb: unknown message type 'nope.X' (not loaded)"},
        kvltest::ErrorRow{"pb.encode('kvltest.Item', 5)",
                          "bad argument #2 to 'encode' (table expected, got number)"}));

TEST_F(PbTest, ZeroValuesWithoutPresenceAreNotWritten) {
  // A zero in a field without presence reads the same as an absent one, so it costs no bytes.
  // Where presence exists the zero must be sent: 08 00 is id = 0, 58 00 is field 11 = false, and
  // 80 01 00 is field 16 = 0, whose tag of 128 takes two bytes.
  EXPECT_EQ(lua.Run(R"(
    same('', pb.encode('kvltest.Scalars', {i32=0, i64='0', s='', b=false, color='COLOR_NONE',
                                           fl=0, by=''}))
    -- proto2 optional fields have presence: a false that is set is sent
    same('08005800', hex(pb.encode('kvltest2.Legacy', {id=0, flag=false})))
    same('8001' .. '00', hex(pb.encode('kvltest.Bag', {maybe=0})))
  )"),
            "");
}

}  // namespace
