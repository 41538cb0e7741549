// The schema compiler accepts the schema syntax and refuses malformed texts.
#include "host/battlelib/RecordSchema.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "host/battlelib/BattleAbi.h"

using host::battlelib::RecordSchema;

// Checks the compiled form of a message with a nested type and of one without a number.
TEST(RecordSchema, CompilesNestedMessagesNumbersAndArrays) {
  const char* text =
      "over 0x03 {\n\tinfo {\n\t\t.id:integer 1\n\t\t.nhurt:integer 2\t#normal skill hurt\n\t}\n"
      "\t.result:integer 1\n\t.statistics:info[] 2\n}\n\nflag {\n\t.on:boolean 2\n\t.v:float "
      "1\n}\n";
  auto s = RecordSchema::Compile(text);
  ASSERT_TRUE(s);
  auto* over = s->Find("over");
  ASSERT_TRUE(over);
  EXPECT_EQ(over->number, 3);
  ASSERT_EQ(over->fields.size(), 2u);
  EXPECT_TRUE(over->fields[1].array);
  // The array field points at the very definition held in the parent's nested list, so it is valid
  // only as long as the schema lives.
  EXPECT_EQ(over->fields[1].message, over->nested[0].get());
  auto* flag = s->Find("flag");
  // A message declared without a number gets 0.
  EXPECT_EQ(flag->number, 0);
  // The text declares .on with tag 2 before .v with tag 1, so index 0 must be .v.
  EXPECT_EQ(flag->fields[0].tag, 1);  // sorted by tag
  EXPECT_EQ(flag->fields[1].type, host::battlelib::kBoolean);
  EXPECT_EQ(s->Find("info"), nullptr);  // nested names are not top-level messages
}

// Each text breaks one rule, and a single breach makes Compile return a false result for the whole
// text. The text is streamed into the failure message to show which case was accepted.
TEST(RecordSchema, RefusesMalformedTexts) {
  for (const char* bad : {
           "a {\n\t.x:integer 1\n",                     // unclosed
           "}\n",                                       // stray brace
           "a {\n\t.x:integer 0\n}\n",                  // tag not positive
           "a {\n\t.x:integer 1\n\t.y:integer 1\n}\n",  // duplicate tag
           "a {\n\t.x:nothing 1\n}\n",                  // unknown type
           "a 0x1 {\n}\n",                              // number not two hex digits
           "a {\n\tb 0x02 {\n\t}\n}\n",                 // nested messages have no number
           ".x:integer 1\n",                            // field outside a message
           "a {\n\t.x:integer one\n}\n",                // tag not a number
           "a {\n}\na {\n}\n",                          // duplicate message
       })
    EXPECT_FALSE(RecordSchema::Compile(bad)) << bad;
}

// Small tags come from the table, large ones (up to the wire's 16 bits) from the sorted fields;
// tags the message lacks are walked over and never handed to the callback.
TEST(RecordSchema, FieldsAreFoundByTagWhateverItsSize) {
  // The tags are declared out of order so that lookup depends on the compiler's sorting. Tag 70000
  // is found by lookup although the two tag bytes of a record could not carry it.
  auto s = RecordSchema::Compile(
      "m {\n\t.c:integer 1023\n\t.a:integer 1\n\t.d:integer 1024\n\t.e:integer 65535\n"
      "\t.b:integer 7\n\t.f:integer 70000\n}\n");
  ASSERT_TRUE(s);
  const auto* m = s->Find("m");
  ASSERT_TRUE(m);
  struct Case {
    int32_t tag;
    const char* name;  // null: no such field
  };
  // The misses include zero, a negative tag, a gap between small tags, one just past 1024 and a
  // huge value, none of which may index outside the table.
  for (const Case& c : {Case{1, "a"}, Case{7, "b"}, Case{1023, "c"}, Case{1024, "d"},
                        Case{65535, "e"}, Case{70000, "f"}, Case{0, nullptr}, Case{2, nullptr},
                        Case{1025, nullptr}, Case{-1, nullptr}, Case{1 << 30, nullptr}}) {
    const auto* f = m->Field(c.tag);
    if (!c.name) {
      EXPECT_EQ(f, nullptr) << c.tag;
      continue;
    }
    ASSERT_NE(f, nullptr) << c.tag;
    EXPECT_EQ(f->name, c.name);
    EXPECT_EQ(f->tag, c.tag);
  }

  std::vector<uint8_t> in;
  auto put = [&](uint16_t tag, int32_t v) {
    // The header is the tag with its low byte first, a zero byte, then the length 4 in four bytes.
    // With the value, each record takes 11 bytes.
    const uint8_t head[] = {uint8_t(tag), uint8_t(tag >> 8), 0, 4, 0, 0, 0};
    in.insert(in.end(), head, head + sizeof head);
    in.insert(in.end(), reinterpret_cast<uint8_t*>(&v), reinterpret_cast<uint8_t*>(&v) + 4);
  };
  put(1, 10), put(3, 30), put(1024, 40), put(65535, 50);
  // Static storage lets the lambda below use the list without a capture, which it needs to convert
  // to a plain function pointer. It outlives the test body, hence the clear.
  static std::vector<std::pair<std::string, int32_t>> seen;
  seen.clear();
  auto keep = [](zargs* a) -> int32_t {
    int32_t v = 0;
    // Values start at offsets 7, 18, 29 and 40, so they are not aligned for a direct int32_t read.
    std::memcpy(&v, a->buff, 4);
    seen.emplace_back(a->name, v);
    // Returning the value's size tells the decoder that it was consumed in full.
    return a->buffsz;
  };
  // All 44 bytes count as decoded even though the message has no tag 3; its record is skipped by
  // its length and does not reach seen.
  EXPECT_EQ(cszdecode(const_cast<host::battlelib::MessageDef*>(m), in.data(),
                      static_cast<int32_t>(in.size()), keep, 0),
            static_cast<int32_t>(in.size()));
  const std::vector<std::pair<std::string, int32_t>> want = {{"a", 10}, {"d", 40}, {"e", 50}};
  EXPECT_EQ(seen, want);
}

// Nonzero bytes are copied as they are, while a run of zeros becomes a 0 followed by its count, at
// most 255. The 298 zeros between 7 and 9 therefore need two runs, 255 and 43.
TEST(PackedForm, ZeroRunsRoundTripAndBadFormsAreRefused) {
  std::vector<uint8_t> in(300, 0);
  in[0] = 7;
  in[299] = 9;
  std::vector<uint8_t> packed(400), back(400);
  int32_t n = cszpack(in.data(), 300, packed.data(), 400);
  ASSERT_GT(n, 0);
  EXPECT_EQ(n, 1 + 2 + 2 + 1);  // 7, 00 255, 00 43, 9
  EXPECT_EQ(cszunpack(packed.data(), n, back.data(), 400), 300);
  EXPECT_EQ(std::vector<uint8_t>(back.begin(), back.begin() + 300), in);
  // Either direction returns -1 when the output buffer is too small: packing needs 6 bytes and
  // gets 3, unpacking needs 300 and gets 10.
  EXPECT_EQ(cszpack(in.data(), 300, packed.data(), 3), -1);
  EXPECT_EQ(cszunpack(packed.data(), n, back.data(), 10), -1);
  const uint8_t trailing[] = {5, 0};
  const uint8_t zeroRun[] = {0, 0};
  // Malformed input returns -3 instead: a zero marker with no count after it, a run of length
  // zero, or a negative input size.
  EXPECT_EQ(cszunpack(trailing, 2, back.data(), 10), -3);
  EXPECT_EQ(cszunpack(zeroRun, 2, back.data(), 10), -3);
  EXPECT_EQ(cszunpack(trailing, -1, back.data(), 10), -3);
}
