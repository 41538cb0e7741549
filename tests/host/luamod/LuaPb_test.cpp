/*
 * Checks the Lua pb module against libprotobuf, and against protoc where it is installed. Messages
 * written in protobuf text format become reference bytes, which pb must decode to the expected Lua
 * table, and tables encoded by pb must parse back into an equal message. Further tests cover
 * schema queries, metatables, clearing the schema during an encode and the separation of Lua
 * states. The last group decodes, reads and encodes again, to show that field presence survives.
 * Bytes pass between C++ and Lua through globals, so each value must be set before the chunk that
 * uses it runs.
 */
#include "host/luamod/LuaPb.h"

#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include "host/luamod/PbFixture.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

using kvltest::PbTest;

using google::protobuf::util::MessageDifferencer;

// text and lua must describe the same message, since one row drives both the decode and the encode
// test.
struct WireRow {
  const char* type;
  const char* text;  // the message in libprotobuf's text format
  const char* lua;   // the same message as a Lua table
};

class PbWire : public PbTest, public ::testing::WithParamInterface<WireRow> {};

// Uses within, not same: the decoded table may also hold keys the row does not list, such as
// defaults or empty lists, and only the listed ones are compared.
TEST_P(PbWire, LibprotobufBytesDecodeToTheTable) {
  const WireRow& row = GetParam();
  // Handed over as a global with an explicit length, so zero bytes in the message arrive whole and
  // need no escaping in the chunk.
  lua.SetString("BYTES", ref.FromText(row.type, row.text)->SerializeAsString());
  EXPECT_EQ(lua.Run(std::string("within(") + row.lua + ", pb.decode('" + row.type + "', BYTES))"),
            "")
      << row.text;
}

TEST_P(PbWire, EncodedTableParsesInLibprotobuf) {
  const WireRow& row = GetParam();
  // Must stop the test on failure, because OUT would be unset and the parse below would work on an
  // empty string.
  ASSERT_EQ(lua.Run(std::string("OUT = pb.encode('") + row.type + "', " + row.lua + ")"), "");
  auto want = ref.FromText(row.type, row.text);
  auto got = ref.New(row.type);
  ASSERT_TRUE(got->ParseFromString(lua.GetString("OUT")));
  // Compares messages, not bytes, because map entries may be written in any order and still mean
  // the same.
  EXPECT_TRUE(MessageDifferencer::Equals(*want, *got))
      << "want " << want->ShortDebugString() << "\ngot " << got->ShortDebugString();
}

// 64-bit values a double cannot hold exactly are quoted: 9007199254740993 is 2^53 + 1 and would
// round to ...992 as a Lua number, while 9007199254740992 itself can stay a number. The same holds
// for map keys, so by_id has the string key '-9007199254740993' beside the plain number 5. Rows
// such as "number: 0" and "maybe: 0" set a field to zero explicitly, which must reach the wire and
// not be dropped as a default.
INSTANTIATE_TEST_SUITE_P(
    Messages, PbWire,
    ::testing::Values(
        WireRow{"kvltest.Scalars",
                "i32: 1 i64: 2 u32: 3 u64: 4 s32: 5 s64: 6 f32: 7 f64: 8 sf32: 9 sf64: 10 "
                "fl: 1.5 db: 2.25 b: true s: 'hi' by: '\\001\\000\\377' color: RED",
                "{i32=1, i64=2, u32=3, u64=4, s32=5, s64=6, f32=7, f64=8, sf32=9, sf64=10, "
                "fl=1.5, db=2.25, b=true, s='hi', by='\\1\\0\\255', color='RED'}"},
        WireRow{"kvltest.Scalars",
                "i32: -1 i64: -9007199254740993 s32: -2147483648 s64: -9223372036854775808 "
                "sf32: -7 sf64: -1 fl: -0.5 db: -1e300 color: BLUE",
                "{i32=-1, i64='-9007199254740993', s32=-2147483648, "
                "s64='-9223372036854775808', sf32=-7, sf64=-1, fl=-0.5, db=-1e300, "
                "color='BLUE'}"},
        WireRow{"kvltest.Scalars",
                "i32: 2147483647 i64: 9223372036854775807 u32: 4294967295 "
                "u64: 18446744073709551615 f32: 4294967295 f64: 9007199254740992 "
                "sf64: -9007199254740992",
                "{i32=2147483647, i64='9223372036854775807', u32=4294967295, "
                "u64='18446744073709551615', f32=4294967295, f64=9007199254740992, "
                "sf64=-9007199254740992}"},
        WireRow{"kvltest.Scalars", "i64: 9007199254740993 u64: 9007199254740993",
                "{i64='9007199254740993', u64='9007199254740993'}"},
        WireRow{"kvltest.Bag",
                "packed_ints: [1, -1, 300] packed_s64: [-2, 2] packed_doubles: [0.25] "
                "plain_ints: [0, 5] names: ['a', ''] colors: [RED, BLUE] "
                "items { id: 1 name: 'x' children { id: 2 children { id: 3 } } } items { id: 4 }",
                "{packed_ints={1, -1, 300}, packed_s64={-2, 2}, packed_doubles={0.25}, "
                "plain_ints={0, 5}, names={'a', ''}, colors={'RED', 'BLUE'}, "
                "items={{id=1, name='x', children={{id=2, children={{id=3}}}}}, {id=4}}}"},
        WireRow{"kvltest.Bag",
                "counts { key: 'a' value: 1 } counts { key: 'b' value: 0 } "
                "by_id { key: -9007199254740993 value { id: 7 } } by_id { key: 5 value { } } "
                "flags { key: true value: 'yes' } flags { key: false value: '' } "
                "tints { key: 4294967295 value: GREEN }",
                "{counts={a=1, b=0}, by_id={['-9007199254740993']={id=7}, [5]={}}, "
                "flags={[true]='yes', [false]=''}, tints={[4294967295]='GREEN'}}"},
        WireRow{"kvltest.Bag", "text: 't'", "{text='t'}"},
        WireRow{"kvltest.Bag", "thing { id: 1 } main { name: 'm' }",
                "{thing={id=1}, main={name='m'}}"},
        WireRow{"kvltest.Bag", "number: 0", "{number=0}"},
        WireRow{"kvltest.Bag", "maybe: 0", "{maybe=0}"},
        WireRow{"kvltest.Bag", "at { seconds: 1700000000 nanos: 5 } last: 7",
                "{at={seconds=1700000000, nanos=5}, last=7}"},
        WireRow{"kvltest2.Legacy",
                "id: 1 title: 't' big: 5 level: LOW nums: [1, 2] packed_nums: [3, -4] "
                "Extra { a: 9 b: 'g' } flag: false",
                "{id=1, title='t', big=5, level='LOW', nums={1, 2}, packed_nums={3, -4}, "
                "extra={a=9, b='g'}, flag=false}"},
        WireRow{"kvltest2.Legacy", "id: -5 ratio: 0.5 title: ''", "{id=-5, ratio=0.5, title=''}"}));

// Unknown names and numbers give nil instead of an error. Map entry types are hidden, so
// kvltest.Bag.CountsEntry is nil although the nested Legacy.Extra is listed. The field list is
// indexed by position, not by field number: f[18] has number 536870911, the highest protobuf
// allows. In the last check the bytes 80 01 form the varint 128, which is field 16 with wire type
// 0, and 4d is 77. No Color has that number, so the decoded value stays a number.
TEST_F(PbTest, ListsTypesFieldsAndEnums) {
  EXPECT_EQ(lua.Run(R"(
    same({'google.protobuf.Timestamp', 'kvltest.Bag', 'kvltest.BagFlipped', 'kvltest.Item',
          'kvltest.Node', 'kvltest.Outer', 'kvltest.Scalars', 'kvltest.Thin', 'kvltest2.Legacy',
          'kvltest2.Legacy.Extra'}, pb.types())
    same({'kvltest.Color', 'kvltest2.Level'}, pb.enums())
    same('enum', pb.type('kvltest.Color'))
    same(nil, pb.type('kvltest.Bag.CountsEntry'))
    same(nil, pb.fields('nope'))
    local f = pb.fields('kvltest.Bag')
    same(18, #f)
    same({name='packed_ints', number=1, type='int32', label='repeated', packed=true}, f[1])
    same({name='plain_ints', number=4, type='int32', label='repeated', packed=false}, f[4])
    same({name='colors', number=7, type='enum', label='repeated', packed=true,
          type_name='kvltest.Color'}, f[7])
    same({name='by_id', number=9, type='message', label='repeated', packed=false, map=true,
          key='int64', value='message', type_name='kvltest.Item'}, f[9])
    same({name='thing', number=15, type='message', label='optional', packed=false,
          type_name='kvltest.Item', oneof='choice'}, f[15])
    same({name='last', number=536870911, type='int32', label='optional', packed=false}, f[18])
    same('required', pb.fields('kvltest2.Legacy')[1].label)
    same('group', pb.fields('kvltest2.Legacy')[8].type)
    same(-3, pb.enum('kvltest.Color', 'BLUE'))
    same('BLUE', pb.enum('.kvltest.Color', -3))
    same(nil, pb.enum('kvltest.Color', 9))
    same(nil, pb.enum('kvltest.Color', 1.5))
    same(nil, pb.enum('kvltest.Color', 'PURPLE'))
    same(nil, pb.enum('nope', 1))
    same(2, pb.decode('kvltest.Scalars', pb.encode('kvltest.Scalars', {color=2})).color == 'GREEN' and 2)
    same(77, pb.decode('kvltest.Scalars', unhex('80014d')).color)  -- a number the schema lacks
  )"),
            "");
}

// The name is not in t itself, so it is encoded only if fields are read by normal indexing and not
// by raw access. The decoded table is compared in full, which is why the empty children list has
// to be named.
TEST_F(PbTest, EncodeReadsFieldsThroughMetatables) {
  EXPECT_EQ(lua.Run(R"(
    local proto = {name='from the class'}
    local t = setmetatable({id=1}, {__index=proto})
    same({id=1, name='from the class', children={}}, pb.decode('kvltest.Item', pb.encode('kvltest.Item', t)))
  )"),
            "");
}

// A metamethod that clears the schema mid-encode must not pull it from under the call.
TEST_F(PbTest, ClearFromInsideAnEncodeLeavesThatCallWhole) {
  // The child is empty, so pb asks __index for each field it looks up, and the lookup of 'name'
  // clears the schema while the outer Item is still being written. The result should be one tag
  // byte and a zero length byte, so sub(3) leaves nothing. The empty pb.types() then proves that
  // the clear did take effect.
  EXPECT_EQ(lua.Run(R"(
    local t = setmetatable({}, {__index=function(_, k) if k == 'name' then pb.clear() end end})
    same('', pb.encode('kvltest.Item', {children={t}}):sub(3))
    same({}, pb.types())
  )"),
            "");
}

// Only a loads the descriptor set. If the schema were shared by the process, b would find
// kvltest.Item too.
TEST(Pb, EachStateHasItsOwnSchema) {
  kvltest::LuaModState a, b;
  a.SetString("DESC", kvltest::ReadFixtureDescriptorSet());
  ASSERT_EQ(a.Run("assert(pb.load(DESC))"), "");
  EXPECT_EQ(a.Run("same('message', pb.type('kvltest.Item'))"), "");
  EXPECT_EQ(b.Run("same(nil, pb.type('kvltest.Item')) assert(pb == package.loaded.pb)"), "");
}

}  // namespace

namespace {

// protoc's own reading of wire bytes, or "" when protoc is not installed.
std::string ProtocText(const std::string& type, const std::string& bytes) {
  const std::string dir = std::string(KVL_SOURCE_DIR) + "/tests/fixtures/proto";
  kvltest::TempDir tmp;
  const std::string in = tmp.Path() / "in.bin", out = tmp.Path() / "out.txt";
  // The temporary stream is closed at the end of this statement, so the bytes are on disk before
  // protoc opens the file. Binary mode keeps them unchanged.
  std::ofstream(in, std::ios::binary) << bytes;
  // protoc takes the message on standard input and prints text on standard output, so both are
  // redirected to files. The single quotes keep a path with spaces as one shell word.
  const std::string cmd = "protoc --decode=" + type + " -I '" + dir +
                          "' luamod2.proto luamod3.proto < '" + in + "' > '" + out +
                          "' 2>/dev/null";
  // A missing protoc and one that rejects the bytes both end here, so callers cannot tell the two
  // apart from "".
  if (std::system(cmd.c_str()) != 0) return "";
  std::ifstream text(out);
  return std::string(std::istreambuf_iterator<char>(text), {});
}

// reads is pasted into an assert as a Lua expression over t, so it must be a single expression.
struct RoundTrip {
  const char* type;
  const char* text;   // the message, in the text form
  const char* reads;  // what reads of the decoded table see (Lua, true when right)
};

class PbRoundTrip : public kvltest::PbTest, public ::testing::WithParamInterface<RoundTrip> {};

// Absent fields stay absent through decode and encode; fields set to their default stay set.
TEST_P(PbRoundTrip, DecodeThenEncodeGivesTheSameMessage) {
  const RoundTrip& c = GetParam();
  // These bytes are the reference for everything below: the input to decode, and the exact output
  // expected from encode.
  const std::string bytes = ref.FromText(c.type, c.text)->SerializeAsString();
  lua.SetString("BYTES", bytes);
  lua.SetString("TYPE", c.type);
  // The reads come before the encode on purpose. If reading an absent field stored its default in
  // t, that field would count as set and show up as extra bytes in AGAIN.
  ASSERT_EQ(lua.Run(std::string("local t = pb.decode(TYPE, BYTES)\n"
                                "assert(") +
                    c.reads +
                    ", 'reads')\n"
                    "AGAIN = pb.encode(TYPE, t)"),
            "");
  const std::string again = lua.GetString("AGAIN");
  // Byte equality is stricter than message equality and shows any added or lost field. It can be
  // asked for here because no row contains a map, whose entry order could differ.
  EXPECT_EQ(again, bytes) << c.text;
  const std::string want = ProtocText(c.type, bytes);
  // An empty text means protoc gave no reading or the message has no fields. The byte comparison
  // above then stands alone.
  if (!want.empty()) {
    EXPECT_EQ(ProtocText(c.type, again), want) << c.text;
  }
}

// The first two rows differ in presence, not in what title reads as: 'untitled' comes from the
// schema in one and from the wire in the other, and only the second may write it back. Likewise an
// empty Bag must encode to no bytes, while "maybe: 0" must keep its field.
INSTANTIATE_TEST_SUITE_P(
    Messages, PbRoundTrip,
    ::testing::Values(
        RoundTrip{"kvltest2.Legacy", "id: 5",
                  "t.title == 'untitled' and t.ratio == 0.5 and t.level == 'HIGH' and "
                  "t.flag == false and tostring(t.big) == '9007199254740993'"},
        RoundTrip{"kvltest2.Legacy", "id: 1 title: 'untitled' flag: false",
                  "t.title == 'untitled' and t.flag == false and t.ratio == 0.5"},
        RoundTrip{"kvltest2.Legacy", "id: 2 Extra { a: 3 }", "t.extra.a == 3 and t.extra.b == ''"},
        RoundTrip{"kvltest.Bag", "", "t.maybe == 0 and t.last == 0"},
        RoundTrip{"kvltest.Bag", "maybe: 0", "t.maybe == 0"}));

// Guards the helper itself. A broken command line or path would make ProtocText return "", which
// the round trip test passes over without failing.
TEST(ProtocPresence, TheInstalledProtocIsUsedWhenThere) {
  if (std::system("protoc --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no protoc";
  // 08 is the tag for field 1 as a varint and 05 is its value. The length is given explicitly, as
  // is needed for wire bytes that may contain zeros.
  EXPECT_NE(ProtocText("kvltest2.Legacy", std::string("\x08\x05", 2)), "");
}

}  // namespace
