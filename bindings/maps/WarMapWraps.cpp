// Script surface of the war and practice map scenes, the practice map window and the two
// maps' resource managers.
#include "bindings/engine/EngineWraps.h"
#include "bindings/maps/MapOpaqueTypes.h"
#include "bindings/maps/MapScriptTypes.h"
#include "bindings/maps/MapWrapSupport.h"
#include "bindings/maps/MapWraps.h"
#include "host/lua/ClassBuilder.h"
#include "host/lua/Containers.h"

namespace war_map_wraps_local {
namespace {

using KVL::WorldMap::PracticeMapResManager;
using KVL::WorldMap::WarMapResManager;

// The live scenes are held weakly by the map code; a destroyed scene reads nil.
template <class S>
std::shared_ptr<S> GetLive() {
  // Locking yields an owning pointer, so the scene cannot be destroyed while the caller holds the
  // result. Once the last owner is gone the result is empty rather than dangling.
  return S::pBuildPackage.lock();
}
template <class S>
void SetLive(std::shared_ptr<S> scene) {
  // The assignment takes no ownership: the scene lives just as long as its other owners keep it.
  // Assigning an empty pointer clears the link, and GetLive then returns empty.
  S::pBuildPackage = scene;
}

// Shared by both managers. The asset goes through AssetOf, so a number, text or nil reaches the
// manager as a null object. The user data here is already a plain int32 and needs no conversion,
// unlike in the two callbacks below.
template <class M>
void SuccessX(M& m, const host::lua::Any& asset, const std::string& assetName, int32_t userData) {
  m.LoadAssetSuccessCallbackX(MapWraps::AssetOf(asset), assetName, userData);
}
template <class M>
void Success(M& m, const std::string& assetName, const host::lua::Any& asset, float duration,
             const host::lua::Any& userData) {
  // Both untyped values are packed by UserData, and the manager must read back the exact type
  // stored. A script's 7 arrives as int32, 7.5 as double, and 3000000000 also as double because it
  // exceeds the int32 range; a cast to another number type would not match. Nil becomes an any
  // without a value.
  m.LoadAssetSuccessCallback(assetName, MapWraps::UserData(asset), duration,
                             MapWraps::UserData(userData));
}
template <class M>
void Failure(M& m, const std::string& assetName,
             QuarnFramework::Resource::LoadResourceStatus status, const std::string& errorMessage,
             const host::lua::Any& userData) {
  // The status and the message are typed already, so they pass unchanged; just the user data needs
  // packing, by the same rules as in Success. Keeping both callbacks on one conversion means a
  // value given to a load looks the same whether it succeeds or fails.
  m.LoadAssetFailureCallback(assetName, status, errorMessage, MapWraps::UserData(userData));
}
// Scripts pass and receive number arrays; a missing array is an empty one.
template <class S>
host::lua::Array<float> GetMinXY(S&, float x, float y, const host::lua::Array<int32_t>& lx,
                                 const host::lua::Array<int32_t>& ly) {
  // One empty vector stands in for whichever array is missing. The two are tested separately, so a
  // script may leave out lx, ly or both, and a null array is never dereferenced. The scene
  // argument is unnamed because GetMinXY is static and needs nothing from it.
  const std::vector<int32_t> none;
  return host::lua::Array<float>::Of(
      S::GetMinXY(x, y, lx.Data() ? *lx : none, ly.Data() ? *ly : none));
}
template <class S>
void SetBirthLevelList(S& s, const host::lua::Array<int32_t>& list) {
  // A missing array still leads to a call, with an empty list, so the scene sees it as a new
  // setting and not as a request to leave the old list alone.
  s.SetBirthLevelList(list.Data() ? *list : std::vector<int32_t>{});
}

// Class-wide in the scene code, but scripts call them on a scene.
template <class S>
void SetLineRenderer(S&, const std::shared_ptr<host::GameObject>& obj, host::Vector3 from,
                     host::Vector3 to) {
  // The scene the script calls on selects the class S at compile time; its state is not read, and
  // the static function gets just the object and the two end points.
  S::SetLineRenderer(obj, from, to);
}
template <class S>
void SetLineRendererUpdata(S&, const std::shared_ptr<host::GameObject>& obj,
                           const std::shared_ptr<host::GameObject>& from) {
  // Same adaptation as SetLineRenderer, but both ends come as scene objects instead of positions.
  S::SetLineRendererUpdata(obj, from);
}

template <class M>
int32_t MapWidth(M& m) {
  // Registered below as a property under the name GetmapWidth, so scripts read it like a value,
  // without calling it, despite its name. No setter is paired with it.
  return m.GetmapWidth();
}

}  // namespace
}  // namespace war_map_wraps_local

// The class is opened by Class, filled by the chain and closed by End. Entries made from the
// templates above pass their script name as text. The others give the builder nothing but the
// member itself, so renaming a member in the scene class can change what scripts must write.
void WarMapSceneWrap::Register(host::lua::Registrar& r) {
  using namespace war_map_wraps_local;
  using S = WarMapScene;
  // Much of this list is repeated for PracticeMapScene, so a change to a common member usually
  // belongs in both. ModelY, ModelD and LookNpcInterval are bound here alone. The resource manager
  // is read-only: scripts can use the manager they get, but cannot put another in its place.
  r.Class<S>("WarMapScene")
      .Fn<&S::GetFromAndTo>()
      .Fn<&S::ClearWarMapPoint>()
      .Fn<&S::InitData>()
      .Fn<&S::AddPointDataList>()
      .Fn<&S::RemovePointDataList>()
      .Fn<&S::BuildSynchro>()
      .Fn<&S::RemoveSynchro>()
      .Fn<&S::BuildNPC>()
      .Fn<&S::RemoveNPC>()
      .Fn<&S::SetTweener>()
      .Fn<&SetLineRenderer<S>>("SetLineRenderer")
      .Fn<&SetLineRendererUpdata<S>>("SetLineRendererUpdata")
      .Fn<&S::SetSendWatch>()
      .Fn<&GetMinXY<S>>("GetMinXY")
      .Fn<&S::SetmFlyVector3>()
      .Fn<&S::SetLookNPC>()
      .Fn<&S::ReMoveLookNPCObj>()
      .Fn<&S::SetIsSetBirth>()
      .Fn<&S::SetColorDataDic>()
      .Fn<&S::RemoveColorDataDic>()
      .Fn<&S::SetBirthType>()
      .Fn<&SetBirthLevelList<S>>("SetBirthLevelList")
      .Fn<&S::GetPointData>()
      .Fn<&S::GetPointXYToId>()
      .Fn<&S::GetIdToPointXY>()
      .Fn<&S::GetPointPicData>()
      .StaticProperty<&GetLive<S>, &SetLive<S>>("pBuildPackage")
      .Field<&S::MouseSpeed>()
      .Field<&S::DampingSpeed>()
      .Field<&S::min_xy>()
      .Field<&S::max_xy>()
      .Field<&S::line>()
      .Field<&S::columns>()
      .Field<&S::majorDoorplateOffsetsSelf>()
      .Field<&S::DefendMain>()
      .Field<&S::Defend>()
      .Field<&S::Safe>()
      .Field<&S::FortMain>()
      .Field<&S::Fort>()
      .Field<&S::Battle>()
      .Field<&S::CityMainBuild>()
      .Field<&S::ScenesCamera>()
      .Field<&S::mPoint>()
      .Field<&S::NowChoose>()
      .Field<&S::mFlyMove>()
      .Field<&S::mFlyVector3>()
      .Field<&S::Model>()
      .Field<&S::ModelY>()
      .Field<&S::ModelD>()
      .Field<&S::ModelSphere>()
      .Field<&S::WarMainFlag>()
      .Field<&S::WarSign>()
      .Field<&S::MapUITran>()
      .Field<&S::MapUIMovIndex>()
      .Field<&S::LookNPC>()
      .Field<&S::LookNpcInterval>()
      .Field<&S::CloudFrom>()
      .Field<&S::CloudTo>()
      .Field<&S::PointDataDic>()
      .Field<&S::NPCListDic>()
      .Field<&S::NPCUIListDic>()
      .Field<&S::SynchroListDic>()
      .Field<&S::SynchroUIListDic>()
      .Field<&S::MouseSpeedX>()
      .Field<&S::MouseSpeedY>()
      .FieldReadOnly<&S::PWarMapResManager>()
      .Property<&S::MousePosition>()
      .Property<&S::mapWidth>()
      .Property<&S::mapHeight>()
      .End();
}

// Binds the same five members as the practice window. The two windows are separate types with
// separate chains, so a member added here does not appear on the other.
void WarMapWndWrap::Register(host::lua::Registrar& r) {
  using namespace war_map_wraps_local;
  using W = WarMapWnd;
  r.Class<W>("WarMapWnd")
      .Fn<&W::DoInit>()
      .Fn<&W::Choose>()
      .Fn<&W::ClearOptions>()
      .Fn<&W::SetDropdown>()
      .Field<&W::NowChoose>()
      .End();
}

void PracticeMapWndWrap::Register(host::lua::Registrar& r) {
  using namespace war_map_wraps_local;
  using W = PracticeMapWnd;
  // Scripts written for the war window's four functions and its NowChoose field can work on this
  // one too, as long as the names in both chains stay equal.
  r.Class<W>("PracticeMapWnd")
      .Fn<&W::DoInit>()
      .Fn<&W::Choose>()
      .Fn<&W::ClearOptions>()
      .Fn<&W::SetDropdown>()
      .Field<&W::NowChoose>()
      .End();
}

// Differs from the war scene in having ClearData, PracticeGridList and PracticeGrid, its own
// point-clearing function and its own manager field. The adapters are the same templates
// instantiated with this class, so pBuildPackage here is this scene's link and is independent of
// the war scene's.
void PracticeMapSceneWrap::Register(host::lua::Registrar& r) {
  using namespace war_map_wraps_local;
  using S = PracticeMapScene;
  r.Class<S>("PracticeMapScene")
      .Fn<&S::GetFromAndTo>()
      .Fn<&S::ClearPracticeMapPoint>()
      .Fn<&S::InitData>()
      .Fn<&S::AddPointDataList>()
      .Fn<&S::RemovePointDataList>()
      .Fn<&S::ClearData>()
      .Fn<&S::BuildSynchro>()
      .Fn<&S::RemoveSynchro>()
      .Fn<&S::BuildNPC>()
      .Fn<&S::RemoveNPC>()
      .Fn<&S::SetTweener>()
      .Fn<&SetLineRenderer<S>>("SetLineRenderer")
      .Fn<&SetLineRendererUpdata<S>>("SetLineRendererUpdata")
      .Fn<&S::SetSendWatch>()
      .Fn<&GetMinXY<S>>("GetMinXY")
      .Fn<&S::SetmFlyVector3>()
      .Fn<&S::SetLookNPC>()
      .Fn<&S::ReMoveLookNPCObj>()
      .Fn<&S::SetIsSetBirth>()
      .Fn<&S::SetColorDataDic>()
      .Fn<&S::RemoveColorDataDic>()
      .Fn<&S::SetBirthType>()
      .Fn<&SetBirthLevelList<S>>("SetBirthLevelList")
      .Fn<&S::GetPointData>()
      .Fn<&S::GetPointXYToId>()
      .Fn<&S::GetIdToPointXY>()
      .Fn<&S::GetPointPicData>()
      .StaticProperty<&GetLive<S>, &SetLive<S>>("pBuildPackage")
      .Field<&S::MouseSpeed>()
      .Field<&S::DampingSpeed>()
      .Field<&S::min_xy>()
      .Field<&S::max_xy>()
      .Field<&S::line>()
      .Field<&S::columns>()
      .Field<&S::majorDoorplateOffsetsSelf>()
      .Field<&S::DefendMain>()
      .Field<&S::Defend>()
      .Field<&S::Safe>()
      .Field<&S::FortMain>()
      .Field<&S::Fort>()
      .Field<&S::Battle>()
      .Field<&S::CityMainBuild>()
      .Field<&S::ScenesCamera>()
      .Field<&S::mPoint>()
      .Field<&S::NowChoose>()
      .Field<&S::mFlyMove>()
      .Field<&S::mFlyVector3>()
      .Field<&S::Model>()
      .Field<&S::ModelSphere>()
      .Field<&S::WarMainFlag>()
      .Field<&S::WarSign>()
      .Field<&S::PracticeGridList>()
      .Field<&S::PracticeGrid>()
      .Field<&S::MapUITran>()
      .Field<&S::MapUIMovIndex>()
      .Field<&S::LookNPC>()
      .Field<&S::CloudFrom>()
      .Field<&S::CloudTo>()
      .Field<&S::PointDataDic>()
      .Field<&S::NPCListDic>()
      .Field<&S::NPCUIListDic>()
      .Field<&S::SynchroListDic>()
      .Field<&S::SynchroUIListDic>()
      .Field<&S::MouseSpeedX>()
      .Field<&S::MouseSpeedY>()
      .FieldReadOnly<&S::PPracticeMapResManager>()
      .Property<&S::MousePosition>()
      .Property<&S::mapWidth>()
      .Property<&S::mapHeight>()
      .End();
}

// The three load callbacks go through adapters because scripts hand over values of any kind while
// the manager takes objects and std::any. The other functions have signatures that are bound
// directly.
void KVL_WorldMap_WarMapResManagerWrap::Register(host::lua::Registrar& r) {
  using namespace war_map_wraps_local;
  using M = WarMapResManager;
  // loadSuccess is class-wide here and in the practice manager, so instances of one manager share
  // it; the world map's manager binds it per instance. Unlike the other two, this manager offers
  // scripts no GetListObj and no parked set.
  r.Class<M>("WarMapResManager")
      .Fn<&M::RemoveCity>()
      .Fn<&M::Load>()
      .Fn<&SuccessX<M>>("LoadAssetSuccessCallbackX")
      .Fn<&Success<M>>("LoadAssetSuccessCallback")
      .Fn<&Failure<M>>("LoadAssetFailureCallback")
      .Fn<&M::LoadTiled>()
      .Fn<&M::GetRegionID>()
      .Fn<&M::SetRegionInfo>()
      .Fn<&M::OnLoadTiled>()
      .Fn<&M::CloseAndSaveMapObj>()
      .StaticField<&M::loadSuccess>()
      .Field<&M::mapCellData>()
      .Field<&M::pSaveTargetPointData>()
      .Field<&M::pSaveObjectData>()
      .Field<&M::pSavePointData>()
      .Property<&MapWidth<M>>("GetmapWidth")
      .End();
}

// The pool is the practice manager's second base: the call goes through the manager itself.
static std::shared_ptr<host::GameObject> PracticeGetListObj(
    KVL::WorldMap::PracticeMapResManager& m, const std::shared_ptr<host::Transform>& parent) {
  using namespace war_map_wraps_local;
  // C++ types a pointer to an inherited member by the class that declares it, so &M::GetListObj
  // would belong to the pool base. In a plain call the compiler converts m to that base itself,
  // including any address offset.
  return m.GetListObj(parent);
}

// Reading pSaveMapDataList gives a handle that points at the set inside the manager and shares
// ownership of the manager, so a script holding it keeps the whole manager alive. The manager must
// therefore be owned by a shared pointer when it is read. Assigning the handle back to the same
// manager is a no-op, while another set's contents are copied in.
void KVL_WorldMap_PracticeMapResManagerWrap::Register(host::lua::Registrar& r) {
  using namespace war_map_wraps_local;
  using M = PracticeMapResManager;
  r.Class<M>("PracticeMapResManager")
      .Fn<&M::RemoveCity>()
      .Fn<&M::Load>()
      .Fn<&SuccessX<M>>("LoadAssetSuccessCallbackX")
      .Fn<&Success<M>>("LoadAssetSuccessCallback")
      .Fn<&Failure<M>>("LoadAssetFailureCallback")
      .Fn<&M::LoadTiled>()
      .Fn<&M::GetRegionID>()
      .Fn<&M::SetRegionInfo>()
      .Fn<&M::OnLoadTiled>()
      .Fn<&PracticeGetListObj>("GetListObj")
      .Fn<&M::CloseAndSaveMapObj>()
      .StaticField<&M::loadSuccess>()
      .Field<&M::mapCellData>()
      .Field<&M::pSaveMapData>()
      .Property<&MapBind::GetParked<M>, &MapBind::SetParked<M>>("pSaveMapDataList")
      .Field<&M::pSaveTargetPointData>()
      .Field<&M::pSaveObjectData>()
      .Field<&M::pSavePointData>()
      .Property<&MapWidth<M>>("GetmapWidth")
      .End();
}
