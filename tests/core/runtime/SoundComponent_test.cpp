/*
 * Plays one sound in a named group through a stub loader, then checks that its serial stops being
 * accepted once all sounds are stopped.
 */
#include "core/runtime/SoundComponent.h"

#include "FrameworkFixture.h"
#include "core/runtime/LocalizationComponent.h"
#include "core/runtime/SettingComponent.h"
#include "core/runtime/SoundComponent.h"
#include "host/store/SettingsStore.h"
#include "support/TempDir.h"

namespace {

using namespace HostQuarnFramework::Runtime;
using QuarnFramework::Localization::Language;

class SoundComponentTest : public kvltest::FrameworkFixture {
 protected:
  void TearDown() override {
    FrameworkFixture::TearDown();
    // Clears the process-wide default store after the base teardown, so no later test sees the one
    // used here.
    host::SettingsStore::SetDefault(nullptr);
  }
};

TEST_F(SoundComponentTest, SoundGroupsPlayThroughTheLoaderAndReportFailures) {
  Add<BaseComponent>();
  auto sound = Add<SoundComponent>();
  EXPECT_TRUE(sound->AddSoundGroup("Music", 1));
  // The stub calls done before returning, so loading finishes inside PlaySound.
  sound->SetSoundAssetLoader(
      [](const std::string& name, std::function<void(std::any)> done) { done(std::any(name)); });
  int serial = sound->PlaySound("theme", "Music");
  sound->SetTimeSound(serial, 3);
  sound->StopAllLoadedSounds();
  EXPECT_THROW(sound->SetTimeSound(serial, 1), QuarnFramework::QuarnFrameworkException);
}

}  // namespace
