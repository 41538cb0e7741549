/*
 * Checks that the setting component reads and writes the default settings store, and that it needs
 * one to exist when it is added. Tests set a store on a temporary file first, add the component,
 * and then check values through the component or by reading the file again.
 */
#include "core/runtime/SettingComponent.h"

#include "FrameworkFixture.h"
#include "core/runtime/LocalizationComponent.h"
#include "core/runtime/SettingComponent.h"
#include "core/runtime/SoundComponent.h"
#include "host/store/SettingsStore.h"
#include "support/TempDir.h"

namespace {

using namespace HostQuarnFramework::Runtime;
using QuarnFramework::Localization::Language;

class SettingComponentTest : public kvltest::FrameworkFixture {
 protected:
  void TearDown() override {
    FrameworkFixture::TearDown();
    // The store is process-wide and is cleared only after the framework has shut down, so no later
    // test finds it.
    host::SettingsStore::SetDefault(nullptr);
  }
};

TEST_F(SettingComponentTest, SettingsReadTheStoreAndMissingKeysAreEmpty) {
  kvltest::TempDir dir;
  // Must come before the component is added, since the helper is created at that point and fails
  // without a store.
  host::SettingsStore::SetDefault(std::make_shared<host::SettingsStore>(dir / "settings.json"));
  Add<BaseComponent>();
  auto settings = Add<SettingComponent>();
  // A key that was not written reads as an empty string and does not throw.
  EXPECT_EQ("", settings->GetString("canshowTips"));
  settings->SetString("canshowTips", "yes");
  settings->SetBool("flag", true);
  EXPECT_TRUE(settings->HasKey("canshowTips"));
  EXPECT_TRUE(settings->GetBool("flag"));
  EXPECT_TRUE(settings->Save());
  settings->RemoveKey("canshowTips");
  EXPECT_FALSE(settings->HasKey("canshowTips"));
}

// A client run sets its own default store and drops it when it ends; the setting module lives
// on in the process and saves at the framework's shutdown, into the store it was given.
TEST_F(SettingComponentTest, TheModuleKeepsItsStoreAfterTheDefaultIsReplaced) {
  kvltest::TempDir dir;
  host::SettingsStore::SetDefault(std::make_shared<host::SettingsStore>(dir / "settings.json"));
  Add<BaseComponent>();
  auto settings = Add<SettingComponent>();
  settings->SetString("left", std::string(64, 'x'));
  host::SettingsStore::SetDefault(nullptr);
  for (int i = 0; i < 100; ++i) (void)std::make_shared<std::string>(256, 'y');  // reuse memory
  // Called here so that the save happens while the temporary folder still exists. The teardown
  // calls it once more.
  EXPECT_NO_THROW(QuarnFramework::QuarnFrameworkEntry::Shutdown());
  // A separate store opened on the same file, so the value can only come from disk.
  host::SettingsStore reread(dir / "settings.json");
  EXPECT_EQ(reread.GetString("left", ""), std::string(64, 'x'));
}

TEST_F(SettingComponentTest, WithoutAStoreTheSettingHelperIsNotCreated) {
  Add<BaseComponent>();
  Add<SettingComponent>();
  // The error is there right after adding, without a frame.
  EXPECT_TRUE(log.Contains(host::LogType::Error, "Can not create setting helper."));
}

}  // namespace
