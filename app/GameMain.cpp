// The root object's life: settings read, the frame step and the restart machine.
#include "app/GameMain.h"

#include "app/GameMainHooks.h"
#include "content/RL.h"
#include "host/device/SdkActivity.h"
#include "host/object/Engine.h"
#include "host/object/GameObject.h"
#include "host/object/Time.h"
#include "host/object/Transform.h"
#include "host/system/Application.h"
#include "host/system/Log.h"
#include "maps/WorldMapMainScene.h"
#include "net/HTTP.h"
#include "platform/SDKProxy.h"
#include "platform/WebURLWnd.h"
#include "script/LuaComponent.h"
#include "script/Module_CallToLua.h"

namespace KVL {

namespace {
// The root object that owns the game; a reloaded first scene brings a new one.
std::weak_ptr<GameMain> s_liveRoot;
// The path is relative to the root object's own children; Start resolves it once into UIForm, the
// parent of the start-up windows.
constexpr const char* kUIFormPath = "QuarnFramework/UI/UI Form Instances";
}  // namespace

// The function-local static is built on first use, so a layer can install its hook at any point of
// start-up and still reach the one instance the root object reads.
GameMainHooks& GameMainHooks::Current() {
  static GameMainHooks hooks;
  return hooks;
}

// BattleLog goes through accessors because its value is kept outside the object. Members filled in
// at run time, such as UIForm, gamesetting and HaveGuide, are left undeclared.
void GameMain::DeclareFields(host::FieldBuilder<GameMain>& f) {
  f.Field("LoadingLan", &GameMain::LoadingLan)
      .Field("UseAB", &GameMain::UseAB)
      .Field("UseUpdata", &GameMain::UseUpdata)
      .Field("closelist", &GameMain::closelist)
      .Field("UpdaterSetActive", &GameMain::UpdaterSetActive)
      .Field("testUpdate", &GameMain::testUpdate)
      .Field("appInfoURL", &GameMain::appInfoURL)
      .Field("current", &GameMain::current)
      .Field("restart", &GameMain::restart)
      .Field("NeedShowUIPrivacyBySDKList", &GameMain::NeedShowUIPrivacyBySDKList)
      .Property("BattleLog", &GameMain::GetBattleLog, &GameMain::SetBattleLog)
      .Field("BattleFile", &GameMain::BattleFile)
      .Field("TestURLSign", &GameMain::TestURLSign)
      .Field("CanFly", &GameMain::CanFly)
      .Field("CanCrusade", &GameMain::CanCrusade)
      .Field("TestServerListURL", &GameMain::TestServerListURL)
      .Field("weburlwnd", &GameMain::weburlwnd);
}

const std::string& GameMain::GetGameBundleID() {
  return host::Application::BundleId();
}

// The platform callbacks are installed before the first DoStart. Those that look up Instance do
// nothing until DoStart has set it.
void GameMain::Awake() {
  platform = "AND";
  InstallPlatformServices();
  // After a framework restart the first scene loads again with a root object of its own; the
  // kept one from before would run a second game beside it, so it goes.
  auto previous = s_liveRoot.lock();
  // On the first launch there is no previous root. The identity check keeps an object from
  // destroying itself, and IsNull covers one the engine has already destroyed while a shared
  // pointer still holds it.
  if (previous && previous.get() != this && !host::Object::IsNull(previous)) {
    if (auto go = previous->GetGameObject()) host::Object::Destroy(go);
  }
  s_liveRoot = SharedAs<GameMain>();
}

// DoStart takes its app info from gamesetting, so the file is read here, ahead of the start
// sequence. The index is static and outlives a root object; setting it to kFirstStart makes the
// next Update start a replacement root without a teardown.
void GameMain::Start() {
  gamesetting = GameSetting::Read(host::Application::PackagedDataPath());
  HaveGuide = gamesetting.IsGuide();
  if (auto go = GetGameObject()) UIForm = go->FindChild(kUIFormPath);
  ReStartGameindex = kFirstStart;
  host::Log::Info("identifier:" + GetGameBundleID());
  host::Log::Info("CurrentCulture.Name = " + host::Application::CultureName());
}

// This only marks the restart; the live root's Update carries it out. The argument affects the log
// line alone, while the time scale goes back to 1 at once.
void GameMain::SetReStartGame(bool value) {
  host::Log::Info(std::string("<color=#EED700>重新启动游戏</color>") + (value ? "True" : "False"));
  host::Time::SetTimeScale(1);
  ReStartGameindex = kRestartPending;
}

void GameMain::ShowTree(const std::vector<std::string>& table) {
  for (const std::string& text : table) host::Log::Info("table =" + text);
}

// This must run before DoStart initialises Lua again, because the SceneMan calls are meant for the
// scripts of the game being closed.
void GameMain::TearDownForRestart() {
  if (auto go = GetGameObject()) {
    for (const char* name : {"WorldMap", "WarMap", "WorldMapPrecious"})
      if (auto child = go->FindChild(name)) host::Object::Destroy(child);
  }
  using HostQuarnFramework::Runtime::LuaComponent;
  LuaComponent::CallMethod("SceneMan", "RestartUI");
  if (host::Engine* engine = host::Engine::Current()) {
    // The list is a copy, so scenes unloaded by the script calls below cannot disturb the loop.
    const auto scenes = engine->LoadedScenes();
    // Counting down with the test before the decrement is right for an unsigned index: three
    // scenes give 2, 1, 0, and an empty list never enters the loop.
    for (size_t i = scenes.size(); i-- > 0;) {
      const std::string name = scenes[i]->GetName();
      host::Log::Info("当前存在的场景+" + name);
      if (name != "GameMain") LuaComponent::CallMethod("SceneMan", "RestartScene", {name});
    }
  }
}

void GameMain::Update() {
  // A root object replaced by a reloaded first scene only waits for its destruction.
  if (s_liveRoot.lock().get() != this) return;
  // Clearing the flag makes one setting of it cause one restart. It is read before the index, so
  // that restart happens in this same frame.
  if (restart) {
    SetReStartGame(true);
    restart = false;
  }
  // Notices go out before the index is tested, so one that asks for a restart is acted on in this
  // frame too.
  if (auto sdk = SDKProxy::activity) sdk->DeliverPending();
  if (ReStartGameindex <= kRunning) {
    if (IRL* loader = RL::Instance()) loader->update();
    HTTP::Update();
    return;
  }
  // Index 99 goes straight to the clearing below, while 1 first takes down the old scenes and
  // maps; both end at 0 and DoStart.
  if (ReStartGameindex != kFirstStart) TearDownForRestart();
  // The index is reset before DoStart so that a restart requested during the start sequence stays
  // pending for the next frame instead of being overwritten.
  ReStartGameindex = kRunning;
  // These clears come before DoStart; run after it, they would discard what the new start has just
  // set up.
  Module_CallToLua::Clear();
  StopAllRoutines();
  HTTP::Clear();
  WorldMapMainScene::Clear();
  host::Log::Info("资源清空完毕，开始加载loading");
  DoStart();
}

void GameMain::CloseApp() {
  host::Application::Quit();
}

}  // namespace KVL
