// The root object: start-up, the in-place restart machine and quit, and the static handles
// through which the rest of the system and the scripts reach the framework and services.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSetting.h"
#include "core/runtime/LogSwitches.h"
#include "host/object/ScriptComponent.h"
#include "host/object/TypeRegistry.h"
#include "script/LuaFunctionRef.h"

namespace HostQuarnFramework::Runtime {
class BaseComponent;
class DebuggerComponent;
class DownloadComponent;
class EntityComponent;
class EventComponent;
class FsmComponent;
class LocalizationComponent;
class ObjectPoolComponent;
class ProcedureComponent;
class QuarnFrameworkComponent;
class ResourceComponent;
class SceneComponent;
class SettingComponent;
class SoundComponent;
class UIComponent;
class LuaComponent;
class NetworkComponent;
class WebRequestComponent;
}  // namespace HostQuarnFramework::Runtime

namespace host {
class Text;
}
class WebURLWnd;

namespace KVL {

namespace Network {
class LobbyNetworkChannelHelper;
class GameNetworkChannelHelper;
class WebRequestCompProxy;
}  // namespace Network

namespace Proxy {
class SceneCompProxy;
class ResManCompProxy;
class PreManCompProxy;
class RechargeManCompProxy;
class SoundManCompProxy;
}  // namespace Proxy

class GameMain : public host::ScriptComponent {
  HOST_CLASS(GameMain, host::ScriptComponent, "KVL.GameMain")

 public:
  using GameSetting = KVL::GameSetting;
  template <class T>
  using Ptr = std::shared_ptr<T>;

  // Restart index values: first start pending, restart pending, running.
  static constexpr int kFirstStart = 99;
  static constexpr int kRestartPending = 1;
  static constexpr int kRunning = 0;

  // Editor-set and script-visible fields, in declaration order.
  std::string LoadingLan;
  bool UseAB = false;
  bool UseUpdata = false;
  std::shared_ptr<host::GameObject> UIForm;
  std::vector<std::shared_ptr<host::GameObject>> closelist;
  std::shared_ptr<host::GameObject> Updater;
  bool UpdaterSetActive = false;
  bool testUpdate = false;
  std::string appInfoURL;
  GameSetting gamesetting;
  int current = 40;
  std::string platform;
  bool restart = false;
  std::vector<std::string> NeedShowUIPrivacyBySDKList;
  std::shared_ptr<host::GameObject> UIPrivacyBySDK;
  bool HaveGuide = true;
  bool BattleFile = false;
  bool TestURLSign = false;
  bool CanFly = false;
  bool CanCrusade = false;
  std::string TestServerListURL;

  static inline int ReStartGameindex = kFirstStart;

  // The framework components, fetched by InitComponents.
  static inline Ptr<HostQuarnFramework::Runtime::BaseComponent> Base;
  static inline Ptr<HostQuarnFramework::Runtime::DebuggerComponent> Debugger;
  static inline Ptr<HostQuarnFramework::Runtime::DownloadComponent> Download;
  static inline Ptr<HostQuarnFramework::Runtime::EntityComponent> Entity;
  static inline Ptr<HostQuarnFramework::Runtime::EventComponent> Event;
  static inline Ptr<HostQuarnFramework::Runtime::FsmComponent> Fsm;
  static inline Ptr<HostQuarnFramework::Runtime::LocalizationComponent> Localization;
  static inline Ptr<HostQuarnFramework::Runtime::NetworkComponent> Network;
  static inline Ptr<HostQuarnFramework::Runtime::ObjectPoolComponent> ObjectPool;
  static inline Ptr<HostQuarnFramework::Runtime::ProcedureComponent> Procedure;
  static inline Ptr<HostQuarnFramework::Runtime::ResourceComponent> Resource;
  static inline Ptr<HostQuarnFramework::Runtime::SceneComponent> Scene;
  static inline Ptr<HostQuarnFramework::Runtime::SettingComponent> Setting;
  static inline Ptr<HostQuarnFramework::Runtime::SoundComponent> Sound;
  static inline Ptr<HostQuarnFramework::Runtime::UIComponent> UI;
  static inline Ptr<HostQuarnFramework::Runtime::WebRequestComponent> WebRequest;
  static inline Ptr<HostQuarnFramework::Runtime::LuaComponent> Lua;

  // Service singletons.
  static inline Ptr<Network::LobbyNetworkChannelHelper> LobbyNetwork;
  static inline Ptr<Network::GameNetworkChannelHelper> GameNetwork;
  static inline Proxy::SceneCompProxy* SceneProxy = nullptr;
  static inline Proxy::ResManCompProxy* ResManProxy = nullptr;
  static inline Proxy::PreManCompProxy* PreManProxy = nullptr;
  static inline Network::WebRequestCompProxy* WebRequestProxy = nullptr;
  static inline Proxy::RechargeManCompProxy* RechargeProcxy = nullptr;
  static inline Proxy::SoundManCompProxy* SoundProxy = nullptr;

  // The running root object; null until the first DoStart.
  static inline std::weak_ptr<GameMain> Instance;

  // The simulator's log switch lives below the battle layer, which reads it.
  bool GetBattleLog() const { return HostQuarnFramework::Runtime::LogSwitches::BattleLog; }
  void SetBattleLog(bool on) { HostQuarnFramework::Runtime::LogSwitches::BattleLog = on; }

  const std::string& GetPlatform() const { return platform; }
  const std::string& GetLoginChannel() const { return gamesetting.GetLoginchannel(); }
  static const std::string& GetGameBundleID();

  // The start sequence; run by the frame step, callable by scripts.
  void DoStart();
  static void InitComponents(bool useLuaAB);
  static void SetReStartGame(bool value);
  // Logs each entry of a script array, one line each.
  static void ShowTree(const std::vector<std::string>& table);
  static bool ReStartGame() { return ReStartGameindex > 0; }
  void AppUpdater1();
  void ShowUIPrivacyBySDK();
  static void CloseApp();

  // The web page window of the scene (login pages, payment page); null when it has none.
  std::shared_ptr<WebURLWnd> weburlwnd;

  // Entry points the platform SDK calls by name.
  void GameSDKCallBack(const std::string& data);
  void ReachablitCallBack(const std::string& data);
  void QXSDKPayAppleStoreCallBack(const std::string&) {}
  void QXSDKPayAppleStoreTicketPolling() {}
  void LogoutSuccessCallBack() {}
  void ToggleTokenOnInit() {}
  void Subscribe(const std::string&) {}
  void Unsubscribe(const std::string&) {}
  // Routes an SDK notice by the root-object method it names.
  void OnSdkNotice(const std::string& method, const std::string& arg);

  static void LoginSuccessCallBack(const std::string& data, int64_t time, const std::string& token,
                                   const std::string& nickname);
  static void QuickLogin(const std::string& channel, const std::string& token,
                         const std::string& id);
  // Form posts whose replies reach UILoginWnd.<func> as (0, body) or (1, error text).
  void HTTPPOST(const std::string& url, const std::string& func, const std::string& key1,
                const std::string& value1, const std::string& key2, const std::string& value2);
  void HTTPPOST(const std::string& url, const std::string& func, const std::string& key1,
                const std::string& value1, const std::string& key2, const std::string& value2,
                const std::string& key3, const std::string& value3, const std::string& key4,
                const std::string& value4);

  // Online translation of window labels; the request runs in the background with a time-out.
  struct Translate {
    std::string oldStr;
    std::string newStr;
    bool ing = false;
  };
  struct TranslateEntry {
    std::weak_ptr<host::Text> label;
    std::shared_ptr<Translate> record;
  };
  static inline std::map<std::string, std::map<const host::Text*, TranslateEntry>> dic;
  void ClearTranslate(const std::string& window);
  // Throws std::out_of_range for a window without ClearTranslate.
  bool DoTranslate(const std::string& text, const std::string& tl,
                   const std::shared_ptr<host::Text>& label, int key, const std::string& window);
  void UnDoTranslate(const std::shared_ptr<host::Text>& label, const std::string& window);

  // Engine log line to the crash-report client (error 5, warning 3, log 0).
  static void CrashReportLog(const std::string& log, const std::string& stackTrace, int type);
  // Attaches CrashReportLog to the engine log once; the hot update calls it when it finishes.
  static void AttachCrashReportLog();
  // Hands the platform layer the root object's services and the SDK's notices.
  static void InstallPlatformServices();

  static void DeclareFields(host::FieldBuilder<GameMain>& f);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void TearDownForRestart();
};

}  // namespace KVL
