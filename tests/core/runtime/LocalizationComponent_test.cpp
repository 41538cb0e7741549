#include "core/runtime/LocalizationComponent.h"

#include "FrameworkFixture.h"
#include "core/runtime/LocalizationComponent.h"
#include "core/runtime/SettingComponent.h"
#include "core/runtime/SoundComponent.h"
#include "host/store/SettingsStore.h"
#include "support/TempDir.h"

namespace {

using namespace HostQuarnFramework::Runtime;
using QuarnFramework::Localization::Language;

class LocalizationComponentTest : public kvltest::FrameworkFixture {
 protected:
  void TearDown() override {
    FrameworkFixture::TearDown();
    host::SettingsStore::SetDefault(nullptr);
  }
};

TEST_F(LocalizationComponentTest, DeviceLanguagesMapByNameAndAnUnknownOneFallsBackToEnglish) {
  EXPECT_EQ(Language::ChineseSimplified,
            DefaultLocalizationHelper::FromSystemLanguage(host::SystemLanguage::Chinese));
  EXPECT_EQ(Language::PortuguesePortugal,
            DefaultLocalizationHelper::FromSystemLanguage(host::SystemLanguage::Portuguese));
  EXPECT_EQ(Language::Unspecified,
            DefaultLocalizationHelper::FromSystemLanguage(host::SystemLanguage::Unknown));
  EXPECT_EQ(Language::French,
            DefaultLocalizationHelper::FromSystemLanguage(host::SystemLanguage::French));
  host::Application::Set("deviceLanguage", "42");
  Add<BaseComponent>();
  auto localization = Add<LocalizationComponent>();
  Frames(1);
  EXPECT_EQ(Language::English, localization->Language());
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "Device language is not recognised"));
}

TEST_F(LocalizationComponentTest, TabSeparatedDictionariesFillTheManager) {
  Add<BaseComponent>();
  auto localization = Add<LocalizationComponent>();
  Frames(1);
  auto& manager = *localization->Module();
  struct Row {
    const char* text;
    bool ok;
    const char* warning;  // empty: none
  } rows[] = {
      {"# comment\n\nx\tGreet\ty\tHello {0}\r\nx\tBye\t\tSee you\n", true, ""},
      {"x\tOnly\tthree", false, "Can not parse dictionary"},
      {"a\tGreet\tb\tAgain", false, "Can not add raw string with key 'Greet'"},
      {"a\tEmpty\tb\t", true, ""},
  };
  for (const Row& r : rows) {
    log.Clear();
    EXPECT_EQ(r.ok, manager.ParseDictionary(r.text)) << r.text;
    if (*r.warning) {
      EXPECT_TRUE(log.Contains(host::LogType::Warning, r.warning)) << r.text;
    }
  }
  EXPECT_EQ("Hello Ann", manager.GetString("Greet", std::string("Ann")));
  EXPECT_EQ("See you", manager.GetRawString("Bye"));
  EXPECT_EQ("", manager.GetRawString("Empty"));
  EXPECT_FALSE(manager.HasRawString("Only"));
}

}  // namespace
