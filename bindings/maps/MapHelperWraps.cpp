// Script surface of the small map components: item drag and click, the 2D map camera, route
// lines, map sprites, outlines, terrain facing, point pictures and the card-package overlay.
#include "bindings/core/WrapSupport.h"
#include "bindings/delegates/DelegateTypes.h"
#include "bindings/maps/MapScriptTypes.h"
#include "bindings/maps/MapWraps.h"
#include "host/lua/ClassBuilder.h"

namespace {

using EndDrag = ScriptDelegates::MoveItemClick_DelegateEndDrag;
using PonterClick = ScriptDelegates::MoveItemClick_DelegatePonterClick;

// The component keeps plain callbacks; a script delegate becomes one, nil none.
MoveItemClick::DelegateEndDrag EndDragFn(const EndDrag& d) {
  if (!d) return {};
  return [d](int32_t index, bool up, std::shared_ptr<host::GameObject> obj) { d(index, up, obj); };
}

void InitData(MoveItemClick& m, int32_t index, EndDrag endDrag,
              std::shared_ptr<host::ScrollRect> scrollrect, PonterClick onclick) {
  m.InitData(index, EndDragFn(endDrag), std::move(scrollrect), Wraps::ToFunction(onclick));
}

// Reading a callback back gives a delegate that calls what the component holds.
EndDrag GetEndBack(MoveItemClick& m) {
  if (!m.mendback) return EndDrag();
  auto f = m.mendback;
  return EndDrag::FromCallable(
      [f](int32_t index, bool up, const host::GameObjectPtr& obj) { f(index, up, obj); });
}
void SetEndBack(MoveItemClick& m, EndDrag d) {
  m.mendback = EndDragFn(d);
}
PonterClick GetOnPointer(MoveItemClick& m) {
  if (!m.onPointer) return PonterClick();
  return PonterClick::FromCallable(m.onPointer);
}
void SetOnPointer(MoveItemClick& m, PonterClick d) {
  m.onPointer = Wraps::ToFunction(d);
}

// A record without a picture name reads nil.
std::optional<std::string> GetPicName(MapCellData::PointPicData& p) {
  if (p.picname.empty()) return std::nullopt;
  return p.picname;
}
void SetPicName(MapCellData::PointPicData& p, std::optional<std::string> name) {
  p.picname = name.value_or("");
}

}  // namespace

void MoveItemClickWrap::Register(host::lua::Registrar& r) {
  using M = MoveItemClick;
  r.Class<M>("MoveItemClick")
      .Fn<&InitData>("InitData")
      .Field<&M::triggerdis>("triggerdis")
      .Field<&M::index>("index")
      .Property<&GetEndBack, &SetEndBack>("mendback")
      .Property<&GetOnPointer, &SetOnPointer>("onPointer")
      .DelegateCtor<EndDrag>("DelegateEndDrag")
      .DelegateCtor<PonterClick>("DelegatePonterClick")
      .End();
}

void Map2DCameraWrap::Register(host::lua::Registrar& r) {
  r.Class<Map2DCamera>("Map2DCamera")
      .StaticField<&Map2DCamera::Cam>("Cam")
      .StaticField<&Map2DCamera::canvas>("canvas")
      .Field<&Map2DCamera::mCanvas>("mCanvas")
      .End();
}

void MyLineDrawer3DSceneWrap::Register(host::lua::Registrar& r) {
  using D = MyLineDrawer3DScene;
  r.Class<D>("MyLineDrawer3DScene")
      .Fn<&D::DoStart>("DoStart")
      .Fn<&D::SetColor>("SetColor")
      .Fn<&D::Setfade>("Setfade")
      .Fn<&D::DoShow>("DoShow")
      .Field<&D::fromobj>("fromobj")
      .Field<&D::pa>("pa")
      .Field<&D::pb>("pb")
      .End();
}

void MyLineDrawer3DWrap::Register(host::lua::Registrar& r) {
  using D = MyLineDrawer3D;
  r.Class<D>("MyLineDrawer3D")
      .Fn<&D::DoShow>("DoShow")
      .Field<&D::arrow>("arrow")
      .Field<&D::fromobj>("fromobj")
      .Field<&D::pa>("pa")
      .Field<&D::pb>("pb")
      .End();
}

void MyLineDrawerWrap::Register(host::lua::Registrar& r) {
  using D = MyLineDrawer;
  r.Class<D>("MyLineDrawer")
      .Fn<&D::DoUpdate>("DoUpdate")
      .Fn<&D::GetAngle>("GetAngle")
      .Field<&D::arrow>("arrow")
      .Field<&D::pa>("pa")
      .Field<&D::pb>("pb")
      .End();
}

void SpriteWorldSequenceWrap::Register(host::lua::Registrar& r) {
  using S = SpriteWorldSequence;
  r.Class<S>("SpriteWorldSequence")
      .Fn<&S::DoStart>("DoStart")
      .Fn<&S::DoPlay>("DoPlay")
      .Fn<&S::GetNowEnumFlyByTran>("GetNowEnumFlyByTran")
      .Field<&S::FPS>("FPS")
      .Field<&S::isMove>("isMove")
      .Field<&S::LockisMove>("LockisMove")
      .End();
}

void KVL_Outline1Wrap::Register(host::lua::Registrar& r) {
  using O = KVL::Outline1;
  r.Class<O>("Outline1")
      .Fn<&O::OpenLine>("OpenLine")
      .Fn<&O::CloseLine>("CloseLine")
      .Field<&O::color>("color")
      .Field<&O::eraseRenderer>("eraseRenderer")
      .Field<&O::IsFindOutline2>("IsFindOutline2")
      .FieldReadOnly<&O::Renderer>("Renderer")
      .End();
}

void SetTerrainWrap::Register(host::lua::Registrar& r) {
  r.Class<SetTerrain>("SetTerrain").Field<&SetTerrain::isUpdatey>("isUpdatey").End();
}

void MonsterLookToWrap::Register(host::lua::Registrar& r) {
  r.Class<MonsterLookTo>("MonsterLookTo").End();
}

void MapCellData_PointPicDataWrap::Register(host::lua::Registrar& r) {
  using P = MapCellData::PointPicData;
  r.Class<P>("PointPicData")
      .Ctor(host::lua::New<>)
      .Property<&GetPicName, &SetPicName>("picname")
      .Field<&P::type>("type")
      .Field<&P::level>("level")
      .End();
}

void UIExploreCardPackageWndWrap::Register(host::lua::Registrar& r) {
  using W = UIExploreCardPackageWnd;
  r.Class<W>("UIExploreCardPackageWnd")
      .Fn<&W::AddSpriteRenderer>("AddSpriteRenderer")
      .Fn<&W::updatePos>("updatePos")
      .Fn<&W::RemoveObj>("RemoveObj")
      .Fn<&W::getScreenVec>("getScreenVec")
      .Fn<&W::ShowPaly>("ShowPaly")
      .Field<&W::sMajorDoorplateOffsetsSelf>("sMajorDoorplateOffsetsSelf")
      .End();
}

void InputCallWrap::Register(host::lua::Registrar& r) {
  using I = InputCall;
  r.Class<I>("InputCall")
      .Fn<&I::HitCallOneNew>("HitCallOneNew")
      .Fn<&I::HitCallOne>("HitCallOne")
      .Field<&I::MouseScrollCall>("MouseScrollCall")
      .Field<&I::MouseScrollVoid>("MouseScrollVoid")
      .Field<&I::RaycastHitCall>("RaycastHitCall")
      .Field<&I::RaycastHitVoid>("RaycastHitVoid")
      .Field<&I::HitCallOneStr>("HitCallOneStr")
      .End();
}

void InputEventLookWrap::Register(host::lua::Registrar& r) {
  using I = InputEventLook;
  r.Class<I>("InputEventLook")
      .Fn<&I::SetmLineRenderer>("SetmLineRenderer")
      .Fn<&I::SetmLineRendererfrom>("SetmLineRendererfrom")
      .Fn<&I::SetmLineRendererto>("SetmLineRendererto")
      .Fn<&I::SetPosition>("SetPosition")
      .Field<&I::fromat>("fromat")
      .Field<&I::lookat>("lookat")
      .Field<&I::doingfrom>("doingfrom")
      .Field<&I::doingto>("doingto")
      .End();
}
