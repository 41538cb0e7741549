/*
 * Checks the language names and numbers and the lookup of localized strings. A lookup formats the
 * stored text with its arguments, and a missing key or a bad format gives a marked text instead of
 * an exception.
 */
#include "core/LocalizationManager.h"

#include <gtest/gtest.h>

#include "core/QuarnFrameworkException.h"

namespace {

using namespace QuarnFramework;
using namespace QuarnFramework::Localization;

TEST(LocalizationManager, LanguageNamesAndNumbers) {
  EXPECT_EQ(14, static_cast<int>(Language::English));
  EXPECT_EQ(8, static_cast<int>(Language::ChineseSimplified));
  EXPECT_EQ(50, static_cast<int>(Language::Vietnamese));
  EXPECT_STREQ("ChineseTraditional", ToString(Language::ChineseTraditional));
  EXPECT_EQ(Language::PortugueseBrazil, LanguageFromName("PortugueseBrazil"));
  LocalizationManager manager;
  EXPECT_THROW(manager.SetLanguage(Language::Unspecified), QuarnFrameworkException);
  // Nothing has been set on this manager, and asking for the system language must then throw.
  EXPECT_THROW(manager.SystemLanguage(), QuarnFrameworkException);
}

TEST(LocalizationManager, FormattedLookups) {
  LocalizationManager manager;
  EXPECT_TRUE(manager.AddRawString("hello", "Hello {0}"));
  // A key that exists is refused and keeps its first text.
  EXPECT_FALSE(manager.AddRawString("hello", "other"));
  // Index 1 needs two arguments, but the lookup below passes only "Ann".
  EXPECT_TRUE(manager.AddRawString("bad", "x {1}"));
  EXPECT_EQ("<NoKey>missing", manager.GetString("missing"));
  EXPECT_EQ("Hello Ann", manager.GetString("hello", "Ann"));
  EXPECT_EQ(
      "<Error>bad,x {1},Ann,Index (zero based) must be greater than or equal to zero and less "
      "than the size of the argument list.",
      manager.GetString("bad", "Ann"));
  EXPECT_EQ("Hello {0}", manager.GetRawString("hello"));
  EXPECT_THROW(manager.HasRawString(""), QuarnFrameworkException);
  EXPECT_TRUE(manager.RemoveRawString("hello"));
  // Two strings were stored and one removed.
  EXPECT_EQ(1, manager.DictionaryCount());
}

}  // namespace
