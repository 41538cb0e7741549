// Wiring of the hot update into the root object's start path.
#include "client/UpdateWiring.h"

#include <memory>

#include "app/GameMain.h"
#include "app/GameMainHooks.h"
#include "content/LocalizationManCompProxy.h"
#include "content/LocalizationText.h"
#include "core/runtime/ResourceComponent.h"
#include "host/content/Assets.h"
#include "host/content/BuiltinResources.h"
#include "host/object/GameObject.h"
#include "host/store/SettingsStore.h"
#include "host/system/Application.h"
#include "host/system/Log.h"
#include "platform/ClickHref.h"
#include "platform/SDKProxy.h"
#include "update/AppUpdater.h"
#include "update/PathConst.h"
#include "update/UpdateEnv.h"
#include "update/VersionInfo.h"

namespace KVL {

namespace {

// Returns the owning pointer by reference so that the `freshVersion` hook can swap the record. The
// first call creates one, so the slot is not empty when it is read.
std::unique_ptr<VersionInfo>& VersionSlot() {
  static std::unique_ptr<VersionInfo> v = std::make_unique<VersionInfo>();
  return v;
}

// Gives nothing both when no built-in resources are set and when the named text is missing; a text
// that exists but is empty still comes back as a value.
std::optional<std::string> BuiltinText(const std::string& name) {
  host::BuiltinResources* builtin = host::BuiltinResources::Current();
  auto asset = builtin ? builtin->LoadText(name) : nullptr;
  if (!asset) return std::nullopt;
  return asset->GetText();
}

}  // namespace

// Fetch this again for each use and do not keep the reference: a fresh version record destroys the
// one it refers to.
VersionInfo& CurrentVersionInfo() {
  return *VersionSlot();
}

void InstallUpdateServices() {
  static const bool done = [] {
    // The facts are copied once, so a change to the application's values after this point does not
    // reach `env`. The version is a callback instead, because its record is replaced during a run.
    UpdateEnv& env = UpdateEnv::Get();
    env.bundleId = host::Application::BundleId();
    env.appVersion = host::Application::Version();
    env.buildId = host::Application::BuildId();
    env.platformName = host::Application::PlatformName();
    env.operatingSystem = host::Application::OperatingSystem();
    env.deviceModel = host::Application::DeviceModel();
    env.packagedDataPath = host::Application::PackagedDataPath();
    env.persistentDataPath = host::Application::PersistentDataPath();
    env.version = [] { return &CurrentVersionInfo(); };
    PathConst::Init(env.packagedDataPath, env.persistentDataPath);

    auto& lan = Proxy::LocalizationManCompProxy::Instance();
    // The text service's hooks are filled only where empty, so one installed earlier stays in
    // force. The update hooks further down are assigned unconditionally.
    if (!lan.builtinText) lan.builtinText = &BuiltinText;
    if (!lan.storedLanguage)
      lan.storedLanguage = []() -> std::optional<int32_t> {
        // The store is looked up on each call because RunClient sets and later clears the default.
        // An empty result means no choice was stored, which keeps it distinct from a stored
        // language 0.
        auto* store = host::SettingsStore::Default();
        const char* key = Proxy::LocalizationManCompProxy::currentlanguagekey;
        if (!store || !store->HasKey(key)) return std::nullopt;
        return store->GetInt(key);
      };
    if (!lan.saveLanguage)
      lan.saveLanguage = [](int32_t id) {
        if (auto* store = host::SettingsStore::Default())
          store->SetInt(Proxy::LocalizationManCompProxy::currentlanguagekey, id);
      };

    if (!lan.changeWindowTitle) lan.changeWindowTitle = [] { ChangeWindowTitle::ChangeTitle(); };

    auto& hooks = AppUpdater::Hooks::Current();
    hooks.bundleId = [] { return host::Application::BundleId(); };
    // The caller gets a reference it may write through. Without a root object it refers to one
    // static string, so text written there remains for the next such call.
    hooks.loadingLan = []() -> std::string& {
      static std::string none;
      auto main = GameMain::Instance.lock();
      return main ? main->LoadingLan : none;
    };
    hooks.builtinText = &BuiltinText;
    hooks.freshVersion = [] { VersionSlot() = std::make_unique<VersionInfo>(); };
    hooks.configure = [](SMUpdate& sm) {
      // Without a root object the machine keeps the values it already has. RunClient may wrap this
      // hook to put its own address in place.
      if (auto main = GameMain::Instance.lock()) {
        sm.UseUpdata = main->UseUpdata;
        sm.appInfoURL = main->appInfoURL;
      }
    };

    auto& sm = SMUpdate::Hooks::Current();
    sm.sdkStart = [] { SDKProxy::Instance().Game_SDK_Start(); };
    sm.updateFinish = [] { SDKProxy::Instance().Game_UpdateFinish(); };
    sm.addCrashReportLog = [] { GameMain::AttachCrashReportLog(); };
    hooks.hideSplashScreen = [] { SDKProxy::Instance().Game_HideSplashScreen(); };
    // Evaluated when asked, not now, since the component may be created or dropped after the
    // wiring.
    hooks.uiComponent = [] { return static_cast<bool>(GameMain::UI); };
    sm.setResourceModeReLogin = [] {
      if (GameMain::Resource)
        GameMain::Resource->SetResourceMode(QuarnFramework::Resource::ResourceMode::ReLogin);
    };

    GameMainHooks::Current().initAppUpdater = [](const std::shared_ptr<host::GameObject>& go) {
      // An update window already on the object is reused, so running the hook twice does not add a
      // second. A failed start is only logged, and the caller gets no result.
      auto window = go->GetComponent<AppUpdater>();
      if (!window) window = go->AddComponent<AppUpdater>();
      if (!window->InitData(true)) host::Log::Error("the update window could not start");
    };
    return true;
  }();
  (void)done;
}

}  // namespace KVL
