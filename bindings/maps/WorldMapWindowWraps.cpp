// Script surface of the world map's windows, its resource manager, sprite cache, point markers
// and county colours.
#include "bindings/engine/EngineWraps.h"
#include "bindings/maps/MapOpaqueTypes.h"
#include "bindings/maps/MapScriptTypes.h"
#include "bindings/maps/MapWrapSupport.h"
#include "bindings/maps/MapWraps.h"
#include "host/lua/Any.h"
#include "host/lua/ClassBuilder.h"
#include "host/lua/Containers.h"
#include "host/lua/Values.h"

// The overview map's chosen-army record has no class table; scripts hold it as an object.
HOST_LUA_CLASS(WorldBigMapUI::SelfTransform, "WorldBigMapUI.SelfTransform", void)
HOST_LUA_TYPE_DEFINE(WorldBigMapUI::SelfTransform)

namespace world_map_window_wraps_local {
namespace {

using GameObjectPtr = std::shared_ptr<host::GameObject>;
using host::lua::Form;

// SetAxes is overloaded, and the address of an overloaded function is ambiguous to the builder.
// One adapter per overload fixes the choice; this one takes the position.
void SetAxesVec(UIMainWorldMapWnd& w, host::Vector3 v) {
  w.SetAxes(v);
}
// The optional keeps an absent text apart from an empty one, and the window receives that
// difference unchanged.
void SetAxesText(UIMainWorldMapWnd& w, const std::optional<std::string>& s) {
  w.SetAxes(s);
}

// Scripts may hand any engine object; only a scene object has a head to clone.
GameObjectPtr CloneNPCBack(UIMainWorldMapWnd& w, int64_t key,
                           const std::shared_ptr<host::Object>& obj) {
  // The cast is checked at run time, so a transform or any other object that is not a GameObject
  // turns into an empty pointer. The window is still called with the key and must deal with the
  // empty object itself.
  return w.CloneNPCBack(key, std::dynamic_pointer_cast<host::GameObject>(obj));
}

// The two-number form supplies false for the third argument, so MoveMap(10, 20) in a script does
// the same as MoveMap(10, 20, false).
void MoveMap2(WorldBigMapUI& m, float x, float y) {
  m.MoveMap(x, y, false);
}
void MoveMap3(WorldBigMapUI& m, float x, float y, bool bol) {
  m.MoveMap(x, y, bol);
}
// Settles the argument types: a scene object, an unsigned 32-bit uid and a signed 32-bit team.
// Values from scripts are converted to these before the map sees them.
void AddTransForm(WorldBigMapUI& m, const GameObjectPtr& ui, uint32_t uid, int32_t team) {
  m.AddTransForm(ui, uid, team);
}
// Scripts name the moving objects; the tween works on their transforms.
void DOMove(WorldBigMapUI& m, const GameObjectPtr& obj, const GameObjectPtr& to, float time,
            const std::string& callback) {
  // The two objects are tested separately, and a missing one is passed on as a null transform. The
  // call is made in either case, so the tween still gets the time and the callback name.
  m.DOMove(obj ? obj->GetTransform() : nullptr, to ? to->GetTransform() : nullptr, time, callback);
}

using WRM = KVL::WorldMap::WorldMapResManager;
// The pool is the manager's second base: a member pointer into it would be called through a
// punned pointer, so the call goes through the manager itself.
GameObjectPtr GetListObj(WRM& m, const std::shared_ptr<host::Transform>& parent) {
  // The parent is passed on as it comes, empty or not, and the pool's object is returned to the
  // script unchanged.
  return m.GetListObj(parent);
}
void LoadAssetSuccessCallback(WRM& m, const std::string& assetName, const host::lua::Any& asset,
                              float duration, const host::lua::Any& userData) {
  // Asset and user data are packed the same way: an engine object becomes an object reference, a
  // boolean stays a bool, and a whole number such as 12 becomes int32. Nil and kinds that UserData
  // does not list become an any without a value, so the manager has to test before it reads.
  m.LoadAssetSuccessCallback(assetName, MapWraps::UserData(asset), duration,
                             MapWraps::UserData(userData));
}
void LoadAssetFailureCallback(WRM& m, const std::string& assetName,
                              QuarnFramework::Resource::LoadResourceStatus status,
                              const std::string& errorMessage, const host::lua::Any& userData) {
  // No asset exists on this path, so the user data is the one value to pack. The same conversion
  // as on success lets the manager recognise the request by the same type.
  m.LoadAssetFailureCallback(assetName, status, errorMessage, MapWraps::UserData(userData));
}

using Colours = host::lua::Array<host::Vector4>;
Colours GetColors(CountyColor& c) {
  // Wraps the colour vector as the array type that scripts use for lists of four-component
  // vectors.
  return Colours::Of(c.colors);
}
void SetColors(CountyColor& c, const Colours& list) {
  // Replaces the whole list, or empties it when the array is missing. This just stores the values:
  // neither Setcolors nor DoOnValidate is called from here, so a script that relies on them must
  // call them itself.
  c.colors = list.Data() ? *list : std::vector<host::Vector4>{};
}

}  // namespace
}  // namespace world_map_window_wraps_local

// SetAxes is one script name with two forms, a vector and an optional text. The member cannot be
// bound directly like its neighbours, because its address alone does not say which overload is
// meant.
void UIMainWorldMapWndWrap::Register(host::lua::Registrar& r) {
  using namespace world_map_window_wraps_local;
  using W = UIMainWorldMapWnd;
  r.Class<W>("UIMainWorldMapWnd")
      .Fn<&W::OnInit>()
      .Fn("SetAxes", Form<&SetAxesVec>, Form<&SetAxesText>)
      .Fn<&W::SetPos>()
      .Fn<&W::AddClick>()
      .Fn<&CloneNPCBack>("CloneNPCBack")
      .Fn<&W::MoveHeadOver>()
      .Fn<&W::CloseFlyMove>()
      .Fn<&W::OnClickRanks>()
      .Fn<&W::StartGoHome>()
      .Fn<&W::StopGoHome>()
      .Field<&W::ShowMapBattle>()
      .Field<&W::ShowCityBtn>()
      .Field<&W::ConscriptionSliderSign>()
      .Field<&W::ConscriptionSliderSpeed>()
      .Field<&W::ConscriptionSlider>()
      .Field<&W::Multiple>()
      .End();
}

void WorldBigMapUIWrap::Register(host::lua::Registrar& r) {
  using namespace world_map_window_wraps_local;
  using M = WorldBigMapUI;
  // MoveMap has two forms under one name, with and without the flag. AddTransForm and DOMove are
  // the adapters above and keep the member names, as they are registered without a text. GetRatioX
  // and GetRatioY are properties in spite of their names, so scripts read them without a call.
  r.Class<M>("WorldBigMapUI")
      .Fn<&M::GetPositionFormUI>()
      .Fn<&M::GetPositionFormMap>()
      .Fn<&M::SetNowChooseRanks>()
      .Fn<&M::WantDoBtnOnWorldMap>()
      .Fn<&M::WantDoBtnOnCity>()
      .Fn<&M::DoBtnOnWorldMap>()
      .Fn<&M::SetmFlyVector3>()
      .Fn<&M::SetPathfinding>()
      .Fn<&AddTransForm>()
      .Fn<&M::InitOpen>()
      .Fn("MoveMap", Form<&MoveMap2>, Form<&MoveMap3>)
      .Fn<&M::SetObjGo>()
      .Fn<&M::SetObjCity>()
      .Fn<&DOMove>()
      .Field<&M::mOutMapUIVector2>()
      .Field<&M::mMaxOutMap>()
      .Field<&M::mOutMapLine>()
      .Field<&M::Coefficient>()
      .Field<&M::nowchoose>()
      .Property<&M::GetRatioX>()
      .Property<&M::GetRatioY>()
      .End();
}

void KVL_WorldMap_WorldMapResManagerWrap::Register(host::lua::Registrar& r) {
  using namespace world_map_window_wraps_local;
  // LoadAssetSuccessCallbackX is bound directly here, whereas the war and practice managers adapt
  // theirs to accept any value as the asset. loadSuccess is an instance field, so two managers can
  // hold different values. The parked set uses the shared GetParked and SetParked pair, with its
  // lifetime rule: a held set keeps this manager alive.
  r.Class<WRM>("WorldMapResManager")
      .Fn<&WRM::Load>()
      .Fn<&WRM::LoadAssetSuccessCallbackX>()
      .Fn<&LoadAssetSuccessCallback>()
      .Fn<&LoadAssetFailureCallback>()
      .Fn<&WRM::LoadTiled>()
      .Fn<&WRM::GetRegionID>()
      .Fn<&WRM::SetRegionInfo>()
      .Fn<&WRM::SetRegionHaveLock>()
      .Fn<&WRM::DoNowUnLock>()
      .Fn<&WRM::OnLoadTiled>()
      .Fn<&WRM::OnClickMonster>()
      .Fn<&WRM::OnClickPreciousAlone>()
      .Fn<&GetListObj>()
      .Fn<&WRM::AddpSaveMapData>()
      .Fn<&WRM::CloseAndSaveMapObj>()
      .Field<&WRM::loadSuccess>()
      .Field<&WRM::pSaveMapData>()
      .Property<&MapBind::GetParked<WRM>, &MapBind::SetParked<WRM>>("pSaveMapDataList")
      .Field<&WRM::pSaveTargetPointData>()
      .Field<&WRM::pSaveObjectData>()
      .End();
}

// A class-wide list or map reaches scripts as itself, as an instance one does; assigning one
// replaces the contents.
template <auto P>
auto& ClassWide() {
  using namespace world_map_window_wraps_local;
  // P is the address of the static container, so each container gets its own getter and setter at
  // compile time. Returning by reference matters: with a plain auto return type the container
  // would be copied, and changes made through the result would be lost.
  return *P;
}
// The new contents arrive by value and are then moved in. Because v is a separate object, handing
// a list back to itself does no harm. The static container stays at its address, so references
// from ClassWide remain valid and see the new contents.
template <auto P>
void SetClassWide(std::remove_reference_t<decltype(*P)> v) {
  using namespace world_map_window_wraps_local;
  *P = std::move(v);
}

// Five static containers go through ClassWide and SetClassWide, so their script names are written
// as text; the simple statics, pMainMaterial and bol, use StaticField. What a script changes in
// any of these is seen by all users of the class, while mMainMaterial and the Str_ fields belong
// to one instance.
void SceneUseListWrap::Register(host::lua::Registrar& r) {
  using namespace world_map_window_wraps_local;
  using L = SceneUseList;
  r.Class<L>("SceneUseList")
      .Fn<&L::Clear>()
      .Fn<&L::LoadBack>()
      .Fn<&L::LoadSpritePic>()
      .Field<&L::mMainMaterial>()
      .StaticField<&L::pMainMaterial>()
      .Field<&L::Str_Areg>()
      .Field<&L::Str_Build>()
      .Field<&L::Str_Ground>()
      .Field<&L::Str_Hide>()
      .Field<&L::Str_Lake>()
      .Field<&L::Str_Pvp>()
      .Field<&L::Str_Road>()
      .Field<&L::Str_Snow>()
      .Field<&L::Str_WorldMapWnd>()
      .Field<&L::Str_HomeWnd>()
      .StaticProperty<&ClassWide<&L::LoadSprite>, &SetClassWide<&L::LoadSprite>>("LoadSprite")
      .StaticProperty<&ClassWide<&L::pLoadSpritePic>, &SetClassWide<&L::pLoadSpritePic>>(
          "pLoadSpritePic")
      .StaticProperty<&ClassWide<&L::pGroundIndex>, &SetClassWide<&L::pGroundIndex>>("pGroundIndex")
      .StaticProperty<&ClassWide<&L::LogList>, &SetClassWide<&L::LogList>>("LogList")
      .StaticProperty<&ClassWide<&L::Dic>, &SetClassWide<&L::Dic>>("Dic")
      .StaticField<&L::bol>()
      .End();
}

// The members that begin with Set, apart from SetData, are fields here, as is Biubiubiu: scripts
// read or assign them and do not call them as bound functions. Clear, SetData and DoUpdate are the
// functions.
void PointDataWrap::Register(host::lua::Registrar& r) {
  using namespace world_map_window_wraps_local;
  using P = PointData;
  r.Class<P>("PointData")
      .Fn<&P::Clear>()
      .Fn<&P::SetData>()
      .Fn<&P::DoUpdate>()
      .Field<&P::id>()
      .Field<&P::colortype>()
      .Field<&P::pointtype>()
      .Field<&P::SetColorGreen>()
      .Field<&P::SetColorBlue>()
      .Field<&P::SetColorRed>()
      .Field<&P::SetColorNo>()
      .Field<&P::Biubiubiu>()
      .Field<&P::SetDefendMain>()
      .Field<&P::SetDefend>()
      .Field<&P::SetSafe>()
      .Field<&P::SetFortMain>()
      .Field<&P::SetFort>()
      .Field<&P::SetBattle>()
      .End();
}

// colors goes through the adapters, so scripts assign the list as a whole, while the two functions
// act on the component directly.
void CountyColorWrap::Register(host::lua::Registrar& r) {
  using namespace world_map_window_wraps_local;
  r.Class<CountyColor>("CountyColor")
      .Fn<&CountyColor::Setcolors>()
      .Fn<&CountyColor::DoOnValidate>()
      .Property<&GetColors, &SetColors>("colors")
      .End();
}

void UIQuickPositionWndWrap::Register(host::lua::Registrar& r) {
  using namespace world_map_window_wraps_local;
  using W = UIQuickPositionWnd;
  // setPos starts with a small letter, unlike SetPos on the main map window; scripts must match
  // the case.
  r.Class<W>("UIQuickPositionWnd").Fn<&W::GetVector3WithShow>().Fn<&W::setPos>().End();
}

// Registers the class without members. End is still needed to close what Class opened before the
// next class is declared. The wrap's name is shorter than the class and script name.
void UIResPointAndProductionWndWrap::Register(host::lua::Registrar& r) {
  using namespace world_map_window_wraps_local;
  r.Class<UIResourcePointAndProductionWnd>("UIResourcePointAndProductionWnd").End();
}

void UIResourcPointDetailsWndWrap::Register(host::lua::Registrar& r) {
  using namespace world_map_window_wraps_local;
  using W = UIResourcPointDetailsWnd;
  // The script name follows the C++ spelling of the type, Resourc, and existing scripts depend on
  // that exact text.
  r.Class<W>("UIResourcPointDetailsWnd").Fn<&W::PlayArrow>().Fn<&W::PlayBothSides>().End();
}

// No members are bound; the class is declared so that scripts have it under its own name.
void UIWorldTrendWndWrap::Register(host::lua::Registrar& r) {
  using namespace world_map_window_wraps_local;
  r.Class<UIWorldTrendWnd>("UIWorldTrendWnd").End();
}
