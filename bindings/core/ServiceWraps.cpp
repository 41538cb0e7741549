// Script surfaces of the version file, the update window and the content service proxies.
#include "bindings/core/CoreScriptTypes.h"
#include "bindings/core/WrapSupport.h"
#include "bindings/core/Wraps.h"
#include "bindings/delegates/DelegateTypes.h"
#include "host/lua/ClassBuilder.h"

namespace {

using namespace KVL::Proxy;
using host::lua::Any;
namespace sd = ScriptDelegates;

host::lua::Bytes DeviceForm() {
  return host::lua::Bytes::Of(VersionInfo::form());
}
void Parse(VersionInfo& v, const std::string& xml) {
  v.parse(xml);
}

AppUpdater* CurrentUpdater() {
  return AppUpdater::pAppUpdater;
}
void SetCurrentUpdater(AppUpdater* u) {
  AppUpdater::pAppUpdater = u;
}
std::string ProvinceName(AppUpdater&, const std::string& key) {
  return AppUpdater::SetallProvinceName(key);
}
void InitData(AppUpdater& u, bool first) {
  u.InitData(first);
}

void ClearData() {
  IStaticClear::ClearData();
}

void LoadScene1(SceneCompProxy& p, const std::string& name) {
  p.LoadScene(name);
}
void LoadScene2(SceneCompProxy& p, const std::string& name, Any ud) {
  p.LoadScene(name, Wraps::StoredValue(std::move(ud)));
}
void UnloadScene1(SceneCompProxy& p, const std::string& name) {
  p.UnloadScene(name);
}
void UnloadScene2(SceneCompProxy& p, const std::string& name, Any ud) {
  p.UnloadScene(name, Wraps::StoredValue(std::move(ud)));
}

void LoadName(ResManCompProxy& p, const std::string& name) {
  p.LoadAsset(name);
}
void LoadPriority(ResManCompProxy& p, const std::string& name, int priority) {
  p.LoadAsset(name, priority);
}
void LoadPriorityData(ResManCompProxy& p, const std::string& name, int priority, Any ud) {
  p.LoadAsset(name, priority, Wraps::StoredValue(std::move(ud)));
}
void LoadData(ResManCompProxy& p, const std::string& name, Any ud) {
  p.LoadAsset(name, Wraps::StoredValue(std::move(ud)));
}

template <class P>
void ClearOf(P& p) {
  p.Clear();
}
void PlaySound(SoundManCompProxy& p, const std::string& a, const std::string& g,
               const std::string& v, float d) {
  p.PlaySound(a, g, v, d);
}
void PlayMusic(SoundManCompProxy& p, const std::string& a, const std::string& g,
               const std::string& v, float d) {
  p.PlayMusic(a, g, v, d);
}

// The script's delegates are kept by their token so that a removal finds what an add added.
struct Subscriptions {
  std::vector<std::pair<int, sd::KVL_Proxy_LocalizationManCompProxy_GameRefreshDelegate>> list;
};
Subscriptions& SubscriptionsOf(LocalizationManCompProxy& p) {
  static std::map<LocalizationManCompProxy*, Subscriptions> all;
  return all[&p];
}
void AddLocalize(LocalizationManCompProxy& p,
                 sd::KVL_Proxy_LocalizationManCompProxy_GameRefreshDelegate d) {
  if (!d) return;
  int token = p.AddLocalizeDelegate(Wraps::ToFunction(d));
  SubscriptionsOf(p).list.emplace_back(token, d);
}
void RemoveLocalize(LocalizationManCompProxy& p,
                    sd::KVL_Proxy_LocalizationManCompProxy_GameRefreshDelegate d) {
  auto& list = SubscriptionsOf(p).list;
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (it->second == d) {
      p.RemoveLocalizeDelegate(it->first);
      list.erase(std::next(it).base());
      return;
    }
  }
}
// The script table's text entries become the language table.
void SetLanguageDic(LocalizationManCompProxy& p, host::lua::Table dic) {
  std::map<std::string, std::string> pairs;
  if (!dic.IsNull()) {
    lua_State* L = dic.MainThread();
    int top = lua_gettop(L);
    dic.Push(L);
    lua_pushnil(L);
    while (lua_next(L, -2) != 0) {
      if (lua_type(L, -2) == LUA_TSTRING && lua_isstring(L, -1))
        pairs[lua_tostring(L, -2)] = lua_tostring(L, -1);
      lua_pop(L, 1);
    }
    lua_settop(L, top);
  }
  p.SetLanguageDic(pairs);
}
void InitCurLocalization(LocalizationManCompProxy& p, int32_t id) {
  p.InitCurLocalization(id);
}

}  // namespace

void VersionInfoWrap::Register(host::lua::Registrar& r) {
  using namespace host::lua;
  using V = VersionInfo;
  r.Class<V>("VersionInfo")
      .Fn<&DeviceForm>("form")
      .Fn<&Parse>("parse")
      .Ctor(New<>)
      .Field<&V::versionnow>("versionnow")
      .Field<&V::versionlowest>("versionlowest")
      .Field<&V::versionhighest>("versionhighest")
      .Field<&V::oldfinger>("oldfinger")
      .Field<&V::newfinger>("newfinger")
      .Field<&V::res_url>("res_url")
      .Field<&V::app_url>("app_url")
      .Field<&V::serverlist_url>("serverlist_url")
      .Field<&V::writeuserinfo_url>("writeuserinfo_url")
      .Field<&V::paycreateorder_url>("paycreateorder_url")
      .Field<&V::payverifyorder_url>("payverifyorder_url")
      .Field<&V::logintoken_url>("logintoken_url")
      .Field<&V::notice_url>("notice_url")
      .Field<&V::redemptioncode_url>("redemptioncode_url")
      .Field<&V::uploadidfaurl>("uploadidfaurl")
      .Field<&V::communityurl>("communityurl")
      .Field<&V::payshield>("payshield")
      .Field<&V::smartroute>("smartroute")
      .Field<&V::route_smart_time>("route_smart_time")
      .Field<&V::route_gate_time>("route_gate_time")
      .Field<&V::route_game_port>("route_game_port")
      .Field<&V::route_lobby_port>("route_lobby_port")
      .Field<&V::route_server>("route_server")
      .End();
}

void AppUpdaterWrap::Register(host::lua::Registrar& r) {
  r.Class<AppUpdater>("AppUpdater")
      .Fn<&ProvinceName>("SetallProvinceName")
      .Fn<&InitData>("InitData")
      .Fn<&AppUpdater::OnClose>("OnClose")
      .StaticProperty<&CurrentUpdater, &SetCurrentUpdater>("pAppUpdater")
      .End();
}

void KVL_Proxy_IStaticClearWrap::Register(host::lua::Registrar& r) {
  r.Class<IStaticClear>("IStaticClear")
      .Fn<&ClearOf<IStaticClear>>("Clear")
      .Fn<&ClearData>("ClearData")
      .End();
}

void KVL_Proxy_SceneCompProxyWrap::Register(host::lua::Registrar& r) {
  using namespace host::lua;
  using P = SceneCompProxy;
  r.Class<P>("SceneCompProxy")
      .Fn<&P::Init>("Init")
      .Fn("LoadScene", Form<&LoadScene1>, Form<&LoadScene2>)
      .Fn("UnloadScene", Form<&UnloadScene1>, Form<&UnloadScene2>)
      .Ctor(New<>)
      .StaticProperty<&P::Instance>("Instance")
      .End();
}

void KVL_Proxy_ResManCompProxyWrap::Register(host::lua::Registrar& r) {
  using namespace host::lua;
  using P = ResManCompProxy;
  r.Class<P>("ResManCompProxy")
      .Fn("LoadAsset", Form<&LoadName>, Form<&LoadPriority>, Form<&LoadPriorityData>,
          Form<&LoadData>)
      .Fn<&P::UnloadAsset>("UnloadAsset")
      .Ctor(New<>)
      .StaticProperty<&P::Instance>("Instance")
      .End();
}

void KVL_Proxy_PreManCompProxyWrap::Register(host::lua::Registrar& r) {
  using namespace host::lua;
  using P = PreManCompProxy;
  r.Class<P>("PreManCompProxy")
      .Fn<&ClearOf<P>>("Clear")
      .Fn<&P::InstanceAsset>("InstanceAsset")
      .Fn<&P::LoadAssetSuccessCallbackX>("LoadAssetSuccessCallbackX")
      .Ctor(New<>)
      .StaticProperty<&P::Instance>("Instance")
      .End();
}

void KVL_Proxy_SoundManCompProxyWrap::Register(host::lua::Registrar& r) {
  using namespace host::lua;
  using P = SoundManCompProxy;
  r.Class<P>("SoundManCompProxy")
      .Fn<&ClearOf<P>>("Clear")
      .Fn<&P::InitSoundGroup>("InitSoundGroup")
      .Fn<&PlaySound>("PlaySound")
      .Fn<&PlayMusic>("PlayMusic")
      .Fn<&P::StopSound>("StopSound")
      .Fn<&P::StopAllSound>("StopAllSound")
      .Fn<&P::MuteSound>("MuteSound")
      .Fn<&P::StopSoundToName>("StopSoundToName")
      .Fn<&P::PlaySoundTime>("PlaySoundTime")
      .Ctor(New<>)
      .StaticProperty<&P::Instance>("Instance")
      .End();
}

void KVL_Proxy_LocalizationManCompProxyWrap::Register(host::lua::Registrar& r) {
  using namespace host::lua;
  using P = LocalizationManCompProxy;
  r.Class<P>("LocalizationManCompProxy")
      .Fn<&AddLocalize>("AddLocalizeDelegate")
      .Fn<&RemoveLocalize>("RemoveLocalizeDelegate")
      .Fn<&P::PlayLocalizeDelegate>("PlayLocalizeDelegate")
      .Fn<&SetLanguageDic>("SetLanguageDic")
      .Fn<&InitCurLocalization>("InitCurLocalization")
      .Fn<&P::GetLanguageKeyToValue>("GetLanguageKeyToValue")
      .Fn<&P::SaveLanguagetype>("SaveLanguagetype")
      .Fn<&P::SetCurrentLanguage>("SetCurrentLanguage")
      .Fn<&ClearOf<P>>("Clear")
      .Ctor(New<>)
      .StaticProperty<&P::Instance>("Instance")
      .Property<&P::GetCurrentLanguage>("GetCurrentLanguage")
      .DelegateCtor<sd::KVL_Proxy_LocalizationManCompProxy_GameRefreshDelegate>(
          "GameRefreshDelegate")
      .End();
}
