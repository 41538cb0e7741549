// Language start, switches and lookups over built-in list and table texts.
#include "content/LocalizationManCompProxy.h"

#include <gtest/gtest.h>

#include "tests/content/ProxyFixture.h"

namespace {

using KVL::Proxy::LocalizationManCompProxy;

// Replaces the proxy's text source and its language storage with two fields, so a test can change
// the resources or read back what was saved.
class LocalizationTest : public kvltest::ProxyFixture {
 protected:
  void SetUp() override {
    ProxyFixture::SetUp();
    m_texts = {
        {"LanguageSetting",
         R"(<List><L Id="10" Table="LanguageEN" Default="1"/><L Id="40" Table="LanguageCN"/></List>)"},
        {"LanguageEN", R"(<T><E Key="loc.only.en" Value="English only"/>
                            <E Key="loc.both" Value="Hello"/></T>)"},
        {"LanguageCN", R"(<T><E Key="loc.both" Value="Ni hao"/></T>)"}};
    auto& lan = LocalizationManCompProxy::Instance();
    // The map is searched on each call, so texts that a test changes or erases after SetUp take
    // effect at the next load. An unknown name gives nullopt, which is how a missing resource is
    // played.
    lan.builtinText = [this](const std::string& n) -> std::optional<std::string> {
      auto it = m_texts.find(n);
      if (it == m_texts.end()) return std::nullopt;
      return it->second;
    };
    lan.storedLanguage = [this]() { return m_stored; };
    lan.saveLanguage = [this](int32_t id) { m_stored = id; };
  }
  void TearDown() override {
    auto& lan = LocalizationManCompProxy::Instance();
    // These callbacks capture the fixture, while the proxy instance lives on after it.
    lan.builtinText = nullptr;
    lan.storedLanguage = nullptr;
    lan.saveLanguage = nullptr;
    ProxyFixture::TearDown();
  }
  std::map<std::string, std::string> m_texts;
  // Empty means that no language was ever saved, which differs from any saved id.
  std::optional<int32_t> m_stored;
};

TEST_F(LocalizationTest, StoredLanguageWinsAndSwitchKeepsKeysOnlyEarlierTablesHad) {
  auto& lan = LocalizationManCompProxy::Instance();
  m_stored = 10;
  std::string error;
  // The stored 10 beats the requested 40, so LanguageEN is the table that gets loaded.
  ASSERT_TRUE(lan.InitCurLocalization(40, &error)) << error;
  EXPECT_EQ(10, lan.GetCurrentLanguage());
  EXPECT_EQ("Hello", lan.GetLanguageKeyToValue("loc.both"));

  std::vector<std::string> seen;
  int token =
      lan.AddLocalizeDelegate([&] { seen.push_back(lan.GetLanguageKeyToValue("loc.both")); });
  lan.changeWindowTitle = [&] { seen.push_back("title"); };
  // LanguageCN is merged over LanguageEN: loc.both changes to "Ni hao", while loc.only.en, which
  // the new table lacks, keeps its English text.
  lan.SetCurrentLanguage(40);
  lan.SetCurrentLanguage(40);  // the same language: no refresh, no title
  lan.RemoveLocalizeDelegate(token);
  lan.changeWindowTitle = nullptr;
  // Labels refresh on the new table, then the window title follows.
  EXPECT_EQ((std::vector<std::string>{"Ni hao", "title"}), seen);
  // A switch saves the new id through saveLanguage.
  EXPECT_EQ(40, m_stored);
  EXPECT_EQ("English only", lan.GetLanguageKeyToValue("loc.only.en"));
  EXPECT_EQ("no.such.key", lan.GetLanguageKeyToValue("no.such.key"));
  EXPECT_EQ("", lan.GetLanguageKeyToValue(""));
}

// Id 7 is not in the list, so the table of default id 10, LanguageEN, is loaded, yet the current
// language still reports 7. Both tables give the same key different values, so the lookup shows
// which one was used.
TEST_F(LocalizationTest, UnlistedLanguageLoadsTheDefaultTable) {
  auto& lan = LocalizationManCompProxy::Instance();
  m_texts["LanguageCN"] = R"(<T><E Key="loc.default" Value="cn"/></T>)";
  m_texts["LanguageEN"] = R"(<T><E Key="loc.default" Value="en"/></T>)";
  ASSERT_TRUE(lan.InitCurLocalization(7));
  EXPECT_EQ(7, lan.GetCurrentLanguage());
  EXPECT_EQ("en", lan.GetLanguageKeyToValue("loc.default"));
  EXPECT_FALSE(m_stored.has_value());  // the start id is not stored
}

TEST_F(LocalizationTest, MissingOrBrokenResourcesAreReportedAndLookupsStillAnswer) {
  auto& lan = LocalizationManCompProxy::Instance();
  // The loose text after the first entry stops the read there. Init fails and names the table in
  // its error, but the entry already read can still be looked up.
  m_texts["LanguageEN"] = "<T><E Key='loc.broken.first' Value='kept'/>oops</T>";
  std::string error;
  EXPECT_FALSE(lan.InitCurLocalization(10, &error));
  EXPECT_NE(std::string::npos, error.find("LanguageEN"));
  EXPECT_EQ("kept", lan.GetLanguageKeyToValue("loc.broken.first"));

  // Without the list no table can be chosen, so the error names the list instead, and an unknown
  // key still answers with itself.
  m_texts.erase("LanguageSetting");
  EXPECT_FALSE(lan.InitCurLocalization(10, &error));
  EXPECT_NE(std::string::npos, error.find("LanguageSetting"));
  EXPECT_EQ("loc.missing", lan.GetLanguageKeyToValue("loc.missing"));
}

}  // namespace
