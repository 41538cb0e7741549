/*
 * Checks the text formatter against a table of expected results, then checks that malformed
 * formats and missing arguments raise FormatException.
 */
#include "core/Format.h"

#include <gtest/gtest.h>

#include "core/UtilityText.h"

namespace {

using QuarnFramework::FormatException;
using QuarnFramework::Utility::Text;

TEST(Format, ReplacesItemsAndBraces) {
  struct Row {
    std::string expected;
    std::string actual;
  };
  // "{{{0}}}" reads as an escaped brace, an item and an escaped brace, which gives "{x}". In
  // hexadecimal, -1 prints as its 32-bit pattern. A positive width pads on the left, a negative
  // one on the right.
  const Row rows[] = {
      {"Event '5' not allow multi hander.", Text::Format("Event '{0}' not allow multi hander.", 5)},
      {"b a b", Text::Format("{1} {0} {1}", "a", "b")},
      {"{x}", Text::Format("{{{0}}}", "x")},
      {"ui.000000ff.dat", Text::Format("{0}.{1:x8}.dat", "ui", 255)},
      {"ffffffff", Text::Format("{0:x}", static_cast<int32_t>(-1))},
      {"0A", Text::Format("{0:X2}", 10)},
      {"007", Text::Format("{0:D3}", 7)},
      {"True False", Text::Format("{0} {1}", true, false)},
      {"0.5 1.25", Text::Format("{0} {1}", 0.5, 1.25f)},
      {"3.14", Text::Format("{0:F2}", 3.14159)},
      {"[  ab][ab  ]", Text::Format("[{0,4}][{0,-4}]", "ab")},
      {"no items", Text::Format("no items")},
  };
  for (const auto& row : rows) EXPECT_EQ(row.expected, row.actual);
}

TEST(Format, RejectsBadFormatsAndMissingArguments) {
  // In turn: an index past the arguments, an unclosed item, a lone brace, an index that is no
  // number, and no arguments.
  EXPECT_THROW(Text::Format("{1}", 1), FormatException);
  EXPECT_THROW(Text::Format("{0", 1), FormatException);
  EXPECT_THROW(Text::Format("a}b", 1), FormatException);
  EXPECT_THROW(Text::Format("{x}", 1), FormatException);
  EXPECT_THROW(Text::Format("{0}"), FormatException);
}

}  // namespace
