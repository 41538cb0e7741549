// Script surface of the root object: start-up and SDK calls, its settings and the class-wide
// references to the framework components and service singletons.
#include "bindings/core/CoreScriptTypes.h"
#include "bindings/core/Wraps.h"
#include "core/runtime/LogSwitches.h"
#include "host/lua/ClassBuilder.h"
#include "host/lua/Containers.h"
#include "host/lua/Reference.h"
#include "platform/Account.h"
#include "platform/PlatformRoot.h"
#include "script/LuaEntry.h"

// Exposes the root object, its settings record and class-wide state to scripts through one class
// table built by Register. The free functions ahead of it adapt members whose native form does not
// fit: some call a static member but still take an instance, some convert between integers and
// enumeration types, and some turn a script table into native data. Settings and version go out as
// pointers to the live records, while their setters copy values in. No adapter keeps state of its
// own; each call reads or writes the root object, the platform layer or the script entry directly.
HOST_LUA_CLASS(KVL::GameSetting, "GameMain.GameSetting", void)
HOST_LUA_TYPE_DEFINE(KVL::GameSetting)

namespace {

using KVL::GameMain;
using Str = const std::string&;

// The instance goes unused because the native callback is static; the parameter only gives the
// adapter the shape of an instance method.
void Login(GameMain&, Str data, int32_t time, Str token, Str nickname) {
  GameMain::LoginSuccessCallBack(data, time, token, nickname);
}
void QuickLogin(GameMain&, Str channel, Str token, Str id) {
  GameMain::QuickLogin(channel, token, id);
}
void CloseApp(GameMain&) {
  GameMain::CloseApp();
}
// Two key and value pairs, so six strings in all; the ten-string form below shares the script name
// HTTPPOST and is told apart by its argument count.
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
  // The native call takes the type as an integer, so the enumeration is converted only here, after
  // the script's argument has been read.
  GameMain::CrashReportLog(log, stackTrace, static_cast<int>(type));
}
// The root keeps the language as a plain integer; the cast gives scripts the enumeration type and
// leaves the number unchanged.
host::SystemLanguage Language(const GameMain& g) {
  return static_cast<host::SystemLanguage>(g.current);
}
void SetLanguage(GameMain& g, host::SystemLanguage l) {
  g.current = static_cast<int>(l);
}
// Instance does not keep the root alive, so it is locked on each read; once the root is gone the
// result is a null pointer.
std::shared_ptr<GameMain> CurrentRoot() {
  return GameMain::Instance.lock();
}
// Each array entry as the script's tostring gives it; holes end the array.
void ShowTree(const host::lua::Table& table) {
  // Checked before anything is pushed, so a refused call leaves the Lua stack as it was.
  if (table.IsNull()) throw host::lua::ScriptError("argument #1 is nil");
  lua_State* L = table.MainThread();
  // The height on entry is the base for everything below: the table sits at top + 1, and the final
  // settop returns to this height on either way out of the loop.
  int top = lua_gettop(L);
  table.Push(L);
  std::vector<std::string> texts;
  // The length is raw and, in a table with holes, may reach past the first nil, which is why each
  // entry is still tested. With {10, "a", nil, "b"} and a length of 4, the loop stops at i = 3 and
  // texts holds "10" and "a".
  for (size_t i = 1, n = lua_objlen(L, -1); i <= n; ++i) {
    lua_getglobal(L, "tostring");
    lua_rawgeti(L, top + 1, static_cast<int>(i));
    // Leaving here keeps tostring and the nil on the stack; the settop after the loop removes them
    // together with the table.
    if (lua_isnil(L, -1)) break;
    lua_call(L, 1, 1);
    size_t len = 0;
    // Taking the length keeps text with embedded zero bytes whole. The pointer belongs to the Lua
    // string, so the text is copied before the pop; a result that is neither string nor number
    // gives null and becomes an empty entry, which keeps later entries in position.
    const char* s = lua_tolstring(L, -1, &len);
    texts.emplace_back(s ? std::string(s, len) : std::string());
    lua_pop(L, 1);
  }
  lua_settop(L, top);
  GameMain::ShowTree(texts);
}
// The root object's version record; assigning one copies it into that record.
VersionInfo* RootVersion(const GameMain&) {
  return KVL::Platform::CurrentVersion();
}
void SetRootVersion(GameMain&, const VersionInfo* v) {
  VersionInfo* cur = KVL::Platform::CurrentVersion();
  // Without a current record, or with nil assigned, nothing changes. The pointer comparison skips
  // the copy when a script assigns back the very record it has read.
  if (cur && v && cur != v) *cur = *v;
}
// A plain object to scripts: they hold it and assign it back.
KVL::GameSetting* Settings(GameMain& g) {
  // The address of the member itself, so it stays valid only as long as the root object does.
  return &g.gamesetting;
}
void SetSettings(GameMain& g, const KVL::GameSetting* s) {
  // Nil leaves the settings untouched, and assigning back the object obtained from the getter
  // needs no copy.
  if (s && s != &g.gamesetting) g.gamesetting = *s;
}
host::lua::Function LoadLuaSuccess() {
  // Validity is tested on every read, so scripts get an empty function until the entry point holds
  // a usable one.
  return HostQuarnFramework::Runtime::LuaEntry::LoadLuaSuccess.IsValid()
             ? HostQuarnFramework::Runtime::LuaEntry::LoadLuaSuccess.Function()
             : host::lua::Function();
}

}  // namespace

void KVL_GameMainWrap::Register(host::lua::Registrar& r) {
  using namespace host::lua;
  using G = GameMain;
  // A name is spelled out where the adapter's own name differs from the script's, as with Login
  // and LoginSuccessCallBack. Several static fields live outside the root class, in Account and
  // LogSwitches, yet scripts find them here. GetGameBundleID is a property despite its name, so
  // scripts read it without calling it. The component references are read-only to scripts.
  r.Class<G>("GameMain")
      .Fn<&G::DoStart>()
      .Fn<&G::ShowUIPrivacyBySDK>()
      .Fn<&G::AppUpdater1>()
      .Fn<&G::ClearTranslate>()
      .Fn<&G::DoTranslate>()
      .Fn<&G::UnDoTranslate>()
      .Fn<&G::ToggleTokenOnInit>()
      .Fn<&G::Subscribe>()
      .Fn<&G::Unsubscribe>()
      .Fn<&CrashReportLog>()
      .Fn<&G::ReachablitCallBack>()
      .Fn<&Login>("LoginSuccessCallBack")
      .Fn<&QuickLogin>()
      .Fn<&G::LogoutSuccessCallBack>()
      .Fn<&CloseApp>()
      .Fn("HTTPPOST", Form<&Post2>, Form<&Post4>)
      .Fn<&G::QXSDKPayAppleStoreTicketPolling>()
      .Fn<&G::GameSDKCallBack>()
      .Fn<&G::QXSDKPayAppleStoreCallBack>()
      .Fn<&G::SetReStartGame>()
      .Fn<&ShowTree>()
      .Field<&G::LoadingLan>()
      .Field<&G::UseAB>()
      .Field<&G::UseUpdata>()
      .Field<&G::closelist>()
      .Field<&G::UpdaterSetActive>()
      .Field<&G::testUpdate>()
      .Field<&G::appInfoURL>()
      .Property<&RootVersion, &SetRootVersion>("VERSION")
      .Property<&Settings, &SetSettings>("gamesetting")
      .Property<&Language, &SetLanguage>("current")
      .Field<&G::weburlwnd>()
      .StaticField<&KVL::Platform::Account::SelfToken>()
      .StaticField<&KVL::Platform::Account::pushchannel>()
      .StaticField<&KVL::Platform::Account::projectid>()
      .StaticField<&KVL::Platform::Account::BRAND>()
      .StaticField<&KVL::Platform::Account::MODEL>()
      .StaticField<&KVL::Platform::Account::isGooglePlay>()
      .Field<&G::restart>()
      .Field<&G::HaveGuide>()
      .Property<&G::GetBattleLog, &G::SetBattleLog>("BattleLog")
      .Field<&G::BattleFile>()
      .Field<&G::TestURLSign>()
      .Field<&G::TestServerListURL>()
      .Field<&G::CanFly>()
      .Field<&G::CanCrusade>()
      .StaticField<&HostQuarnFramework::Runtime::LogSwitches::NETLog>()
      .Property<&G::GetPlatform>()
      .Property<&BundleId>("GetGameBundleID")
      .Property<&G::GetLoginChannel>()
      .StaticProperty<&G::ReStartGame>()
      .StaticFieldReadOnly<&G::Base>()
      .StaticFieldReadOnly<&G::Debugger>()
      .StaticFieldReadOnly<&G::Download>()
      .StaticFieldReadOnly<&G::Entity>()
      .StaticFieldReadOnly<&G::Event>()
      .StaticFieldReadOnly<&G::Fsm>()
      .StaticFieldReadOnly<&G::Localization>()
      .StaticFieldReadOnly<&G::Network>()
      .StaticFieldReadOnly<&G::ObjectPool>()
      .StaticFieldReadOnly<&G::Procedure>()
      .StaticFieldReadOnly<&G::Resource>()
      .StaticFieldReadOnly<&G::Scene>()
      .StaticFieldReadOnly<&G::Setting>()
      .StaticFieldReadOnly<&G::Sound>()
      .StaticFieldReadOnly<&G::UI>()
      .StaticFieldReadOnly<&G::Lua>()
      .StaticFieldReadOnly<&G::WebRequest>()
      .StaticFieldReadOnly<&G::LobbyNetwork>()
      .StaticFieldReadOnly<&G::GameNetwork>()
      .StaticProperty<&CurrentRoot>("Instance")
      .StaticFieldReadOnly<&G::SceneProxy>()
      .StaticFieldReadOnly<&G::ResManProxy>()
      .StaticFieldReadOnly<&G::PreManProxy>()
      .StaticFieldReadOnly<&G::WebRequestProxy>()
      .StaticFieldReadOnly<&G::RechargeProcxy>()
      .StaticFieldReadOnly<&G::SoundProxy>()
      .StaticProperty<&LoadLuaSuccess>()
      .End();
}
