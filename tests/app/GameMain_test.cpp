/*
 * Drives the GameMain root object through start-up, restart and scene reload, one engine frame at
 * a time. SetUp puts a counting loader, a recording window factory and a temporary settings store
 * in place of the real ones; MakeRoot then builds the object tree and Frame lets it run. The tests
 * compare the recorded load modes, window names, script calls and log lines. Much of this state is
 * static, so TearDown has to put it back, and script functions can be defined only after a first
 * frame has set GameMain::Lua.
 */
#include "app/GameMain.h"
#include "script/LuaEntry.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include "app/GameMainHooks.h"
#include "content/RL.h"
#include "core/QuarnFrameworkEntry.h"
#include "core/runtime/BaseComponent.h"
#include "core/runtime/EventComponent.h"
#include "core/runtime/GameEntry.h"
#include "core/runtime/SettingComponent.h"
#include "host/object/Engine.h"
#include "host/object/GameObject.h"
#include "host/object/Time.h"
#include "host/object/Transform.h"
#include "host/store/SettingsStore.h"
#include "host/system/Application.h"
#include "host/system/LogCapture.h"
#include "maps/WorldMapMainScene.h"
#include "maps/world/WarMapResManager.h"
#include "platform/SDKProxy.h"
#include "script/LuaComponent.h"
#include "support/TempDir.h"
#include "tests/app/AppLayers.h"

namespace {

using namespace HostQuarnFramework::Runtime;
using KVL::GameMain;

// Global because a plain Lua C function cannot capture the fixture; SetUp empties it for each
// test.
std::vector<std::string> g_scriptCalls;

int Record(lua_State* L) {
  g_scriptCalls.push_back(luaL_checkstring(L, 1));
  return 0;
}

// Counts through pointers into the fixture, so the totals add up over several loaders and can be
// read after a loader is gone. Both pointers must be set before the loader is used, and the
// fixture must outlive it.
struct CountingLoader : IRL {
  int* updates;
  int* stops;
  void start(init_cb_t cb) override {
    // Reports completion at once, so a start never waits for loading in these tests.
    if (cb) cb();
  }
  void stop() override { ++*stops; }
  void update() override { ++*updates; }
};

class GameMainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Needed before MakeRoot, which creates the GameMain component by its registered type name.
    kvltest::RegisterAppLayers();
    g_scriptCalls.clear();
    SDKProxy::Instance().ClearCalls();
    host::Application::Set("packagedDataPath", data.Path().string());
    data.Write(
        "GameSeting.txt",
        R"({"appinfo": "http://127.0.0.1:1/version.xml", "isguide": "1", "loginchannel": "qa"})");
    host::SettingsStore::SetDefault(std::make_shared<host::SettingsStore>(data / "settings.json"));
    // Each loader made adds its mode, so the length of modes is also the number of loads: {2, 2}
    // means a start and one restart.
    RL::SetFactory([this](RL::Mode mode) {
      modes.push_back(static_cast<int>(mode));
      auto loader = std::make_shared<CountingLoader>();
      loader->updates = &loaderUpdates;
      loader->stops = &loaderStops;
      return loader;
    });
    // Stands in for loading a built-in window: it notes the name and returns an empty object with
    // "(Clone)" added, placed below the parent if there is one.
    KVL::GameMainHooks::Current().instantiateBuiltin =
        [this](const std::string& name, const std::shared_ptr<host::GameObject>& parent) {
          instantiated.push_back(name);
          auto copy = host::GameObject::Create(name + "(Clone)");
          if (parent) copy->GetTransform()->SetParent(parent->GetTransform(), false);
          return copy;
        };
    engine = std::make_unique<host::Engine>(clock);
    engine->MakeCurrent();
    engine->CreateScene("GameMain", 0);
  }

  void TearDown() override {
    // The root and the engine go first, while the hooks and the loader that they may still call
    // are in place.
    root.reset();
    engine.reset();
    KVL::GameMainHooks::Current() = {};
    // The factory captures this fixture, so it must be removed before the start below asks for a
    // new loader.
    RL::SetFactory(nullptr);
    RL::start(2);  // drops the test loader
    GameEntry::SceneReloader() = nullptr;
    QuarnFramework::QuarnFrameworkEntry::Shutdown();
    host::SettingsStore::SetDefault(nullptr);
    host::Application::Reset();
    GameMain::ReStartGameindex = GameMain::kFirstStart;
  }

  // The root object "GameMain" with its framework object and the UI form root below it.
  std::shared_ptr<GameMain> MakeRoot(bool updaterSetActive = false) {
    root = host::GameObject::Create("GameMain");
    auto framework = host::GameObject::Create("QuarnFramework");
    framework->GetTransform()->SetParent(root->GetTransform(), false);
    auto ui = host::GameObject::Create("UI");
    ui->GetTransform()->SetParent(framework->GetTransform(), false);
    auto forms = host::GameObject::Create("UI Form Instances");
    forms->GetTransform()->SetParent(ui->GetTransform(), false);
    framework->AddComponent<BaseComponent>();
    framework->AddComponent<EventComponent>();
    framework->AddComponent<SettingComponent>();
    framework->AddComponent<LuaComponent>();
    // The lookup by name returns a general component pointer. The static cast is valid because
    // this name is registered for GameMain.
    auto main = std::static_pointer_cast<GameMain>(root->AddComponent("KVL.GameMain"));
    // These fields are set before any frame runs, so the start-up code sees them. A test that
    // needs other values must also set them before its first Frame.
    main->UpdaterSetActive = updaterSetActive;
    main->appInfoURL = "http://dev.example/appinfo";
    return main;
  }

  // Scripts whose SceneMan functions note their calls in g_scriptCalls.
  void DefineSceneMan() {
    // Fails when no frame has run yet. A restart replaces the script state, so the functions
    // defined here serve one restart only.
    ASSERT_NE(nullptr, GameMain::Lua);
    lua_State* L = GameMain::Lua->GetStata();
    ASSERT_NE(nullptr, L);
    lua_register(L, "record", &Record);
    ASSERT_TRUE(GameMain::Lua->DoString(
        "SceneMan = { RestartUI = function() record('RestartUI') end,"
        "             RestartScene = function(n) record('RestartScene ' .. n) end }"));
  }

  void Frame() { engine->Frame(0.1); }

  kvltest::TempDir data;
  host::LogCapture log{true};
  std::shared_ptr<host::ManualClock> clock = std::make_shared<host::ManualClock>();
  std::unique_ptr<host::Engine> engine;
  std::shared_ptr<host::GameObject> root;
  std::vector<int> modes;
  std::vector<std::string> instantiated;
  int loaderUpdates = 0;
  int loaderStops = 0;
};

TEST_F(GameMainTest, FirstFrameRunsTheStartWithoutTeardownOrPolling) {
  auto main = MakeRoot();
  EXPECT_EQ("AND", main->GetPlatform());
  Frame();
  EXPECT_EQ((std::vector<int>{2}), modes);
  // The first frame creates the loader without polling it; the second Frame at the end of this
  // test brings the first update.
  EXPECT_EQ(0, loaderUpdates);
  // This line is logged for existing scenes during a restart's teardown, so its absence shows that
  // a first start skips that part.
  EXPECT_FALSE(log.Contains("当前存在的场景+"));
  EXPECT_TRUE(log.Contains("资源清空完毕，开始加载loading"));
  EXPECT_TRUE(log.Contains("identifier:com.kvl.client"));
  EXPECT_EQ(main, GameMain::Instance.lock());
  EXPECT_EQ(GameMain::kRunning, GameMain::ReStartGameindex);
  EXPECT_TRUE(main->HaveGuide);
  EXPECT_TRUE(main->UseAB && main->UseUpdata && main->testUpdate);
  EXPECT_TRUE(BaseComponent::useLuaAB);
  EXPECT_EQ("http://dev.example/appinfo", main->appInfoURL);  // no update window path
  EXPECT_TRUE(instantiated.empty());
  EXPECT_EQ((std::vector<std::string>{"InitSDK"}), SDKProxy::Instance().Calls());
  ASSERT_NE(nullptr, GameMain::Lua);
  EXPECT_TRUE(GameMain::Lua->useLuaAB);  // Android
  EXPECT_TRUE(HostQuarnFramework::Runtime::LuaEntry::LoadLuaSuccess.IsValid());
  EXPECT_NE(nullptr, GameMain::Event);
  EXPECT_NE(nullptr, GameMain::Setting);
  // MakeRoot adds no procedure component, so this stays null while the components it does add are
  // found.
  EXPECT_EQ(nullptr, GameMain::Procedure);
  Frame();
  EXPECT_EQ(1, loaderUpdates);
}

TEST_F(GameMainTest, RestartCallsSceneManLastSceneFirstAndStartsAgain) {
  auto main = MakeRoot();
  Frame();
  // With "GameMain" at index 0 there are now three scenes. The restart must call RestartScene for
  // Y and then X, and not for the first scene, although that one's name is logged.
  engine->CreateScene("X", 1);
  engine->CreateScene("Y", 2);
  DefineSceneMan();
  auto worldMap = host::GameObject::Create("WorldMap");
  worldMap->GetTransform()->SetParent(root->GetTransform(), false);
  // Values that differ from the defaults, so the checks below can tell a reset from a value that
  // was never touched.
  WorldMapMainScene::NowChoose = 5;
  KVL::WorldMap::WarMapResManager::loadSuccess = true;
  // Keeps a handle into the old script state; it turns invalid when that state is closed, which
  // proves that the restart built a new one.
  auto oldRequire = HostQuarnFramework::Runtime::LuaEntry::LoadLuaSuccess;

  GameMain::SetReStartGame(false);
  EXPECT_TRUE(log.Contains("<color=#EED700>重新启动游戏</color>False"));
  // True while the requested restart is still pending. The same call at the end returns false,
  // because the frame has used the request up.
  EXPECT_TRUE(GameMain::ReStartGame());
  Frame();
  EXPECT_EQ((std::vector<std::string>{"RestartUI", "RestartScene Y", "RestartScene X"}),
            g_scriptCalls);
  EXPECT_EQ(1u, log.Count(host::LogType::Log, "当前存在的场景+GameMain"));
  EXPECT_EQ((std::vector<int>{2, 2}), modes);
  EXPECT_EQ(1, loaderStops);
  EXPECT_TRUE(host::Object::IsNull(worldMap));
  EXPECT_EQ(0, WorldMapMainScene::NowChoose);
  EXPECT_FALSE(KVL::WorldMap::WarMapResManager::loadSuccess);
  EXPECT_FALSE(oldRequire.IsValid());  // the old script state is gone
  EXPECT_TRUE(HostQuarnFramework::Runtime::LuaEntry::LoadLuaSuccess.IsValid());
  EXPECT_FALSE(GameMain::ReStartGame());
}

TEST_F(GameMainTest, RestartFlagAndSetReStartGameInOneFrameGiveOneRestart) {
  auto main = MakeRoot();
  Frame();
  DefineSceneMan();
  // Asks for a restart in both possible ways before one frame. A single RestartUI and two loads in
  // total show that they merge, and the extra Frame shows that none is left over.
  main->restart = true;
  GameMain::SetReStartGame(true);
  Frame();
  EXPECT_FALSE(main->restart);
  EXPECT_EQ((std::vector<std::string>{"RestartUI"}), g_scriptCalls);
  EXPECT_EQ((std::vector<int>{2, 2}), modes);
  Frame();
  EXPECT_EQ((std::vector<int>{2, 2}), modes);
}

TEST_F(GameMainTest, TimeScaleIsResetByARestartRequest) {
  MakeRoot();
  Frame();
  host::Time::SetTimeScale(0);
  GameMain::SetReStartGame(true);
  // No frame runs in between, so it is the request itself that restores the scale, not the restart
  // that follows.
  EXPECT_EQ(1.0f, host::Time::TimeScale());
}

TEST_F(GameMainTest, UpdateWindowPathTakesTheAddressAndOpensTheWindow) {
  auto main = MakeRoot(true);
  main->UpdaterSetActive = true;
  auto hidden = host::GameObject::Create("Login");
  main->closelist = {hidden};
  Frame();
  // The address from the settings file replaces the one MakeRoot gave, unlike in the first-frame
  // test, where the update window is off.
  EXPECT_EQ("http://127.0.0.1:1/version.xml", main->appInfoURL);
  EXPECT_FALSE(main->testUpdate);
  EXPECT_FALSE(hidden->ActiveSelf());
  EXPECT_EQ((std::vector<std::string>{"AppUpdater1"}), instantiated);
  ASSERT_NE(nullptr, main->Updater);
  // The factory named the copy "AppUpdater1(Clone)", so the start-up code must have renamed it.
  EXPECT_EQ("AppUpdater1", main->Updater->GetName());
  EXPECT_EQ(main->UIForm->GetTransform().get(), main->Updater->GetTransform()->GetParent().get());
}

TEST_F(GameMainTest, ConsentDialogOnlyWhileTheSettingIsEmpty) {
  struct Row {
    std::string canshowTips;
    std::vector<std::string> windows;
    std::vector<std::string> sdkCalls;
  };
  const Row rows[] = {
      {"", {"UIPrivacyBySDK"}, {"InitSDK"}},
      {"1", {"AppUpdater1"}, {"InitSDK", "GameUIPrivacyBySDKOver"}},
  };
  for (const auto& row : rows) {
    instantiated.clear();
    SDKProxy::Instance().ClearCalls();
    auto main = MakeRoot();
    main->UpdaterSetActive = true;
    // The own package stands second, so the search has to go past the first entry.
    main->NeedShowUIPrivacyBySDKList = {"other.package", host::Application::BundleId()};
    host::SettingsStore::Default()->SetString("canshowTips", row.canshowTips);
    Frame();
    EXPECT_EQ(row.windows, instantiated) << row.canshowTips;
    EXPECT_EQ(row.sdkCalls, SDKProxy::Instance().Calls()) << row.canshowTips;
    // Each row needs a new root and a new framework. Without this the previous row's objects would
    // still be there when MakeRoot runs again.
    host::Object::DestroyImmediate(root);
    QuarnFramework::QuarnFrameworkEntry::Shutdown();
  }
}

TEST_F(GameMainTest, MissingOrMalformedSettingsAreLoggedAndStartUpGoesOn) {
  // Three kinds of bad input: an empty string here means that the file is missing, the second is
  // broken JSON, and the third is valid JSON but not an object.
  for (const std::string& content :
       {std::string(), std::string("{not json"), std::string("[1,2]")}) {
    // Without this the error lines of an earlier round would satisfy the checks of the next.
    log.Clear();
    if (content.empty())
      std::filesystem::remove(data / "GameSeting.txt");
    else
      data.Write("GameSeting.txt", content);
    auto main = MakeRoot();
    Frame();
    EXPECT_TRUE(log.Contains(host::LogType::Error, "error:file:///")) << content;
    EXPECT_TRUE(log.Contains(host::LogType::Error, "GameSeting.txt")) << content;
    EXPECT_FALSE(main->HaveGuide);
    EXPECT_EQ("", main->gamesetting.AppInfo());
    EXPECT_TRUE(log.Contains("资源清空完毕，开始加载loading")) << content;
    host::Object::DestroyImmediate(root);
    QuarnFramework::QuarnFrameworkEntry::Shutdown();
  }
}

// The comparison is exact: the number 1, "true" and " 1" all parse without error but leave the
// tutorial off, as does a missing key.
TEST(GameSetting, OnlyTheTextOneTurnsTheTutorialOn) {
  struct Row {
    const char* json;
    bool guide;
  };
  const Row rows[] = {
      {R"({"isguide": "1"})", true},     {R"({"isguide": "0"})", false},
      {R"({"isguide": "true"})", false}, {R"({"isguide": 1})", false},
      {R"({"isguide": " 1"})", false},   {R"({"appinfo": "a"})", false},
  };
  for (const auto& row : rows) {
    KVL::GameSettingData data;
    std::string reason;
    ASSERT_TRUE(KVL::GameSetting::Parse(row.json, data, reason)) << row.json;
    EXPECT_EQ(row.guide, KVL::GameSetting(data).IsGuide()) << row.json;
  }
  KVL::GameSettingData data;
  std::string reason;
  // The unknown key "x" must not make parsing fail.
  ASSERT_TRUE(KVL::GameSetting::Parse(R"({"appinfo":"u","loginchannel":"c","x":2})", data, reason));
  EXPECT_EQ("u", KVL::GameSetting(data).AppInfo());
  EXPECT_EQ("c", KVL::GameSetting(data).GetLoginchannel());
}

TEST_F(GameMainTest, AReloadedFirstSceneReplacesTheKeptRootObject) {
  auto first = MakeRoot();
  Frame();
  // A second reference is needed because the reloader's MakeRoot overwrites root. Holding it does
  // not keep the object alive for the engine: IsNull reports a destroyed object even while its
  // memory remains.
  auto oldRoot = root;
  // Takes the place of loading the scene by building a second root object, as a reloaded first
  // scene would.
  GameEntry::SceneReloader() = [this](int) { MakeRoot(); };
  GameEntry::Shutdown(ShutdownType::Restart);
  Frame();
  EXPECT_TRUE(host::Object::IsNull(oldRoot));
  EXPECT_FALSE(host::Object::IsNull(root));
  Frame();
  auto second = root->GetComponent<GameMain>();
  EXPECT_EQ(second, GameMain::Instance.lock());
  EXPECT_NE(nullptr, GameMain::Event);
  // Checked apart from the null pointer test, since a pointer left over from the first root would
  // be set and yet refer to a destroyed component.
  EXPECT_FALSE(host::Object::IsNull(GameMain::Event));
}

TEST_F(GameMainTest, CloseAppQuits) {
  GameMain::CloseApp();
  // Only the request is recorded, so the test process keeps running.
  EXPECT_TRUE(host::Application::IsQuitRequested());
}

}  // namespace
