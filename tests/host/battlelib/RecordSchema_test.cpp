// The schema compiler accepts the schema syntax and refuses malformed texts.
#include "host/battlelib/RecordSchema.h"

#include <gtest/gtest.h>

#include "host/battlelib/BattleAbi.h"

using host::battlelib::RecordSchema;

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
  EXPECT_EQ(over->fields[1].message, over->nested[0].get());
  auto* flag = s->Find("flag");
  EXPECT_EQ(flag->number, 0);
  EXPECT_EQ(flag->fields[0].tag, 1);  // sorted by tag
  EXPECT_EQ(flag->fields[1].type, host::battlelib::kBoolean);
  EXPECT_EQ(s->Find("info"), nullptr);  // nested names are not top-level messages
}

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
  EXPECT_EQ(cszpack(in.data(), 300, packed.data(), 3), -1);
  EXPECT_EQ(cszunpack(packed.data(), n, back.data(), 10), -1);
  const uint8_t trailing[] = {5, 0};
  const uint8_t zeroRun[] = {0, 0};
  EXPECT_EQ(cszunpack(trailing, 2, back.data(), 10), -3);
  EXPECT_EQ(cszunpack(zeroRun, 2, back.data(), 10), -3);
  EXPECT_EQ(cszunpack(trailing, -1, back.data(), 10), -3);
}
