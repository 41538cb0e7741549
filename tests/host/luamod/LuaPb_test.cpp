#include "host/luamod/LuaPb.h"

#include <google/protobuf/unknown_field_set.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include "host/luamod/LuaModState.h"
#include "host/luamod/PbReference.h"

namespace {

using google::protobuf::util::MessageDifferencer;

class PbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lua.SetString("DESC", Desc());
    ASSERT_EQ(lua.Run("assert(pb.load(DESC))"), "");
  }
  static const std::string& Desc() {
    static const std::string desc = kvltest::ReadFixtureDescriptorSet();
    return desc;
  }

  kvltest::PbReference ref{Desc()};
  kvltest::LuaModState lua;
};

struct WireRow {
  const char* type;
  const char* text;  // the message in libprotobuf's text format
  const char* lua;   // the same message as a Lua table
};

class PbWire : public PbTest, public ::testing::WithParamInterface<WireRow> {};

TEST_P(PbWire, LibprotobufBytesDecodeToTheTable) {
  const WireRow& row = GetParam();
  lua.SetString("BYTES", ref.FromText(row.type, row.text)->SerializeAsString());
  EXPECT_EQ(lua.Run(std::string("within(") + row.lua + ", pb.decode('" + row.type + "', BYTES))"),
            "")
      << row.text;
}

TEST_P(PbWire, EncodedTableParsesInLibprotobuf) {
  const WireRow& row = GetParam();
  ASSERT_EQ(lua.Run(std::string("OUT = pb.encode('") + row.type + "', " + row.lua + ")"), "");
  auto want = ref.FromText(row.type, row.text);
  auto got = ref.New(row.type);
  ASSERT_TRUE(got->ParseFromString(lua.GetString("OUT")));
  EXPECT_TRUE(MessageDifferencer::Equals(*want, *got))
      << "want " << want->ShortDebugString() << "\ngot " << got->ShortDebugString();
}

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

TEST_F(PbTest, AbsentFieldsDecodeToTheirDefaults) {
  EXPECT_EQ(lua.Run(R"(
    same({i32=0, i64=0, u32=0, u64=0, s32=0, s64=0, f32=0, f64=0, sf32=0, sf64=0, fl=0, db=0,
          b=false, s='', by='', color='COLOR_NONE'}, pb.decode('kvltest.Scalars', ''))
    -- messages, oneof members and proto3 optional fields stay absent
    same({packed_ints={}, packed_s64={}, packed_doubles={}, plain_ints={}, names={}, items={},
          colors={}, counts={}, by_id={}, flags={}, tints={}, last=0}, pb.decode('kvltest.Bag', ''))
    same({id=0, title='untitled', big='9007199254740993', level='HIGH', ratio=0.5, nums={},
          packed_nums={}, flag=false}, pb.decode('kvltest2.Legacy', ''))
  )"),
            "");
}

TEST_F(PbTest, ZeroValuesWithoutPresenceAreNotWritten) {
  EXPECT_EQ(lua.Run(R"(
    same('', pb.encode('kvltest.Scalars', {i32=0, i64='0', s='', b=false, color='COLOR_NONE',
                                           fl=0, by=''}))
    -- proto2 optional fields have presence: a false that is set is sent
    same('08005800', hex(pb.encode('kvltest2.Legacy', {id=0, flag=false})))
    same('8001' .. '00', hex(pb.encode('kvltest.Bag', {maybe=0})))
  )"),
            "");
}

TEST_F(PbTest, PackingFollowsTheSchemaOnEncodeAndEitherFormDecodes) {
  EXPECT_EQ(lua.Run(R"(
    same('0a020102', hex(pb.encode('kvltest.Bag', {packed_ints={1, 2}})))
    same('20012002', hex(pb.encode('kvltest.Bag', {plain_ints={1, 2}})))
  )"),
            "");
  auto flipped = ref.FromText("kvltest.BagFlipped", "packed_ints: [1, 2] plain_ints: [3, -4]");
  lua.SetString("BYTES", flipped->SerializeAsString());
  EXPECT_EQ(lua.Run("within({packed_ints={1, 2}, plain_ints={3, -4}}, "
                    "pb.decode('kvltest.Bag', BYTES))"),
            "");
}

TEST_F(PbTest, UnknownFieldsOfEveryWireTypeAreSkipped) {
  auto item = ref.FromText("kvltest.Item", "id: 3 name: 'n'");
  auto* unknown = item->GetReflection()->MutableUnknownFields(item.get());
  unknown->AddVarint(100, 5);
  unknown->AddFixed32(101, 6);
  unknown->AddFixed64(102, 7);
  unknown->AddLengthDelimited(103, "skip me");
  auto* group = unknown->AddGroup(104);
  group->AddVarint(1, 1);
  group->AddGroup(2)->AddLengthDelimited(3, "deep");
  lua.SetString("BYTES", item->SerializeAsString());
  // Known fields sent with a wire type other than their own are skipped too.
  EXPECT_EQ(lua.Run(R"(
    same({id=3, name='n', children={}}, pb.decode('kvltest.Item', BYTES))
    same({id=0}, pb.decode('kvltest.Thin', unhex('0d01000000') .. pb.encode('kvltest.Bag', {text='x'})))
  )"),
            "");
}

TEST_F(PbTest, RepeatedOccurrencesFollowTheWireRules) {
  // The last oneof member wins; a singular message seen twice is merged; libprotobuf agrees.
  ASSERT_EQ(lua.Run(R"(
    BYTES = pb.encode('kvltest.Bag', {number=5, main={id=1}}) ..
            pb.encode('kvltest.Bag', {text='t', main={name='n'}})
    within({text='t', main={id=1, name='n'}}, pb.decode('kvltest.Bag', BYTES))
    assert(pb.decode('kvltest.Bag', BYTES).number == nil)
  )"),
            "");
  auto got = ref.New("kvltest.Bag");
  ASSERT_TRUE(got->ParseFromString(lua.GetString("BYTES")));
  EXPECT_EQ(got->ShortDebugString(), "main { id: 1 name: \"n\" } text: \"t\"");
}

}  // namespace
