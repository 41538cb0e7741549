// Script surface of the war and practice map scenes, the practice map window and the two
// maps' resource managers.
#include "bindings/maps/MapScriptTypes.h"
#include "bindings/maps/MapWrapSupport.h"
#include "bindings/maps/MapWraps.h"
#include "host/lua/ClassBuilder.h"

namespace {

using KVL::WorldMap::PracticeMapResManager;
using KVL::WorldMap::WarMapResManager;

// The live scenes are held weakly by the map code; a destroyed scene reads nil.
template <class S>
std::shared_ptr<S> GetLive() {
  return S::pBuildPackage.lock();
}
template <class S>
void SetLive(std::shared_ptr<S> scene) {
  S::pBuildPackage = scene;
}

template <class M>
void SuccessX(M& m, host::lua::Any asset, const std::string& assetName, int32_t userData) {
  m.LoadAssetSuccessCallbackX(MapWraps::AssetOf(asset), assetName, userData);
}
template <class M>
void Success(M& m, const std::string& assetName, host::lua::Any asset, float duration,
             host::lua::Any userData) {
  m.LoadAssetSuccessCallback(assetName, MapWraps::UserData(asset), duration,
                             MapWraps::UserData(userData));
}
template <class M>
void Failure(M& m, const std::string& assetName,
             QuarnFramework::Resource::LoadResourceStatus status, const std::string& errorMessage,
             host::lua::Any userData) {
  m.LoadAssetFailureCallback(assetName, status, errorMessage, MapWraps::UserData(userData));
}
template <class M>
int32_t MapWidth(M& m) {
  return m.GetmapWidth();
}

}  // namespace

void WarMapSceneWrap::Register(host::lua::Registrar& r) {
  using S = WarMapScene;
  r.Class<S>("WarMapScene")
      .Fn<&S::RemovePointDataList>("RemovePointDataList")
      .StaticProperty<&GetLive<S>, &SetLive<S>>("pBuildPackage")
      .Field<&S::DefendMain>("DefendMain")
      .Field<&S::Defend>("Defend")
      .Field<&S::Safe>("Safe")
      .Field<&S::FortMain>("FortMain")
      .Field<&S::Fort>("Fort")
      .Field<&S::Battle>("Battle")
      .FieldReadOnly<&S::PWarMapResManager>("PWarMapResManager")
      .End();
}

void PracticeMapWndWrap::Register(host::lua::Registrar& r) {
  using W = PracticeMapWnd;
  r.Class<W>("PracticeMapWnd")
      .Fn<&W::DoInit>("DoInit")
      .Fn<&W::Choose>("Choose")
      .Fn<&W::ClearOptions>("ClearOptions")
      .Fn<&W::SetDropdown>("SetDropdown")
      .Field<&W::NowChoose>("NowChoose")
      .End();
}

void PracticeMapSceneWrap::Register(host::lua::Registrar& r) {
  using S = PracticeMapScene;
  r.Class<S>("PracticeMapScene")
      .Fn<&S::GetFromAndTo>("GetFromAndTo")
      .Fn<&S::InitData>("InitData")
      .Fn<&S::RemovePointDataList>("RemovePointDataList")
      .Fn<&S::SetTweener>("SetTweener")
      .StaticProperty<&GetLive<S>, &SetLive<S>>("pBuildPackage")
      .Field<&S::ScenesCamera>("ScenesCamera")
      .Field<&S::mFlyMove>("mFlyMove")
      .Field<&S::CloudFrom>("CloudFrom")
      .Field<&S::CloudTo>("CloudTo")
      .FieldReadOnly<&S::PPracticeMapResManager>("PPracticeMapResManager")
      .End();
}

void KVL_WorldMap_WarMapResManagerWrap::Register(host::lua::Registrar& r) {
  using M = WarMapResManager;
  r.Class<M>("WarMapResManager")
      .Fn<&M::RemoveCity>("RemoveCity")
      .Fn<&M::Load>("Load")
      .Fn<&SuccessX<M>>("LoadAssetSuccessCallbackX")
      .Fn<&Success<M>>("LoadAssetSuccessCallback")
      .Fn<&Failure<M>>("LoadAssetFailureCallback")
      .Fn<&M::LoadTiled>("LoadTiled")
      .Fn<&M::GetRegionID>("GetRegionID")
      .Fn<&M::SetRegionInfo>("SetRegionInfo")
      .Fn<&M::CloseAndSaveMapObj>("CloseAndSaveMapObj")
      .StaticField<&M::loadSuccess>("loadSuccess")
      .Field<&M::mapCellData>("mapCellData")
      .Property<&MapWidth<M>>("GetmapWidth")
      .End();
}

void KVL_WorldMap_PracticeMapResManagerWrap::Register(host::lua::Registrar& r) {
  using M = PracticeMapResManager;
  r.Class<M>("PracticeMapResManager")
      .Fn<&M::RemoveCity>("RemoveCity")
      .Fn<&M::Load>("Load")
      .Fn<&SuccessX<M>>("LoadAssetSuccessCallbackX")
      .Fn<&Success<M>>("LoadAssetSuccessCallback")
      .Fn<&Failure<M>>("LoadAssetFailureCallback")
      .Fn<&M::LoadTiled>("LoadTiled")
      .Fn<&M::GetRegionID>("GetRegionID")
      .Fn<&M::SetRegionInfo>("SetRegionInfo")
      .Fn<&M::GetListObj>("GetListObj")
      .Fn<&M::CloseAndSaveMapObj>("CloseAndSaveMapObj")
      .StaticField<&M::loadSuccess>("loadSuccess")
      .Field<&M::mapCellData>("mapCellData")
      .Property<&MapWidth<M>>("GetmapWidth")
      .End();
}
