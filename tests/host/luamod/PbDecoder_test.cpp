/*
 * Runs small Lua scripts against pb.decode and checks the tables or errors they get. Malformed
 * input is written by hand as hex; valid input comes from pb.encode or from libprotobuf, which
 * reads the same schema through ref and so serves as an independent writer and reader. Bytes enter
 * a script as Lua globals such as BYTES, and the script's own checks raise on a mismatch. An empty
 * string from lua.Run means that the script finished without an error, hence the comparisons with
 * "".
 */
#include "host/luamod/PbDecoder.h"

#include <google/protobuf/unknown_field_set.h>
#include <gtest/gtest.h>

#include "host/luamod/PbFixture.h"

namespace {

using kvltest::PbTest;

class PbDecodeError : public PbTest, public ::testing::WithParamInterface<kvltest::ErrorRow> {};

// The row's call runs inside a function handed to raises, so the expected error is caught there
// and the script as a whole still succeeds. The streamed call names the row when a check fails.
TEST_P(PbDecodeError, RaisesAScriptError) {
  EXPECT_EQ(lua.Run(kvltest::RaisesCode(GetParam())), "") << GetParam().call;
}

// A tag is field number * 8 + wire type, so 08 is field 1 as a varint and a306 (803) opens group
// 100, while ac06 (812) closes group 101. Several rows differ by one detail: 1a0308 claims 3 body
// bytes and has 1, but 1a0108 has a body that fits and is itself a truncated varint. The long ff
// row is an 11-byte varint, one more than 64 bits can need. f8ffffff1f gives field 1073741823,
// above the limit of 536870911.
INSTANTIATE_TEST_SUITE_P(
    Rows, PbDecodeError,
    ::testing::Values(
        kvltest::ErrorRow{"pb.decode('kvltest.Item', unhex('08'))",
                          "pb.decode: bad bytes for 'kvltest.Item': truncated varint"},
        kvltest::ErrorRow{"pb.decode('kvltest.Item', unhex('08ffffffffffffffffffff01'))",
                          "truncated varint"},
        kvltest::ErrorRow{"pb.decode('kvltest.Item', unhex('1205616263'))", "length past the end"},
        kvltest::ErrorRow{"pb.decode('kvltest.Item', unhex('12ffffffff0f'))",
                          "length past the end"},
        kvltest::ErrorRow{"pb.decode('kvltest.Item', unhex('1a0308'))", "length past the end"},
        kvltest::ErrorRow{"pb.decode('kvltest.Item', unhex('1a0108'))",
                          "bad bytes for 'kvltest.Item': truncated varint"},
        kvltest::ErrorRow{"pb.decode('kvltest.Item', unhex('0001'))", "bad field number"},
        kvltest::ErrorRow{"pb.decode('kvltest.Item', unhex('8080808080'))", "truncated tag"},
        kvltest::ErrorRow{"pb.decode('kvltest.Item', unhex('f8ffffff1f01'))", "bad field number"},
        kvltest::ErrorRow{"pb.decode('kvltest.Item', unhex('0f'))", "bad wire type"},
        kvltest::ErrorRow{"pb.decode('kvltest.Item', unhex('0c'))",
                          "end of group without its start"},
        kvltest::ErrorRow{"pb.decode('kvltest.Item', unhex('a306'))", "group without its end"},
        kvltest::ErrorRow{"pb.decode('kvltest.Item', unhex('a306ac06'))",
                          "mismatched end of group"},
        kvltest::ErrorRow{"pb.decode('kvltest2.Legacy', unhex('43'))", "group without its end"},
        kvltest::ErrorRow{"pb.decode('kvltest.Scalars', unhex('3d0100'))", "truncated fixed32"},
        kvltest::ErrorRow{"pb.decode('kvltest.Bag', unhex('1a0400000000'))", "truncated fixed64"},
        kvltest::ErrorRow{"pb.decode('kvltest.Bag', unhex('0a0201'))", "length past the end"},
        kvltest::ErrorRow{"pb.decode('kvltest.Bag', unhex('420308'))", "length past the end"},
        kvltest::ErrorRow{"pb.decode('kvltest.Bag', unhex('4202' .. '0a05'))",
                          "length past the end"},
        kvltest::ErrorRow{"pb.decode('kvltest.Item', {})",
                          "bad argument #2 to 'decode' (string expected, got table)"},
        kvltest::ErrorRow{"pb.decode('kvltest.Nope', '')", "unknown message type 'kvltest.Nope'"}));

// Nesting past the limit is refused, known or skipped, instead of running out of stack.

TEST_F(PbTest, AbsentFieldsDecodeToTheirDefaults) {
  // Empty input is a valid message, so the whole table comes from the schema. Legacy shows
  // defaults declared there, and its big value is 2^53 + 1, which a Lua double cannot hold and
  // which therefore arrives as a string.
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

TEST_F(PbTest, PackingFollowsTheSchemaOnEncodeAndEitherFormDecodes) {
  // Packed values share one tag and a length: 0a 02 01 02. Unpacked ones repeat the tag: 20 01 20
  // 02.
  EXPECT_EQ(lua.Run(R"(
    same('0a020102', hex(pb.encode('kvltest.Bag', {packed_ints={1, 2}})))
    same('20012002', hex(pb.encode('kvltest.Bag', {plain_ints={1, 2}})))
  )"),
            "");
  // Serialized as BagFlipped but decoded as Bag: the wire holds field numbers and no type name, so
  // the two types can differ in packing and still match field by field.
  auto flipped = ref.FromText("kvltest.BagFlipped", "packed_ints: [1, 2] plain_ints: [3, -4]");
  lua.SetString("BYTES", flipped->SerializeAsString());
  EXPECT_EQ(lua.Run("within({packed_ints={1, 2}, plain_ints={3, -4}}, "
                    "pb.decode('kvltest.Bag', BYTES))"),
            "");
}

TEST_F(PbTest, UnknownFieldsOfEveryWireTypeAreSkipped) {
  auto item = ref.FromText("kvltest.Item", "id: 3 name: 'n'");
  // Entries in the unknown field set are serialized with the known fields, so libprotobuf writes
  // correct bytes for field numbers that Item does not declare.
  auto* unknown = item->GetReflection()->MutableUnknownFields(item.get());
  unknown->AddVarint(100, 5);
  unknown->AddFixed32(101, 6);
  unknown->AddFixed64(102, 7);
  unknown->AddLengthDelimited(103, "skip me");
  // The inner group makes the skipper match nested ends: it must pass the end of group 2 before
  // the end of group 104 closes the whole field.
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

// Joining two serialized messages is the wire format's way of merging them, so BYTES is one valid
// Bag in which main occurs twice and two members of the same oneof follow each other.
TEST_F(PbTest, RepeatedOccurrencesFollowTheWireRules) {
  // The last oneof member wins; a singular message seen twice is merged; libprotobuf agrees.
  ASSERT_EQ(lua.Run(R"(
    BYTES = pb.encode('kvltest.Bag', {number=5, main={id=1}}) ..
            pb.encode('kvltest.Bag', {text='t', main={name='n'}})
    within({text='t', main={id=1, name='n'}}, pb.decode('kvltest.Bag', BYTES))
    assert(pb.decode('kvltest.Bag', BYTES).number == nil)
  )"),
            "");
  // The same bytes go through libprotobuf, so the expectation rests on more than the module's own
  // encoder and decoder agreeing with each other.
  auto got = ref.New("kvltest.Bag");
  ASSERT_TRUE(got->ParseFromString(lua.GetString("BYTES")));
  EXPECT_EQ(got->ShortDebugString(), "main { id: 1 name: \"n\" } text: \"t\"");
}

// Here the clash lies one level down. The second bag is merged into the first, and its number must
// remove thing, a member of the same oneof, yet leave main untouched because main is outside the
// oneof.
TEST_F(PbTest, AOneofMemberReplacesTheOtherInAMergedMessage) {
  ASSERT_EQ(lua.Run(R"(
    BYTES = pb.encode('kvltest.Outer', {bag={thing={id=1}, main={id=2}}}) ..
            pb.encode('kvltest.Outer', {bag={number=5}})
    local bag = pb.decode('kvltest.Outer', BYTES).bag
    same({nil, 5, 2}, {bag.thing, bag.number, bag.main.id})
  )"),
            "");
  auto got = ref.New("kvltest.Outer");
  ASSERT_TRUE(got->ParseFromString(lua.GetString("BYTES")));
  EXPECT_EQ(got->ShortDebugString(), "bag { main { id: 2 } number: 5 }");
}

TEST_F(PbTest, DeepNestingIsBounded) {
  // Built from the inside out: each pass puts a field 1 tag and a length in front of what exists
  // so far. The result is the body of the root node, so 99 levels make 100 nodes.
  auto nodes = [](int levels) {  // Node{next=Node{next=...}}
    std::string bytes;
    for (int i = 0; i < levels; ++i) {
      std::string len;
      // Writes the length as a varint, low 7 bits first, with the high bit set while more follows.
      // The 65th pass is the first to need two bytes: a length of 128 becomes 80 01.
      for (size_t n = bytes.size();; n >>= 7) {
        len.push_back(static_cast<char>(n < 0x80 ? n : ((n & 0x7f) | 0x80)));
        // Tested after the push, so a length of 0 still produces its one byte.
        if (n < 0x80) break;
      }
      bytes = "\x0a" + len + bytes;
    }
    return bytes;
  };
  std::string groups;  // unknown field 100 as groups nested far too deep
  for (int i = 0; i < 100000; ++i) groups += "\xa3\x06";
  // As many ends as starts, so the groups are balanced and depth is the reason for the refusal.
  for (int i = 0; i < 100000; ++i) groups += "\xa4\x06";
  lua.SetString("OK", nodes(99));
  lua.SetString("DEEP", nodes(101));
  lua.SetString("GROUPS", groups);
  // The walk counts the root as 1 and adds one per next link, giving 100 for the 99 levels in OK.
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
  // Doubles hold integers exactly up to 2^53 = 9007199254740992; beyond that the decoder returns
  // decimal strings. The result depends on the value and not on how it was passed in: the string
  // '-1' comes back as a number, and the number 2^60 as a string. Three field types are tried
  // because plain, zigzag and fixed encodings take different paths on the wire.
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

}  // namespace
