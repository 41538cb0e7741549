/*
 * Checks the start-up texts, parsed from a string or loaded by language, using the rule that a key
 * without a text is returned as it is.
 */
#include "app/StartupLocalization.h"

#include <gtest/gtest.h>

#include "host/content/BuiltinResources.h"
#include "host/system/LogCapture.h"
#include "support/TempDir.h"

namespace {

using KVL::Startup::Localization;

// B sits on a node that is not a String and C has no Value, so both come back as their own keys.
// The second A does not overwrite the first.
TEST(StartupLocalization, FirstOfAKeyWinsAndOtherNodesAreSkipped) {
  Localization texts;
  EXPECT_TRUE(
      texts.ParseDictionary("<Dictionary><String Key=\"A\" Value=\"first\"/><!-- note -->"
                            "<Other Key=\"B\" Value=\"no\"/><String Key=\"A\" Value=\"second\"/>"
                            "<String Key=\"C\"/><String Key=\"D\" Value=\"d\"/></Dictionary>"));
  EXPECT_EQ("first", texts.GetString("A"));
  EXPECT_EQ("B", texts.GetString("B"));
  EXPECT_EQ("C", texts.GetString("C"));
  EXPECT_EQ("d", texts.GetString("D"));
  EXPECT_EQ("Update.TipsLabel9", texts.GetString("Update.TipsLabel9"));
}

TEST(StartupLocalization, ATableOfAnotherLanguageReplacesTheTexts) {
  host::LogCapture log{true};
  kvltest::TempDir dir;
  dir.Write("Localization/English/Lan.txt",
            "<Dictionary><String Key=\"Update.Exit\" Value=\"Exit\"/></Dictionary>");
  dir.Write("Localization/French/Lan.txt", "<Wrong/>");
  host::BuiltinResources::SetCurrent(std::make_shared<host::BuiltinResources>(dir.Path()));
  Localization texts;
  texts.LoadDictionary("English");
  EXPECT_EQ("Exit", texts.GetString("Update.Exit"));
  // This file exists but has the wrong root. The English texts must be gone all the same, so the
  // lookup gives the key.
  texts.LoadDictionary("French");
  EXPECT_EQ("Update.Exit", texts.GetString("Update.Exit"));
  texts.LoadDictionary("German");
  EXPECT_TRUE(texts.localizationDic.empty());
  host::BuiltinResources::SetCurrent(nullptr);
}

}  // namespace
