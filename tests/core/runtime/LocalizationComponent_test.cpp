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

}  // namespace
