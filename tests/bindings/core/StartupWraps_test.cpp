// The start path's update data, the start-up view removal and the settings-store utility as
// scripts reach them.
#include "app/UpdateManager.h"
#include "content/WriteFile.h"
#include "host/lua/ArgObjects.h"
#include "host/store/SettingsStore.h"
#include "support/TempDir.h"
#include "tests/support/BoundLua.h"

namespace {

class StartupWrapsTest : public kvltest::BoundLua<> {};

TEST_F(StartupWrapsTest, UpdateDataIsOneObjectWithLiveFields) {
  auto& m = KVL::Startup::UpdateManager::Instance();
  auto saved = m;
  Results({
      {"local U = KVL.Startup.UpdateManager return U.Instance ~= nil, U.Instance == U.Instance",
       "true,true"},
      {"local u = KVL.Startup.UpdateManager.Instance u.ServerListURL = 'http://s/list' "
       "u.newResVersion = 7.9 return u.ServerListURL, u.newResVersion",
       "http://s/list,7"},
      {"local u = KVL.Startup.UpdateManager.Instance u.curAppVersion = '1.0.0' "
       "u.newAppVersion = '1.0.1' return u:IsAppNeedUpdate()",
       "true"},
      {"local u = KVL.Startup.UpdateManager.Instance local s = u.updateState "
       "u.updateState = s return s:ToInt(), u.appType:ToInt(), u.localization ~= nil",
       "1,1,true"},
      {"return KVL.Startup.UpdateManager.Instance:CheckVersionList():ToInt()", "0"},
  });
  EXPECT_EQ(m.ServerListURL, "http://s/list");
  EXPECT_EQ(m.newResVersion, 7);
  Errors({
      {"KVL.Startup.UpdateManager.Instance = 1",
       "property 'Instance' of KVL.Startup.UpdateManager is read-only"},
      {"KVL.Startup.UpdateManager.IsAppNeedUpdate(nil)",
       "attempt to call KVL.Startup.UpdateManager.IsAppNeedUpdate on a nil object"},
  });
  EXPECT_NE(
      Error("KVL.Startup.UpdateManager.Instance.updateState = 3").find("expected, got number"),
      std::string::npos);
  m = saved;
}

TEST_F(StartupWrapsTest, UtilityIsMadeWithoutArgumentsAndItsFunctionIsStatic) {
  Results({
      {"local U = KVL.UI.Utility local a, b = U.New(), U.New() "
       "U.RemoveGameStartupUI() return a ~= nil, rawequal(a, b)",
       "true,false"},
  });
  Errors({{"KVL.UI.Utility.New(1)", "invalid arguments to ctor method: KVL.UI.Utility.New"}});
}

TEST_F(StartupWrapsTest, WriteFileWritesTheStoreAtOnce) {
  kvltest::TempDir dir;
  auto file = dir / "settings.json";
  host::SettingsStore::SetDefault(std::make_shared<host::SettingsStore>(file));
  auto go = host::GameObject::Create("Store");
  host::lua::Arg<std::shared_ptr<WriteFile>>::Push(L(), go->AddComponent<WriteFile>());
  lua_setglobal(L(), "wf");
  Results({
      {"wf:SetString('k', 'v') wf:SetString('gone', 'x') wf:DeleteKey('gone') "
       "return wf:GetString('k'), wf:GetString('gone') == '', wf:GetString('never') == ''",
       "v,true,true"},
  });
  host::SettingsStore::SetDefault(std::make_shared<host::SettingsStore>(file));
  EXPECT_EQ(WriteFile().GetString("k"), "v") << "saved by SetString";
  EXPECT_NE(Error("WriteFile.GetString(5, 'k')").find("expected, got number"), std::string::npos);
  host::SettingsStore::SetDefault(nullptr);
  host::Object::DestroyImmediate(go);
}

}  // namespace
