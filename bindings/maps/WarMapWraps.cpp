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
// Scripts pass and receive number arrays; a missing array is an empty one.
host::lua::Array<float> GetMinXY(WarMapScene&, float x, float y, host::lua::Array<int32_t> lx,
                                 host::lua::Array<int32_t> ly) {
  const std::vector<int32_t> none;
  return host::lua::Array<float>::Of(
      WarMapScene::GetMinXY(x, y, lx.Data() ? *lx : none, ly.Data() ? *ly : none));
}

template <class M>
int32_t MapWidth(M& m) {
  return m.GetmapWidth();
}

}  // namespace

void WarMapSceneWrap::Register(host::lua::Registrar& r) {
  using S = WarMapScene;
  r.Class<S>("WarMapScene")
      .Fn<&S::GetFromAndTo>("GetFromAndTo")
      .Fn<&S::ClearWarMapPoint>("ClearWarMapPoint")
      .Fn<&S::InitData>("InitData")
      .Fn<&S::AddPointDataList>("AddPointDataList")
      .Fn<&S::RemovePointDataList>("RemovePointDataList")
      .Fn<&S::BuildSynchro>("BuildSynchro")
      .Fn<&S::RemoveSynchro>("RemoveSynchro")
      .Fn<&S::BuildNPC>("BuildNPC")
      .Fn<&S::RemoveNPC>("RemoveNPC")
      .Fn<&S::SetTweener>("SetTweener")
      .Fn<&S::SetSendWatch>("SetSendWatch")
      .Fn<&GetMinXY>("GetMinXY")
      .Fn<&S::SetmFlyVector3>("SetmFlyVector3")
      .Fn<&S::SetLookNPC>("SetLookNPC")
      .Fn<&S::ReMoveLookNPCObj>("ReMoveLookNPCObj")
      .Fn<&S::GetPointXYToId>("GetPointXYToId")
      .Fn<&S::GetIdToPointXY>("GetIdToPointXY")
      .StaticProperty<&GetLive<S>, &SetLive<S>>("pBuildPackage")
      .Field<&S::MouseSpeed>("MouseSpeed")
      .Field<&S::DampingSpeed>("DampingSpeed")
      .Field<&S::min_xy>("min_xy")
      .Field<&S::max_xy>("max_xy")
      .Field<&S::line>("line")
      .Field<&S::columns>("columns")
      .Field<&S::majorDoorplateOffsetsSelf>("majorDoorplateOffsetsSelf")
      .Field<&S::DefendMain>("DefendMain")
      .Field<&S::Defend>("Defend")
      .Field<&S::Safe>("Safe")
      .Field<&S::FortMain>("FortMain")
      .Field<&S::Fort>("Fort")
      .Field<&S::Battle>("Battle")
      .Field<&S::CityMainBuild>("CityMainBuild")
      .Field<&S::ScenesCamera>("ScenesCamera")
      .Field<&S::mPoint>("mPoint")
      .Field<&S::NowChoose>("NowChoose")
      .Field<&S::mFlyMove>("mFlyMove")
      .Field<&S::mFlyVector3>("mFlyVector3")
      .Field<&S::Model>("Model")
      .Field<&S::ModelY>("ModelY")
      .Field<&S::ModelD>("ModelD")
      .Field<&S::ModelSphere>("ModelSphere")
      .Field<&S::WarMainFlag>("WarMainFlag")
      .Field<&S::WarSign>("WarSign")
      .Field<&S::MapUITran>("MapUITran")
      .Field<&S::MapUIMovIndex>("MapUIMovIndex")
      .Field<&S::LookNPC>("LookNPC")
      .Field<&S::LookNpcInterval>("LookNpcInterval")
      .Field<&S::CloudFrom>("CloudFrom")
      .Field<&S::CloudTo>("CloudTo")
      .Field<&S::MouseSpeedX>("MouseSpeedX")
      .Field<&S::MouseSpeedY>("MouseSpeedY")
      .FieldReadOnly<&S::PWarMapResManager>("PWarMapResManager")
      .Property<&S::mapWidth>("mapWidth")
      .Property<&S::mapHeight>("mapHeight")
      .End();
}

void WarMapWndWrap::Register(host::lua::Registrar& r) {
  using W = WarMapWnd;
  r.Class<W>("WarMapWnd")
      .Fn<&W::DoInit>("DoInit")
      .Fn<&W::Choose>("Choose")
      .Fn<&W::ClearOptions>("ClearOptions")
      .Fn<&W::SetDropdown>("SetDropdown")
      .Field<&W::NowChoose>("NowChoose")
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

// The pool is the practice manager's second base: the call goes through the manager itself.
static std::shared_ptr<host::GameObject> PracticeGetListObj(
    PracticeMapResManager& m, const std::shared_ptr<host::Transform>& parent) {
  return m.GetListObj(parent);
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
      .Fn<&PracticeGetListObj>("GetListObj")
      .Fn<&M::CloseAndSaveMapObj>("CloseAndSaveMapObj")
      .StaticField<&M::loadSuccess>("loadSuccess")
      .Field<&M::mapCellData>("mapCellData")
      .Property<&MapWidth<M>>("GetmapWidth")
      .End();
}
