/*
 * Checks the estimated text widths, which depend on character class and font size, and the
 * conversion between UTF-8 and UTF-16.
 */
#include "host/render/FontModel.h"

#include <gtest/gtest.h>

namespace {

using host::FontModel;

TEST(FontModel, AdvancesByCharacterClass) {
  EXPECT_FLOAT_EQ(FontModel::Advance(u'a', 10), 5.5f);
  EXPECT_FLOAT_EQ(FontModel::Advance(u' ', 10), 3);
  EXPECT_FLOAT_EQ(FontModel::Advance(u'A', 10), 7);
  EXPECT_FLOAT_EQ(FontModel::Advance(u'W', 10), 9);
  EXPECT_FLOAT_EQ(FontModel::Advance(u'\u4e2d', 10), 10);
  // 5.5 + 3 + 5.5 = 14.
  EXPECT_FLOAT_EQ(FontModel::Width(u"a a", 10), 14);
  EXPECT_FLOAT_EQ(FontModel::MaxLineWidth(u"ab\nWWW\na", 10), 27);
  // A trailing newline opens another, empty line, yet empty text has no lines at all.
  EXPECT_EQ(FontModel::LineCount(u"x\ny\n"), 3);
  EXPECT_EQ(FontModel::LineCount(u""), 0);
}

TEST(FontModel, Utf8RoundTripAndBadBytes) {
  std::string s = "a\xE4\xB8\xAD\xF0\x9F\x98\x80";  // a, U+4E2D, U+1F600
  auto u = host::ToUtf16(s);
  // The last character needs a surrogate pair: 1 + 1 + 2 units.
  ASSERT_EQ(u.size(), 4u);
  EXPECT_EQ(u[1], 0x4E2D);
  EXPECT_EQ(host::ToUtf8(u), s);
  // The literal is split because the hex escape would otherwise take in the b as another digit.
  EXPECT_EQ(host::ToUtf16("\xFF"
                          "b"),
            std::u16string(u"\uFFFDb"));
  EXPECT_EQ(host::ToUtf16("\xE4\xB8"), std::u16string(u"\uFFFD\uFFFD"));
}

}  // namespace
