// The language list and table readers: entries, replacement, default, and refused documents.
#include "content/LanguageTables.h"

#include <gtest/gtest.h>

namespace {

using KVL::Proxy::LanguageTables;

// Id 10 comes twice, so its table ends as "en2". The default moves on to 41, the last entry marked
// "1". The entry named X is read like the others, so element names do not matter.
TEST(LanguageTables, ListLaterIdReplacesAndLastDefaultWins) {
  std::map<int32_t, std::string> tables;
  int32_t def = 0;
  std::string error;
  ASSERT_TRUE(LanguageTables::ParseList(
      R"(<Languages><L Id="10" Table="en" Default="1"/><X Id="40" Table="cn"/>
         <L Id="10" Table="en2" Default="yes"/><L Id="41" Table="tw" Default="1"/></Languages>)",
      tables, def, &error))
      << error;
  EXPECT_EQ((std::map<int32_t, std::string>{{10, "en2"}, {40, "cn"}, {41, "tw"}}), tables);
  EXPECT_EQ(41, def);
}

TEST(LanguageTables, FaultsStopTheReadKeepingEarlierEntries) {
  struct Case {
    const char* xml;
    // Entries read before the fault; they stay in the map although the parse returns false.
    size_t kept;
  };
  // A comment or loose text between entries is a fault too: in the second and third cases Id 1 is
  // kept and Id 2 is never reached. An Id that is empty or not a number adds nothing.
  for (const Case& c :
       {Case{"<R><L Id='1' Table='a'/><L Id='x' Table='b'/></R>", 1},
        Case{"<R><L Id='1' Table='a'/><!-- note --><L Id='2' Table='b'/></R>", 1},
        Case{"<R><L Id='1' Table='a'/>text<L Id='2' Table='b'/></R>", 1},
        Case{"<R><L Id='' Table='a'/></R>", 0}, Case{"<R><L Id=", 0}, Case{"", 0}}) {
    std::map<int32_t, std::string> tables;
    int32_t def = 0;
    std::string error;
    EXPECT_FALSE(LanguageTables::ParseList(c.xml, tables, def, &error)) << c.xml;
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(c.kept, tables.size()) << c.xml;
  }
}

// Pairs are handed over one by one, so the repeated key "a" arrives twice and the later value can
// win in the receiver. A missing Key or Value arrives as an empty string.
TEST(LanguageTables, TableGivesPairsInOrderWithMissingAttributesEmpty) {
  std::vector<std::string> seen;
  std::string error;
  ASSERT_TRUE(LanguageTables::ParseTable(
      R"(<T><E Key="a" Value="1"/><E Key="b"/><E Value="v"/><E Key="a" Value="2"/></T>)",
      [&](const std::string& k, const std::string& v) { seen.push_back(k + "=" + v); }, &error));
  EXPECT_EQ((std::vector<std::string>{"a=1", "b=", "=v", "a=2"}), seen);
}

}  // namespace
