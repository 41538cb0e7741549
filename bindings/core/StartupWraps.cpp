// Script surfaces of the start path's update data, the login loading bar, the start-up view
// removal and the settings-store utility.
#include "bindings/core/StartupWraps.h"

#include "app/LoginLoading.h"
#include "app/StartupLocalization.h"
#include "app/UpdateManager.h"
#include "bindings/core/CoreScriptTypes.h"
#include "content/UIUtility.h"
#include "content/WriteFile.h"
#include "host/lua/ClassBuilder.h"
#include "host/lua/Containers.h"

// Gives the start-up types their script names and binds four classes: the update manager, the UI
// utility, the settings store and the login loading bar. Members are bound directly where their
// signatures suit scripts, and the small functions in between adapt a result, an argument or a
// reference. The update manager is one shared instance handed out by pointer, so a field set by a
// script changes what all other users of that instance see.
HOST_LUA_CLASS(KVL::Startup::UpdateManager, "KVL.Startup.UpdateManager", void)
HOST_LUA_ENUM(KVL::Startup::UpdateManager::AppType, "KVL.Startup.UpdateManager.AppType")
HOST_LUA_ENUM(KVL::Startup::UpdateManager::UpdateState, "KVL.Startup.UpdateManager.UpdateState")
HOST_LUA_CLASS(KVL::Startup::Localization, "KVL.Startup.Localization", void)
HOST_LUA_ENUM(QuarnFramework::Resource::CheckVersionListResult,
              "QuarnFramework.Resource.CheckVersionListResult")
HOST_LUA_CLASS(KVL::UI::Utility, "KVL.UI.Utility", void)
// CheckVersionListResult is defined with its other declaration, in FrameworkWraps.cpp.
HOST_LUA_TYPE_DEFINE(KVL::Startup::UpdateManager)
HOST_LUA_TYPE_DEFINE(KVL::Startup::UpdateManager::AppType)
HOST_LUA_TYPE_DEFINE(KVL::Startup::UpdateManager::UpdateState)
HOST_LUA_TYPE_DEFINE(KVL::Startup::Localization)
HOST_LUA_TYPE_DEFINE(KVL::UI::Utility)

namespace {

using KVL::Startup::UpdateManager;

void ParseGameInitInfo(UpdateManager& m, const std::string& xml) {
  m.ParseGameInitInfo(xml);
}
// Turns the numeric result into the enum scripts compare with. 0 becomes Updated; any other value,
// such as 3 or -1, becomes NeedUpdate, and the number itself is not passed on.
QuarnFramework::Resource::CheckVersionListResult CheckVersionList(UpdateManager& m) {
  return m.CheckVersionList() == 0 ? QuarnFramework::Resource::CheckVersionListResult::Updated
                                   : QuarnFramework::Resource::CheckVersionListResult::NeedUpdate;
}
// The start-up texts are a plain object to scripts: they hold it and assign it back.
KVL::Startup::Localization* Texts(UpdateManager& m) {
  // This is the address of a member, so it is valid as long as the manager is, and writing through
  // it changes the manager's own texts.
  return &m.localization;
}
void SetTexts(UpdateManager& m, const KVL::Startup::Localization* l) {
  // Null leaves the texts as they are. A script may also assign back the very object it got from
  // Texts, which needs no copy. Any other object is copied, so later changes to it do not reach
  // the manager.
  if (l && l != &m.localization) m.localization = *l;
}
// Taking the address passes the shared manager itself to scripts and not a copy of it.
UpdateManager* Instance() {
  return &UpdateManager::Instance();
}

}  // namespace

// No constructor is registered, so scripts start from the static Instance property. localization
// is a property and not a field, so that assignments go through the checks in SetTexts.
void KVL_Startup_UpdateManagerWrap::Register(host::lua::Registrar& r) {
  using U = UpdateManager;
  r.Class<U>("UpdateManager")
      .Fn<&U::ParseURIConfig>()
      .Fn<&U::GetAppInitPostData>()
      .Fn<&ParseGameInitInfo>()
      .Fn<&U::IsAppNeedUpdate>()
      .Fn<&CheckVersionList>()
      .Fn<&U::UpdateVersionList>()
      .Fn<&U::CheckResources>()
      .Fn<&U::UpdateResources>()
      .Field<&U::AppInfo_URL>()
      .Field<&U::curAppVersion>()
      .Field<&U::newAppVersion>()
      .Field<&U::curResVersion>()
      .Field<&U::newResVersion>()
      .Field<&U::newResLength>()
      .Field<&U::newResHashCode>()
      .Field<&U::newResZipLength>()
      .Field<&U::newResZipHashCode>()
      .Field<&U::newApkPatchHashCode>()
      .Field<&U::newApkPatchLength>()
      .Field<&U::newApkHashCode>()
      .Field<&U::newApkLength>()
      .Field<&U::NeedUpdateApp>()
      .Field<&U::ForceUpdateApp>()
      .Field<&U::IsFullApk>()
      .Field<&U::GotoTheURL>()
      .Field<&U::ServerListURL>()
      .Field<&U::communityurl>()
      .Field<&U::ResURL>()
      .Field<&U::AppURL>()
      .Field<&U::UpdateImgURL>()
      .Field<&U::NoticeURL>()
      .Field<&U::RecordUserInfoURL>()
      .Field<&U::PayCreateOrderURL>()
      .Field<&U::PayVerifyOrderURL>()
      .Field<&U::UpdateDesc>()
      .Field<&U::UpdateImages>()
      .Field<&U::appType>()
      .Field<&U::updateState>()
      .Property<&Texts, &SetTexts>("localization")
      .StaticProperty<&Instance>()
      .End();
}

void KVL_UI_UtilityWrap::Register(host::lua::Registrar& r) {
  using namespace host::lua;
  using U = KVL::UI::Utility;
  r.Class<U>("Utility").Fn<&U::RemoveGameStartupUI>().Ctor(New<>).End();
}

// The three functions are bound directly under their own names, with no constructor and no fields.
void WriteFileWrap::Register(host::lua::Registrar& r) {
  using W = WriteFile;
  r.Class<W>("WriteFile").Fn<&W::SetString>().Fn<&W::GetString>().Fn<&W::DeleteKey>().End();
}

// bStart and bEnd are plain fields, so a script sets them without any function running in
// response.
void LoginLoadingWrap::Register(host::lua::Registrar& r) {
  using L = LoginLoading;
  r.Class<L>("LoginLoading").Fn<&L::InitData>().Field<&L::bStart>().Field<&L::bEnd>().End();
}
