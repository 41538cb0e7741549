// The update wiring: the root object's window hook and the stored language choice.
#include "client/UpdateWiring.h"

#include <gtest/gtest.h>

#include "app/GameMainHooks.h"
#include "content/LocalizationManCompProxy.h"
#include "host/object/Engine.h"
#include "host/object/GameObject.h"
#include "host/store/SettingsStore.h"
#include "support/TempDir.h"
#include "update/AppUpdater.h"

namespace {

TEST(UpdateServices, WindowHookAndLanguageStore) {
  host::Engine engine{std::make_shared<host::ManualClock>()};
  kvltest::TempDir dir;
  auto store = std::make_shared<host::SettingsStore>(dir / "settings");
  host::SettingsStore::SetDefault(store);
  KVL::InstallUpdateServices();
  KVL::InstallUpdateServices();  // once is enough; a second call changes nothing

  auto& lan = KVL::Proxy::LocalizationManCompProxy::Instance();
  EXPECT_EQ(std::nullopt, lan.storedLanguage());
  lan.SaveLanguagetype(41);
  EXPECT_EQ(41, store->GetInt("languagekey"));
  EXPECT_EQ(41, lan.storedLanguage());
  EXPECT_TRUE(lan.changeWindowTitle);  // a language switch refreshes the window title

  // Without built-in resources the window has no language file: it starts no machine.
  auto go = host::GameObject::Create("AppUpdater1");
  ASSERT_TRUE(KVL::GameMainHooks::Current().initAppUpdater);
  KVL::GameMainHooks::Current().initAppUpdater(go);
  auto window = go->GetComponent<AppUpdater>();
  ASSERT_TRUE(window);
  EXPECT_EQ(nullptr, window->sm);
  host::SettingsStore::SetDefault(nullptr);
}

}  // namespace
