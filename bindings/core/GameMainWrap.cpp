// Script surface of the root object: start-up and SDK calls, its settings and the class-wide
// references to the framework components and service singletons.
#include "bindings/core/CoreScriptTypes.h"
#include "bindings/core/Wraps.h"
#include "core/runtime/LogSwitches.h"
#include "host/lua/ClassBuilder.h"
#include "platform/Account.h"
#include "script/LuaEntry.h"

namespace {

using KVL::GameMain;
using Str = const std::string&;

void Login(GameMain&, Str data, int32_t time, Str token, Str nickname) {
  GameMain::LoginSuccessCallBack(data, time, token, nickname);
}
void QuickLogin(GameMain&, Str channel, Str token, Str id) {
  GameMain::QuickLogin(channel, token, id);
}
void CloseApp(GameMain&) {
  GameMain::CloseApp();
}
void Post2(GameMain& g, Str url, Str func, Str k1, Str v1, Str k2, Str v2) {
  g.HTTPPOST(url, func, k1, v1, k2, v2);
}
void Post4(GameMain& g, Str url, Str func, Str k1, Str v1, Str k2, Str v2, Str k3, Str v3, Str k4,
           Str v4) {
  g.HTTPPOST(url, func, k1, v1, k2, v2, k3, v3, k4, v4);
}
const std::string& BundleId(const GameMain&) {
  return GameMain::GetGameBundleID();
}
// The log type is an enumeration object; a plain number is refused by its read.
void CrashReportLog(GameMain&, Str log, Str stackTrace, host::LogType type) {
  GameMain::CrashReportLog(log, stackTrace, static_cast<int>(type));
}
host::SystemLanguage Language(const GameMain& g) {
  return static_cast<host::SystemLanguage>(g.current);
}
void SetLanguage(GameMain& g, host::SystemLanguage l) {
  g.current = static_cast<int>(l);
}
std::shared_ptr<GameMain> CurrentRoot() {
  return GameMain::Instance.lock();
}
host::lua::Function LoadLuaSuccess() {
  return HostQuarnFramework::Runtime::LuaEntry::LoadLuaSuccess.IsValid()
             ? HostQuarnFramework::Runtime::LuaEntry::LoadLuaSuccess.Function()
             : host::lua::Function();
}

}  // namespace

void KVL_GameMainWrap::Register(host::lua::Registrar& r) {
  using namespace host::lua;
  using G = GameMain;
  r.Class<G>("GameMain")
      .Fn<&G::DoStart>("DoStart")
      .Fn<&G::ShowUIPrivacyBySDK>("ShowUIPrivacyBySDK")
      .Fn<&G::AppUpdater1>("AppUpdater1")
      .Fn<&G::ClearTranslate>("ClearTranslate")
      .Fn<&G::DoTranslate>("DoTranslate")
      .Fn<&G::UnDoTranslate>("UnDoTranslate")
      .Fn<&G::ToggleTokenOnInit>("ToggleTokenOnInit")
      .Fn<&G::Subscribe>("Subscribe")
      .Fn<&G::Unsubscribe>("Unsubscribe")
      .Fn<&CrashReportLog>("CrashReportLog")
      .Fn<&G::ReachablitCallBack>("ReachablitCallBack")
      .Fn<&Login>("LoginSuccessCallBack")
      .Fn<&QuickLogin>("QuickLogin")
      .Fn<&G::LogoutSuccessCallBack>("LogoutSuccessCallBack")
      .Fn<&CloseApp>("CloseApp")
      .Fn("HTTPPOST", Form<&Post2>, Form<&Post4>)
      .Fn<&G::QXSDKPayAppleStoreTicketPolling>("QXSDKPayAppleStoreTicketPolling")
      .Fn<&G::GameSDKCallBack>("GameSDKCallBack")
      .Fn<&G::QXSDKPayAppleStoreCallBack>("QXSDKPayAppleStoreCallBack")
      .Fn<&G::SetReStartGame>("SetReStartGame")
      .Field<&G::LoadingLan>("LoadingLan")
      .Field<&G::UseAB>("UseAB")
      .Field<&G::UseUpdata>("UseUpdata")
      .Field<&G::UpdaterSetActive>("UpdaterSetActive")
      .Field<&G::testUpdate>("testUpdate")
      .Field<&G::appInfoURL>("appInfoURL")
      .Property<&Language, &SetLanguage>("current")
      .Field<&G::weburlwnd>("weburlwnd")
      .StaticField<&KVL::Platform::Account::SelfToken>("SelfToken")
      .StaticField<&KVL::Platform::Account::pushchannel>("pushchannel")
      .StaticField<&KVL::Platform::Account::projectid>("projectid")
      .StaticField<&KVL::Platform::Account::BRAND>("BRAND")
      .StaticField<&KVL::Platform::Account::MODEL>("MODEL")
      .StaticField<&KVL::Platform::Account::isGooglePlay>("isGooglePlay")
      .Field<&G::restart>("restart")
      .Field<&G::HaveGuide>("HaveGuide")
      .Property<&G::GetBattleLog, &G::SetBattleLog>("BattleLog")
      .Field<&G::BattleFile>("BattleFile")
      .Field<&G::TestURLSign>("TestURLSign")
      .Field<&G::TestServerListURL>("TestServerListURL")
      .Field<&G::CanFly>("CanFly")
      .Field<&G::CanCrusade>("CanCrusade")
      .StaticField<&HostQuarnFramework::Runtime::LogSwitches::NETLog>("NETLog")
      .Property<&G::GetPlatform>("GetPlatform")
      .Property<&BundleId>("GetGameBundleID")
      .Property<&G::GetLoginChannel>("GetLoginChannel")
      .StaticProperty<&G::ReStartGame>("ReStartGame")
      .StaticFieldReadOnly<&G::Base>("Base")
      .StaticFieldReadOnly<&G::Debugger>("Debugger")
      .StaticFieldReadOnly<&G::Download>("Download")
      .StaticFieldReadOnly<&G::Event>("Event")
      .StaticFieldReadOnly<&G::Fsm>("Fsm")
      .StaticFieldReadOnly<&G::Localization>("Localization")
      .StaticFieldReadOnly<&G::Network>("Network")
      .StaticFieldReadOnly<&G::ObjectPool>("ObjectPool")
      .StaticFieldReadOnly<&G::Procedure>("Procedure")
      .StaticFieldReadOnly<&G::Resource>("Resource")
      .StaticFieldReadOnly<&G::Setting>("Setting")
      .StaticFieldReadOnly<&G::Sound>("Sound")
      .StaticFieldReadOnly<&G::UI>("UI")
      .StaticFieldReadOnly<&G::Lua>("Lua")
      .StaticFieldReadOnly<&G::WebRequest>("WebRequest")
      .StaticFieldReadOnly<&G::LobbyNetwork>("LobbyNetwork")
      .StaticFieldReadOnly<&G::GameNetwork>("GameNetwork")
      .StaticProperty<&CurrentRoot>("Instance")
      .StaticFieldReadOnly<&G::SceneProxy>("SceneProxy")
      .StaticFieldReadOnly<&G::ResManProxy>("ResManProxy")
      .StaticFieldReadOnly<&G::PreManProxy>("PreManProxy")
      .StaticFieldReadOnly<&G::RechargeProcxy>("RechargeProcxy")
      .StaticFieldReadOnly<&G::SoundProxy>("SoundProxy")
      .StaticProperty<&LoadLuaSuccess>("LoadLuaSuccess")
      .End();
}
