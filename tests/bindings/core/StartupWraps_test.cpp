// The start path's update data, the start-up view removal and the settings-store utility as
// scripts reach them.
#include "app/LoginLoading.h"
#include "app/UpdateManager.h"
#include "content/WriteFile.h"
#include "host/lua/ArgObjects.h"
#include "host/object/Engine.h"
#include "host/store/SettingsStore.h"
#include "host/ui/Slider.h"
#include "script/LuaBridge.h"
#include "support/TempDir.h"
#include "tests/support/BoundLua.h"

namespace {

// Runs Lua chunks against four bound classes of the start path and checks what the scripts read
// and what the C++ side holds afterwards. The update data, the default store and the script bridge
// are shared by the whole process, so a test that changes one restores or clears it before it
// ends. Objects the scripts need are pushed and named as globals inside the tests. For the loading
// bar, scripts set the step counts, engine frames move the slider, and the bridge calls back into
// Lua.
class StartupWrapsTest : public kvltest::BoundLua<> {};

TEST_F(StartupWrapsTest, UpdateDataIsOneObjectWithLiveFields) {
  auto& m = KVL::Startup::UpdateManager::Instance();
  // A full copy, assigned back at the end, because the scripts below write into the one object the
  // process uses.
  auto saved = m;
  // Writing 7.9 to newResVersion leaves 7: the fraction is cut off, not rounded. The state and
  // type fields arrive as enum objects, so their numbers have to be asked for with ToInt.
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
  });
  // Read from C++ to show that the scripts changed the singleton itself and not a copy of it.
  EXPECT_EQ(m.ServerListURL, "http://s/list");
  EXPECT_EQ(m.newResVersion, 7);
  Errors({
      {"KVL.Startup.UpdateManager.Instance = 1",
       "property 'Instance' of KVL.Startup.UpdateManager is read-only"},
      {"KVL.Startup.UpdateManager.IsAppNeedUpdate(nil)",
       "attempt to call KVL.Startup.UpdateManager.IsAppNeedUpdate on a nil object"},
  });
  // The field takes back the enum object it gave out, as above, but not a bare number.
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
  // A second store on the same file takes over, so the value checked next has to have reached the
  // disk through the first one.
  host::SettingsStore::SetDefault(std::make_shared<host::SettingsStore>(file));
  // This WriteFile sits on no game object and took no part in the writing, so it can find the
  // value only through the default store.
  EXPECT_EQ(WriteFile().GetString("k"), "v") << "saved by SetString";
  // Called with a dot, so 5 lands in the place of the object and is refused there.
  EXPECT_NE(Error("WriteFile.GetString(5, 'k')").find("expected, got number"), std::string::npos);
  host::SettingsStore::SetDefault(nullptr);
  host::Object::DestroyImmediate(go);
}

// The bar from scripts: they count the steps, frames move the slider, the bridge hears the ends.
TEST_F(StartupWrapsTest, LoginLoadingFollowsTheStepsAndTellsTheScripts) {
  // With a manual clock the test decides how much time passes: 0.25 for each Frame call below.
  host::Engine engine{std::make_shared<host::ManualClock>()};
  auto bar = host::GameObject::Create("Loading");
  auto sliderGo = host::GameObject::Create("Slider");
  // The test hands LoginLoading no reference to the slider; the hierarchy is what links the two.
  sliderGo->GetTransform()->SetParent(bar->GetTransform(), false);
  auto slider = sliderGo->AddComponent<host::Slider>();
  auto loading = bar->AddComponent<LoginLoading>();
  host::lua::Arg<std::shared_ptr<LoginLoading>>::Push(L(), loading);
  lua_setglobal(L(), "bar");
  // toid returns the position of a name in the list as its id, and call looks two ids up again.
  // With names M and F stored as 1 and 2, call(1, 2) adds 'M.F' to heard.
  Run("names, heard = {}, {} "
      "toid = function(n) names[#names + 1] = n return #names end "
      "call = function(m, f) heard[#heard + 1] = names[m] .. '.' .. names[f] end");
  lua_getglobal(L(), "toid");
  auto toid = host::lua::Function::FromStack(L(), -1);
  lua_getglobal(L(), "call");
  auto call = host::lua::Function::FromStack(L(), -1);
  // FromStack leaves the value it reads in place, so both functions are still on the stack here.
  lua_pop(L(), 2);
  LuaBridge::Use(toid, call);

  // Two of four steps give the target 2 / 4 = 0.5. Four frames of 0.25 reach it with the end
  // notice sent once.
  Run("bar:InitData() bar.bStart = 4 bar.bEnd = 2");
  for (int i = 0; i < 4; ++i) engine.Frame(0.25);
  EXPECT_FLOAT_EQ(slider->GetValue(), 0.5f) << "held at the target";
  Results({{"return table.concat(heard, ',')", "UI.LoadingSlider.LoadingEnd"}});
  // Now 4 / 4 = 1 is the target, and reaching it sends LoadingEndAll instead of a second
  // LoadingEnd.
  Run("bar.bEnd = bar.bStart");
  for (int i = 0; i < 3; ++i) engine.Frame(0.25);
  EXPECT_FLOAT_EQ(slider->GetValue(), 1.0f);
  EXPECT_FALSE(bar->ActiveSelf()) << "a full bar goes away";
  Results({{"return table.concat(heard, ','), bar.bStart, bar.bEnd",
            "UI.LoadingSlider.LoadingEnd,UI.LoadingSlider.LoadingEndAll,4,4"}});
  // The count in the message includes the object: the colon call passes bar and 1.
  Errors({{"bar:InitData(1)", "no overload for method takes '2' arguments"}});
  // The bridge still holds functions of this fixture's Lua state and has to drop them before that
  // state goes.
  LuaBridge::Reset();
  host::Object::DestroyImmediate(bar);
}

}  // namespace
