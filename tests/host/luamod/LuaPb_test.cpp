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

struct ErrorRow {
  const char* call;
  const char* text;
};

class PbError : public PbTest, public ::testing::WithParamInterface<ErrorRow> {};

TEST_P(PbError, RaisesAScriptError) {
  std::string code = std::string("raises(function() local _ = ") + GetParam().call + " end, [==[" +
                     GetParam().text + "]==])";
  EXPECT_EQ(lua.Run(code), "") << GetParam().call;
}

INSTANTIATE_TEST_SUITE_P(
    Encode, PbError,
    ::testing::Values(
        ErrorRow{"pb.encode('kvltest.Scalars', {i32=2^31})",
                 "pb.encode: field 'kvltest.Scalars.i32': 2147483648 is out of range for int32"},
        ErrorRow{"pb.encode('kvltest.Scalars', {i32=1.5})", "number has no integer representation"},
        ErrorRow{"pb.encode('kvltest.Scalars', {u32=-1})", "-1 is out of range for uint32"},
        ErrorRow{"pb.encode('kvltest.Scalars', {u64='18446744073709551616'})",
                 "out of range for uint64"},
        ErrorRow{"pb.encode('kvltest.Scalars', {i64=2^63})", "out of range for int64"},
        ErrorRow{"pb.encode('kvltest.Scalars', {sf32=0/0})", "number is NaN"},
        ErrorRow{"pb.encode('kvltest.Scalars', {i64='12x'})", "number expected, got string"},
        ErrorRow{"pb.encode('kvltest.Scalars', {b=1})", "boolean expected, got number"},
        ErrorRow{"pb.encode('kvltest.Scalars', {db='x'})", "number expected, got string"},
        ErrorRow{"pb.encode('kvltest.Scalars', {s={}})", "string expected, got table"},
        ErrorRow{"pb.encode('kvltest.Scalars', {color='PURPLE'})",
                 "'PURPLE' is not a value of 'kvltest.Color'"},
        ErrorRow{"pb.encode('kvltest.Bag', {items={1}})", "table expected, got number"},
        ErrorRow{"pb.encode('kvltest.Bag', {names='a'})", "table expected, got string"},
        ErrorRow{"pb.encode('kvltest.Bag', {packed_ints={nil, 2}})", "hole at index 1"},
        ErrorRow{"pb.encode('kvltest.Bag', {by_id={x={}}})",
                 "field 'kvltest.Bag.ByIdEntry.key': number expected, got string"},
        ErrorRow{"pb.encode('kvltest.Bag', {number=1, text='a'})",
                 "oneof 'choice' already has 'number' set"},
        ErrorRow{"pb.encode('kvltest2.Legacy', {})",
                 "field 'kvltest2.Legacy.id': required field is missing"},
        ErrorRow{"pb.encode('kvltest.Node', (function() local t = {} t.next = t return t end)())",
                 "'kvltest.Node' nested too deep"},
        ErrorRow{"pb.encode('nope.X', {})", "pb: unknown message type 'nope.X' (not loaded)"},
        ErrorRow{"pb.encode('kvltest.Item', 5)",
                 "bad argument #2 to 'encode' (table expected, got number)"}));

INSTANTIATE_TEST_SUITE_P(
    Decode, PbError,
    ::testing::Values(
        ErrorRow{"pb.decode('kvltest.Item', unhex('08'))",
                 "pb.decode: bad bytes for 'kvltest.Item': truncated varint"},
        ErrorRow{"pb.decode('kvltest.Item', unhex('08ffffffffffffffffffff01'))",
                 "truncated varint"},
        ErrorRow{"pb.decode('kvltest.Item', unhex('1205616263'))", "length past the end"},
        ErrorRow{"pb.decode('kvltest.Item', unhex('12ffffffff0f'))", "length past the end"},
        ErrorRow{"pb.decode('kvltest.Item', unhex('1a0308'))", "length past the end"},
        ErrorRow{"pb.decode('kvltest.Item', unhex('1a0108'))",
                 "bad bytes for 'kvltest.Item': truncated varint"},
        ErrorRow{"pb.decode('kvltest.Item', unhex('0001'))", "bad field number"},
        ErrorRow{"pb.decode('kvltest.Item', unhex('8080808080'))", "truncated tag"},
        ErrorRow{"pb.decode('kvltest.Item', unhex('f8ffffff1f01'))", "bad field number"},
        ErrorRow{"pb.decode('kvltest.Item', unhex('0f'))", "bad wire type"},
        ErrorRow{"pb.decode('kvltest.Item', unhex('0c'))", "end of group without its start"},
        ErrorRow{"pb.decode('kvltest.Item', unhex('a306'))", "group without its end"},
        ErrorRow{"pb.decode('kvltest.Item', unhex('a306ac06'))", "mismatched end of group"},
        ErrorRow{"pb.decode('kvltest2.Legacy', unhex('43'))", "group without its end"},
        ErrorRow{"pb.decode('kvltest.Scalars', unhex('3d0100'))", "truncated fixed32"},
        ErrorRow{"pb.decode('kvltest.Bag', unhex('1a0400000000'))", "truncated fixed64"},
        ErrorRow{"pb.decode('kvltest.Bag', unhex('0a0201'))", "length past the end"},
        ErrorRow{"pb.decode('kvltest.Bag', unhex('420308'))", "length past the end"},
        ErrorRow{"pb.decode('kvltest.Bag', unhex('4202' .. '0a05'))", "length past the end"},
        ErrorRow{"pb.decode('kvltest.Item', {})",
                 "bad argument #2 to 'decode' (string expected, got table)"},
        ErrorRow{"pb.decode('kvltest.Nope', '')", "unknown message type 'kvltest.Nope'"}));

// Nesting past the limit is refused, known or skipped, instead of running out of stack.
TEST_F(PbTest, DeepNestingIsBounded) {
  auto nodes = [](int levels) {  // Node{next=Node{next=...}}
    std::string bytes;
    for (int i = 0; i < levels; ++i) {
      std::string len;
      for (size_t n = bytes.size();; n >>= 7) {
        len.push_back(static_cast<char>(n < 0x80 ? n : ((n & 0x7f) | 0x80)));
        if (n < 0x80) break;
      }
      bytes = "\x0a" + len + bytes;
    }
    return bytes;
  };
  std::string groups;  // unknown field 100 as groups nested far too deep
  for (int i = 0; i < 100000; ++i) groups += "\xa3\x06";
  for (int i = 0; i < 100000; ++i) groups += "\xa4\x06";
  lua.SetString("OK", nodes(99));
  lua.SetString("DEEP", nodes(101));
  lua.SetString("GROUPS", groups);
  EXPECT_EQ(lua.Run(R"(
    local n, depth = pb.decode('kvltest.Node', OK), 1
    while n.next do n, depth = n.next, depth + 1 end
    same(100, depth)
    raises(function() pb.decode('kvltest.Node', DEEP) end, 'message nesting too deep')
    raises(function() pb.decode('kvltest.Item', GROUPS) end, 'message nesting too deep')
  )"),
            "");
}

TEST_F(PbTest, SixtyFourBitValuesCrossAsNumbersUpTo2To53) {
  EXPECT_EQ(lua.Run(R"(
    local cases = {
      {9007199254740992, 9007199254740992}, {-9007199254740992, -9007199254740992},
      {'9007199254740993', '9007199254740993'}, {'-9007199254740993', '-9007199254740993'},
      {'9223372036854775807', '9223372036854775807'}, {'-1', -1}, {2^60, '1152921504606846976'},
    }
    for _, c in ipairs(cases) do
      for _, f in ipairs({'i64', 's64', 'sf64'}) do
        local got = pb.decode('kvltest.Scalars', pb.encode('kvltest.Scalars', {[f]=c[1]}))[f]
        if got ~= c[2] then error(f .. ' ' .. tostring(c[1]) .. ' came back as ' .. tostring(got)) end
      end
    end
    same('18446744073709551615',
         pb.decode('kvltest.Scalars', pb.encode('kvltest.Scalars', {u64='18446744073709551615'})).u64)
  )"),
            "");
}

TEST_F(PbTest, LoadIsAllOrNothing) {
  google::protobuf::FileDescriptorSet set;
  auto* clash = set.add_file();
  clash->set_name("luamod3.proto");  // same name, other content
  clash->set_package("other");
  auto* orphan = set.add_file();
  orphan->set_name("orphan.proto");
  orphan->add_dependency("missing.proto");
  lua.SetString("CLASH", set.SerializeAsString());
  set.mutable_file()->DeleteSubrange(0, 1);
  lua.SetString("ORPHAN", set.SerializeAsString());
  EXPECT_EQ(lua.Run(R"(
    same({true}, {pb.load(DESC)})  -- the same files again are harmless
    local ok, err = pb.load('not a descriptor set')
    same({false, 'pb.load: not a serialized descriptor set'}, {ok, err})
    ok, err = pb.load(CLASH)
    same(false, ok)
    assert(err:find('"luamod3.proto" is already loaded with different content', 1, true), err)
    ok, err = pb.load(ORPHAN)
    same(false, ok)
    assert(err:find('missing.proto', 1, true), err)
    same('message', pb.type('kvltest.Bag'))
    same(nil, pb.type('orphan'))
    pb.clear()
    same({}, pb.types())
    raises(function() pb.decode('kvltest.Bag', '') end, "unknown message type 'kvltest.Bag'")
    assert(pb.load(DESC))
    same(0, pb.decode('.kvltest.Thin', '').id)
  )"),
            "");
}

TEST_F(PbTest, ListsTypesFieldsAndEnums) {
  EXPECT_EQ(lua.Run(R"(
    same({'google.protobuf.Timestamp', 'kvltest.Bag', 'kvltest.BagFlipped', 'kvltest.Item',
          'kvltest.Node', 'kvltest.Scalars', 'kvltest.Thin', 'kvltest2.Legacy',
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
  EXPECT_EQ(lua.Run(R"(
    local t = setmetatable({}, {__index=function(_, k) if k == 'name' then pb.clear() end end})
    same('', pb.encode('kvltest.Item', {children={t}}):sub(3))
    same({}, pb.types())
  )"),
            "");
}

TEST(Pb, EachStateHasItsOwnSchema) {
  kvltest::LuaModState a, b;
  a.SetString("DESC", kvltest::ReadFixtureDescriptorSet());
  ASSERT_EQ(a.Run("assert(pb.load(DESC))"), "");
  EXPECT_EQ(a.Run("same('message', pb.type('kvltest.Item'))"), "");
  EXPECT_EQ(b.Run("same(nil, pb.type('kvltest.Item')) assert(pb == package.loaded.pb)"), "");
}

}  // namespace
