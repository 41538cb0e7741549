// The root object's start sequence, the component fetch and the start-up windows.
#include <algorithm>

#include "app/GameMain.h"
#include "app/GameMainHooks.h"
#include "app/RLBundleSource.h"
#include "content/ContentProxies.h"
#include "content/IStaticClear.h"
#include "content/RL.h"
#include "core/runtime/BaseComponent.h"
#include "core/runtime/EventComponent.h"
#include "core/runtime/GameEntry.h"
#include "core/runtime/LocalizationComponent.h"
#include "core/runtime/ModuleComponents.h"
#include "core/runtime/ProcedureComponent.h"
#include "core/runtime/ResourceComponent.h"
#include "core/runtime/SettingComponent.h"
#include "core/runtime/SoundComponent.h"
#include "host/object/GameObject.h"
#include "host/object/Transform.h"
#include "host/system/Application.h"
#include "host/system/Log.h"
#include "net/GameNetworkChannelHelper.h"
#include "net/LobbyNetworkChannelHelper.h"
#include "net/NetworkComponent.h"
#include "net/NetworkHost.h"
#include "net/WebRequestCompProxy.h"
#include "net/WebRequestComponent.h"
#include "platform/RechargeManCompProxy.h"
#include "platform/SDKProxy.h"
#include "script/LuaComponent.h"
#include "script/LuaEntry.h"

namespace KVL {

using namespace HostQuarnFramework::Runtime;

namespace {

// InitComponents compares these codes with Application::Platform() to tell a device from other
// platforms.
constexpr int kAndroid = 11;
constexpr int kIPhonePlayer = 8;

// An empty hook and a missing template end the same way, with an error logged and null returned,
// so callers need only one null check.
std::shared_ptr<host::GameObject> InstantiateBuiltin(
    const std::string& name, const std::shared_ptr<host::GameObject>& parent) {
  auto& hooks = GameMainHooks::Current();
  auto copy = hooks.instantiateBuiltin ? hooks.instantiateBuiltin(name, parent) : nullptr;
  if (!copy) host::Log::Error("built-in template '" + name + "' is not available");
  return copy;
}

}  // namespace

// Runs for the first start and again for each restart on the same object, so each step has to
// replace or remove what an earlier run left behind.
void GameMain::DoStart() {
  // The values set in the editor are overridden here, so RL::start below receives 2.
  testUpdate = UseAB = UseUpdata = true;
  BaseComponent::useLuaAB = true;
  RL::start(UseAB ? 2 : 1);
  InstallScriptBundleSource();
  // With the updater active, testUpdate goes back to false and the address comes from the settings
  // file, which Start must already have read.
  if (UpdaterSetActive) {
    testUpdate = false;
    appInfoURL = gamesetting.AppInfo();
    for (auto& go : closelist)
      if (!host::Object::IsNull(go)) go->SetActive(false);
  }
  // Instance is set before the components and the SDK are initialised, so a callback raised during
  // either can already find this root object.
  Instance = SharedAs<GameMain>();
  // The object now survives scene loads, which is why Awake has to remove an earlier root when the
  // first scene is loaded again.
  if (auto go = GetGameObject()) host::Object::DontDestroyOnLoad(go);
  InitComponents(BaseComponent::useLuaAB);
  SDKProxy::Instance().Game_SDK_Init();
  if (UIForm) {
    // An update window from before a restart may still hang under UIForm. It is found by the name
    // AppUpdater1() gives it, so the two strings must match.
    if (auto leftover = UIForm->FindChild("AppUpdater1")) host::Object::Destroy(leftover);
  }
  if (UpdaterSetActive) {
    // The dialog is needed only when this bundle is on the list and "canshowTips" is still empty.
    // Without a Setting component the answer stays false and the update window opens directly.
    bool needed = false;
    for (const auto& id : NeedShowUIPrivacyBySDKList) {
      if (id == GetGameBundleID()) {
        host::Log::Info("需要在游戏前显示隐私策略");
        if (Setting && Setting->GetString("canshowTips").empty()) needed = true;
      }
    }
    // Only one of the two windows opens here. AppUpdater1() is also offered to the platform layer
    // and removes the dialog first, so it can follow the consent step.
    if (needed)
      ShowUIPrivacyBySDK();
    else
      AppUpdater1();
  }
  // This comes after InitComponents, which fetches the sound component and installs its asset
  // loader.
  Proxy::SoundManCompProxy::Instance().StopAllSound();
}

// The handles are static and fetched anew on each start, so none keeps pointing at a component
// from before a restart. Sound and Lua may be null, and their set-up is then skipped.
void GameMain::InitComponents(bool useLuaAB) {
  Base = GameEntry::GetComponent<BaseComponent>();
  Debugger = GameEntry::GetComponent<DebuggerComponent>();
  Download = GameEntry::GetComponent<DownloadComponent>();
  Entity = GameEntry::GetComponent<EntityComponent>();
  Event = GameEntry::GetComponent<EventComponent>();
  Fsm = GameEntry::GetComponent<FsmComponent>();
  Localization = GameEntry::GetComponent<LocalizationComponent>();
  Network = GameEntry::GetComponent<NetworkComponent>();
  ObjectPool = GameEntry::GetComponent<ObjectPoolComponent>();
  Procedure = GameEntry::GetComponent<ProcedureComponent>();
  Resource = GameEntry::GetComponent<ResourceComponent>();
  Scene = GameEntry::GetComponent<SceneComponent>();
  Setting = GameEntry::GetComponent<SettingComponent>();
  Sound = GameEntry::GetComponent<SoundComponent>();
  UI = GameEntry::GetComponent<UIComponent>();
  WebRequest = GameEntry::GetComponent<WebRequestComponent>();
  Lua = GameEntry::GetComponent<LuaComponent>();
  if (Sound) InstallSoundAssetLoader(*Sound);

  int platformCode = host::Application::Platform();
  bool onDevice = platformCode == kAndroid || platformCode == kIPhonePlayer;
  // Static data is cleared before Lua and the proxies are set up, so nothing they store while
  // starting is wiped.
  Proxy::IStaticClear::ClearData();
  if (Lua) {
    // On a device the argument is ignored: code 11 with useLuaAB false still gives true, while any
    // code other than 11 or 8 keeps the caller's choice. The flag is set before InitLua so that it
    // is in force when scripts start.
    Lua->useLuaAB = onDevice ? true : useLuaAB;
    Lua->InitLua();
  }
  LobbyNetwork = Network::LobbyNetworkChannelHelper::Instance();
  GameNetwork = Network::GameNetworkChannelHelper::Instance();
  SceneProxy = &Proxy::SceneCompProxy::Instance();
  ResManProxy = &Proxy::ResManCompProxy::Instance();
  PreManProxy = &Proxy::PreManCompProxy::Instance();
  // The function can be fetched only after InitLua. Without Lua, an empty reference replaces the
  // one from an earlier start.
  LuaEntry::LoadLuaSuccess = Lua ? Lua->GetFunction("require") : LuaFunctionRef();
  auto& hooks = GameMainHooks::Current();
  // The hook runs before Instance() is called below, giving the web-request layer its chance to
  // create the proxy first.
  if (hooks.touchWebRequestProxy) hooks.touchWebRequestProxy();
  WebRequestProxy = &Network::WebRequestCompProxy::Instance();
  RechargeProcxy = &Proxy::RechargeManCompProxy::Instance();
  SoundProxy = &Proxy::SoundManCompProxy::Instance();
}

// Reached directly from DoStart or through the platform layer, so the dialog may never have
// existed; IsNull covers that case.
void GameMain::AppUpdater1() {
  if (!host::Object::IsNull(UIPrivacyBySDK)) host::Object::Destroy(UIPrivacyBySDK);
  // The SDK is told for a listed bundle even when the dialog was not shown in this run, and once
  // per matching entry, so a repeated id repeats the call.
  for (const auto& id : NeedShowUIPrivacyBySDKList)
    if (id == GetGameBundleID()) SDKProxy::Instance().Game_UIPrivacyBySDKOver();
  Updater = InstantiateBuiltin("AppUpdater1", UIForm);
  if (!Updater) return;
  auto& hooks = GameMainHooks::Current();
  if (hooks.initAppUpdater) hooks.initAppUpdater(Updater);
  // The fixed name lets the next DoStart find and destroy this copy.
  Updater->SetName("AppUpdater1");
}

// The copy is kept in the member so that AppUpdater1() can destroy it later.
void GameMain::ShowUIPrivacyBySDK() {
  UIPrivacyBySDK = InstantiateBuiltin("UIPrivacyBySDK", UIForm);
  if (!UIPrivacyBySDK) return;
  auto& hooks = GameMainHooks::Current();
  if (hooks.initPrivacyDialog) hooks.initPrivacyDialog(UIPrivacyBySDK);
  UIPrivacyBySDK->SetName("UIPrivacyBySDK");
  host::Log::Info("弹出隐私协议框");
}

}  // namespace KVL
