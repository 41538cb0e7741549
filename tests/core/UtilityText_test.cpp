/*
 * Checks full type names, line splitting and the display form of field names.
 */
#include "core/UtilityText.h"

#include <gtest/gtest.h>

#include "core/QuarnFrameworkException.h"

namespace Game {
struct Row {};
namespace Inner {
struct Cell {};
}  // namespace Inner
}  // namespace Game

namespace {

using QuarnFramework::QuarnFrameworkException;
using QuarnFramework::Utility::Text;

TEST(Text, FullNamesUseDots) {
  EXPECT_EQ("Game.Row", Text::GetFullName<Game::Row>(""));
  EXPECT_EQ("Game.Row.Hero", Text::GetFullName<Game::Row>("Hero"));
  EXPECT_EQ("Game.Inner.Cell", Text::GetFullName<Game::Inner::Cell>(""));
  try {
    Text::GetFullName(nullptr, "x");
    FAIL();
  } catch (const QuarnFrameworkException& e) {
    EXPECT_STREQ("Type is invalid.", e.what());
  }
}

TEST(Text, SplitsOnEveryLineEnd) {
  // The line ends are \n, \r\n taken as one, \r alone after an empty line, and \r again, which
  // gives five lines.
  EXPECT_EQ((std::vector<std::string>{"a", "b", "", "c", "d"}),
            Text::SplitToLines("a\nb\r\n\rc\rd"));
  // A final line end does not start another, empty line.
  EXPECT_EQ((std::vector<std::string>{"a"}), Text::SplitToLines("a\n"));
  EXPECT_TRUE(Text::SplitToLines("").empty());
  size_t position = 0;
  EXPECT_EQ("x", Text::ReadLine("x\r\ny", position));
  // The position moves past x and both characters of the line end: 1 + 2 = 3.
  EXPECT_EQ(3u, position);
  EXPECT_EQ("y", Text::ReadLine("x\r\ny", position));
  EXPECT_FALSE(Text::ReadLine("x\r\ny", position).has_value());
}

TEST(Text, FieldNamesForDisplay) {
  // The prefix is dropped, and a run of capitals stays together up to the one that starts the next
  // word.
  EXPECT_EQ("Max HP Value", Text::FieldNameForDisplay("m_MaxHPValue"));
  EXPECT_EQ("Frame Rate", Text::FieldNameForDisplay("m_FrameRate"));
  EXPECT_EQ("Use Lua AB", Text::FieldNameForDisplay("m_UseLuaAB"));
  EXPECT_EQ("speed", Text::FieldNameForDisplay("speed"));
  EXPECT_EQ("", Text::FieldNameForDisplay(""));
}

}  // namespace
