// Script surfaces of the version file, the update window and the content service proxies.
#include "bindings/core/CoreScriptTypes.h"
#include "bindings/core/WrapSupport.h"
#include "bindings/core/Wraps.h"
#include "bindings/delegates/DelegateTypes.h"
#include "bindings/maps/MapScriptTypes.h"
#include "host/lua/ClassBuilder.h"
#include "host/lua/Containers.h"

namespace service_wraps_local {
namespace {

using namespace KVL::Proxy;
using host::lua::Any;
namespace sd = ScriptDelegates;

// Exposes version data, the updater and a group of service proxies to scripts. Thin free functions
// each settle on one overload or convert an argument, and the Register functions bind them to
// script classes. User data of any type passes through StoredValue before a proxy gets it, and
// assets given as any value are narrowed to engine objects. The proxies' load callbacks are bound
// as well, so scripts can call them directly. Scripts reach the shared proxies through their
// static Instance property.
host::lua::Bytes DeviceForm() {
  return host::lua::Bytes::Of(VersionInfo::form());
}
void Parse(VersionInfo& v, const std::string& xml) {
  v.parse(xml);
}

// Read half of the static pAppUpdater property. It returns whatever was stored last, null
// included, without a check.
AppUpdater* CurrentUpdater() {
  return AppUpdater::pAppUpdater;
}
// Write half of the same property. The pointer is stored as given, so a script can also clear it
// by assigning nil if that arrives as null.
void SetCurrentUpdater(AppUpdater* u) {
  AppUpdater::pAppUpdater = u;
}
// The wrapped function is static, but scripts call it on an updater object; the unnamed first
// parameter keeps that call shape.
std::string ProvinceName(AppUpdater&, const std::string& key) {
  return AppUpdater::SetallProvinceName(key);
}
void InitData(AppUpdater& u, bool first) {
  u.InitData(first);
}

// Needs no object, so scripts call it on the class, whereas Clear of the same class is bound
// through ClearOf and needs one.
void ClearData() {
  IStaticClear::ClearData();
}

// LoadScene is overloaded, and an overloaded name cannot be a template argument unless its type is
// spelled out. Each form therefore gets its own adapter, and Form joins them under one script
// name. UnloadScene follows the same pattern.
void LoadScene1(SceneCompProxy& p, const std::string& name) {
  p.LoadScene(name);
}
void LoadScene2(SceneCompProxy& p, const std::string& name, Any ud) {
  // ud is moved into the conversion, so it must not be read after this call.
  p.LoadScene(name, Wraps::StoredValue(std::move(ud)));
}
void UnloadScene1(SceneCompProxy& p, const std::string& name) {
  p.UnloadScene(name);
}
void UnloadScene2(SceneCompProxy& p, const std::string& name, Any ud) {
  p.UnloadScene(name, Wraps::StoredValue(std::move(ud)));
}

// The four LoadAsset forms are the name alone, or the name followed by a priority, by a priority
// and user data, or by user data.
void LoadName(ResManCompProxy& p, const std::string& name) {
  p.LoadAsset(name);
}
void LoadPriority(ResManCompProxy& p, const std::string& name, int priority) {
  p.LoadAsset(name, priority);
}
void LoadPriorityData(ResManCompProxy& p, const std::string& name, int priority, Any ud) {
  p.LoadAsset(name, priority, Wraps::StoredValue(std::move(ud)));
}
// This form and LoadPriority both take two arguments besides the proxy. The second is any value
// here and an integer there, and registration lists the integer form first.
void LoadData(ResManCompProxy& p, const std::string& name, Any ud) {
  p.LoadAsset(name, Wraps::StoredValue(std::move(ud)));
}

// Taking P& gives the wrapper the registered class as its receiver even where Clear is inherited;
// &P::Clear would then have the base class in its type.
template <class P>
void ClearOf(P& p) {
  p.Clear();
}
// Settles on the form with three texts and a float, and returns nothing to the script. PlayMusic
// does the same.
void PlaySound(SoundManCompProxy& p, const std::string& a, const std::string& g,
               const std::string& v, float d) {
  p.PlaySound(a, g, v, d);
}
void PlayMusic(SoundManCompProxy& p, const std::string& a, const std::string& g,
               const std::string& v, float d) {
  p.PlayMusic(a, g, v, d);
}

// An empty delegate is skipped here and in RemoveLocalize, so neither call changes the list for
// it. Both work on the same OnLocalize member that is also registered as an event.
void AddLocalize(LocalizationManCompProxy& p,
                 const LocalizationManCompProxy::GameRefreshDelegate& d) {
  if (d) p.OnLocalize.Add(d);
}
void RemoveLocalize(LocalizationManCompProxy& p,
                    const LocalizationManCompProxy::GameRefreshDelegate& d) {
  if (d) p.OnLocalize.Remove(d);
}
// The script table's text entries become the language table.
void SetLanguageDic(LocalizationManCompProxy& p, const host::lua::Table& dic) {
  // Starts empty on each call, so a null table hands an empty map to the proxy instead of skipping
  // the call.
  std::map<std::string, std::string> pairs;
  if (!dic.IsNull()) {
    lua_State* L = dic.MainThread();
    // The height is kept so that the table pushed next can be dropped once the walk is over.
    int top = lua_gettop(L);
    dic.Push(L);
    lua_pushnil(L);
    while (lua_next(L, -2) != 0) {
      // Keys must be real text: lua_tostring would turn a number key into text in place and upset
      // lua_next. Values may also be numbers, since lua_isstring accepts them. {a = "x", b = 5,
      // [1] = "y"} gives a = "x" and b = "5", and the entry under 1 is left out.
      if (lua_type(L, -2) == LUA_TSTRING && lua_isstring(L, -1))
        pairs[lua_tostring(L, -2)] = lua_tostring(L, -1);
      // Drops the value but leaves the key, from which lua_next finds the following entry.
      lua_pop(L, 1);
    }
    lua_settop(L, top);
  }
  p.SetLanguageDic(pairs);
}
void InitCurLocalization(LocalizationManCompProxy& p, int32_t id) {
  p.InitCurLocalization(id);
}

// The load callbacks as scripts call them: an asset given as any value counts only when it is
// an engine object.
host::ObjectPtr EngineObject(const host::lua::Any& v) {
  // The kind is tested first, so AsObject is asked only about object values. Numbers, text and
  // objects of another type all end up as null, without a script error.
  auto* o = v.GetKind() == host::lua::Any::Kind::Object ? v.AsObject<host::Object>() : nullptr;
  return o ? o->SharedAs<host::Object>() : nullptr;
}
template <class P>
void SuccessX(P& p, const host::lua::Any& asset, const std::string& name, int32_t ud) {
  p.LoadAssetSuccessCallbackX(EngineObject(asset), name, ud);
}
// Same call as SuccessX, but the signature itself demands an engine object, so no narrowing is
// needed. ResManCompProxy binds SuccessX and PreManCompProxy binds this one.
template <class P>
void SuccessXObject(P& p, const host::ObjectPtr& asset, const std::string& name, int32_t ud) {
  p.LoadAssetSuccessCallbackX(asset, name, ud);
}
// Here the name comes before the asset, the reverse of the X form, so the two are not
// interchangeable. An asset that is not an engine object reaches the proxy as null.
template <class P>
void Success(P& p, const std::string& name, const host::lua::Any& asset, float duration,
             host::lua::Any ud) {
  p.LoadAssetSuccessCallback(name, EngineObject(asset), duration,
                             Wraps::StoredValue(std::move(ud)));
}
// Scripts pass the status as an enum value; the proxy gets its underlying number, so the cast is
// explicit.
template <class P>
void Failure(P& p, const std::string& name, QuarnFramework::Resource::LoadResourceStatus status,
             const std::string& error, host::lua::Any ud) {
  p.LoadAssetFailureCallback(name, static_cast<int>(status), error,
                             Wraps::StoredValue(std::move(ud)));
}
// The cached script functions, fetched on the first read.
template <class P, auto F>
host::lua::Function Cached(P& p) {
  // F points to a member function, so this calls it on p and takes the script function from the
  // result. Bound as a property, it is read without parentheses.
  return (p.*F)().Script();
}

}  // namespace
}  // namespace service_wraps_local

// The fields are bound as member pointers, so a script reads and writes the members of its own
// object. No text names are given for them, so renaming a member also affects scripts.
void VersionInfoWrap::Register(host::lua::Registrar& r) {
  using namespace service_wraps_local;
  using namespace host::lua;
  using V = VersionInfo;
  r.Class<V>("VersionInfo")
      .Fn<&DeviceForm>("form")
      .Fn<&Parse>("parse")
      .Ctor(New<>)
      .Field<&V::versionnow>()
      .Field<&V::versionlowest>()
      .Field<&V::versionhighest>()
      .Field<&V::oldfinger>()
      .Field<&V::newfinger>()
      .Field<&V::res_url>()
      .Field<&V::app_url>()
      .Field<&V::serverlist_url>()
      .Field<&V::writeuserinfo_url>()
      .Field<&V::paycreateorder_url>()
      .Field<&V::payverifyorder_url>()
      .Field<&V::logintoken_url>()
      .Field<&V::notice_url>()
      .Field<&V::redemptioncode_url>()
      .Field<&V::uploadidfaurl>()
      .Field<&V::communityurl>()
      .Field<&V::payshield>()
      .Field<&V::smartroute>()
      .Field<&V::route_smart_time>()
      .Field<&V::route_gate_time>()
      .Field<&V::route_game_port>()
      .Field<&V::route_lobby_port>()
      .Field<&V::route_server>()
      .End();
}

// No constructor is registered, unlike for VersionInfo; the static pAppUpdater property is the way
// to an updater offered here.
void AppUpdaterWrap::Register(host::lua::Registrar& r) {
  using namespace service_wraps_local;
  r.Class<AppUpdater>("AppUpdater")
      .Fn<&ProvinceName>("SetallProvinceName")
      .Fn<&InitData>()
      .Fn<&AppUpdater::OnClose>()
      .StaticProperty<&CurrentUpdater, &SetCurrentUpdater>("pAppUpdater")
      .Field<&AppUpdater::allProvinceName>()
      .End();
}

void KVL_Proxy_IStaticClearWrap::Register(host::lua::Registrar& r) {
  using namespace service_wraps_local;
  r.Class<IStaticClear>("IStaticClear").Fn<&ClearOf<IStaticClear>>("Clear").Fn<&ClearData>().End();
}

// Both a constructor and the static Instance are bound. An object built by a script is separate
// from the shared one, so code meant to work with the shared proxy must go through Instance.
void KVL_Proxy_SceneCompProxyWrap::Register(host::lua::Registrar& r) {
  using namespace service_wraps_local;
  using namespace host::lua;
  using P = SceneCompProxy;
  r.Class<P>("SceneCompProxy")
      .Fn<&P::Init>()
      .Fn("LoadScene", Form<&LoadScene1>, Form<&LoadScene2>)
      .Fn("UnloadScene", Form<&UnloadScene1>, Form<&UnloadScene2>)
      .Ctor(New<>)
      .StaticProperty<&P::Instance>()
      .End();
}

void KVL_Proxy_ResManCompProxyWrap::Register(host::lua::Registrar& r) {
  using namespace service_wraps_local;
  using namespace host::lua;
  using P = ResManCompProxy;
  r.Class<P>("ResManCompProxy")
      .Fn("LoadAsset", Form<&LoadName>, Form<&LoadPriority>, Form<&LoadPriorityData>,
          Form<&LoadData>)
      .Fn<&P::UnloadAsset>()
      .Fn<&SuccessX<P>>("LoadAssetSuccessCallbackX")
      .Fn<&Success<P>>("LoadAssetSuccessCallback")
      .Fn<&Failure<P>>("LoadAssetFailureCallback")
      .Ctor(New<>)
      .StaticProperty<&P::Instance>()
      .End();
}

void KVL_Proxy_PreManCompProxyWrap::Register(host::lua::Registrar& r) {
  using namespace service_wraps_local;
  using namespace host::lua;
  using P = PreManCompProxy;
  r.Class<P>("PreManCompProxy")
      .Fn<&ClearOf<P>>("Clear")
      .Fn<&P::InstanceAsset>()
      .Fn<&SuccessXObject<P>>("LoadAssetSuccessCallbackX")
      .Fn<&Success<P>>("LoadAssetSuccessCallback")
      .Fn<&Failure<P>>("LoadAssetFailureCallback")
      .Ctor(New<>)
      .StaticProperty<&P::Instance>()
      .Property<&Cached<P, &P::Premancompfailure>>("Premancompfailure")
      .Property<&Cached<P, &P::Premancompsuccess>>("Premancompsuccess")
      .End();
}

void KVL_Proxy_SoundManCompProxyWrap::Register(host::lua::Registrar& r) {
  using namespace service_wraps_local;
  using namespace host::lua;
  using P = SoundManCompProxy;
  r.Class<P>("SoundManCompProxy")
      .Fn<&ClearOf<P>>("Clear")
      .Fn<&P::InitSoundGroup>()
      .Fn<&PlaySound>()
      .Fn<&PlayMusic>()
      .Fn<&P::StopSound>()
      .Fn<&P::StopAllSound>()
      .Fn<&P::MuteSound>()
      .Fn<&P::StopSoundToName>()
      .Fn<&P::PlaySoundTime>()
      .Ctor(New<>)
      .StaticProperty<&P::Instance>()
      .Property<&Cached<P, &P::Soundcompfailure>>("Soundcompfailure")
      .Property<&Cached<P, &P::Soundcompsuccess>>("Soundcompsuccess")
      .End();
}

// The delegate constructor lets scripts build the GameRefreshDelegate that the add and remove
// functions and the OnLocalize event work with. GetCurrentLanguage is bound with a getter alone,
// so scripts change the language through SetCurrentLanguage and not by assignment.
void KVL_Proxy_LocalizationManCompProxyWrap::Register(host::lua::Registrar& r) {
  using namespace service_wraps_local;
  using namespace host::lua;
  using P = LocalizationManCompProxy;
  r.Class<P>("LocalizationManCompProxy")
      .Fn<&AddLocalize>("AddLocalizeDelegate")
      .Fn<&RemoveLocalize>("RemoveLocalizeDelegate")
      .Fn<&P::PlayLocalizeDelegate>()
      .Fn<&SetLanguageDic>()
      .Fn<&InitCurLocalization>()
      .Fn<&P::GetLanguageKeyToValue>()
      .Fn<&P::SaveLanguagetype>()
      .Fn<&P::SetCurrentLanguage>()
      .Fn<&ClearOf<P>>("Clear")
      .Ctor(New<>)
      .Property<&Cached<P, &P::Lanmanlua>>("Lanmanlua")
      .Property<&Cached<P, &P::Luamanrefreshcallback>>("Luamanrefreshcallback")
      .StaticProperty<&P::Instance>()
      .Property<&P::GetCurrentLanguage>()
      .Event<&P::OnLocalize>()
      .DelegateCtor<LocalizationManCompProxy::GameRefreshDelegate>("GameRefreshDelegate")
      .End();
}
