// Script surface of the small map components: item drag and click, the 2D map camera, route
// lines, map sprites, outlines, terrain facing, point pictures and the card-package overlay.
#include "bindings/delegates/DelegateTypes.h"
#include "bindings/engine/EngineWraps.h"
#include "bindings/maps/MapScriptTypes.h"
#include "bindings/maps/MapWraps.h"
#include "host/lua/ClassBuilder.h"
#include "host/lua/Containers.h"
#include "host/render/TrailRenderer.h"

namespace map_helper_wraps_local {
namespace {

using EndDrag = MoveItemClick::DelegateEndDrag;
using PonterClick = MoveItemClick::DelegatePonterClick;

// Both callbacks and the scroll view arrive by value and are moved on, so this function keeps no
// reference to them and the component receives them without a further copy.
void InitData(MoveItemClick& m, int32_t index, EndDrag endDrag,
              std::shared_ptr<host::ScrollRect> scrollrect, PonterClick onclick) {
  m.InitData(index, std::move(endDrag), std::move(scrollrect), std::move(onclick));
}

// The getter returns a delegate by value. Changing what was read does not replace the component's
// callback; the new delegate has to be assigned through the setter.
EndDrag GetEndBack(MoveItemClick& m) {
  return m.mendback;
}
// Assignment replaces the whole delegate held before. A script that wants to keep the old callback
// has to read it first and combine the two itself.
void SetEndBack(MoveItemClick& m, EndDrag d) {
  m.mendback = std::move(d);
}
PonterClick GetOnPointer(MoveItemClick& m) {
  return m.onPointer;
}
// This works as for mendback: the delegate passed in takes the place of the one stored.
void SetOnPointer(MoveItemClick& m, PonterClick d) {
  m.onPointer = std::move(d);
}

// A record without a picture name reads nil.
std::optional<std::string> GetPicName(MapCellData::PointPicData& p) {
  // The record stores a plain string, so the empty string is its mark for no name. A name of any
  // other content is returned as it is.
  if (p.picname.empty()) return std::nullopt;
  return p.picname;
}
void SetPicName(MapCellData::PointPicData& p, const std::optional<std::string>& name) {
  // Nil is stored as an empty string, which the getter turns back into nil. Assigning "" has the
  // same effect, so scripts cannot tell the two apart afterwards.
  p.picname = name.value_or("");
}

}  // namespace
}  // namespace map_helper_wraps_local

// InitData is bound through the local function that moves its arguments on, and the two callbacks
// through their getter and setter pairs. The delegate constructors at the end let scripts build
// the EndDrag and PonterClick values that InitData and those properties accept.
void MoveItemClickWrap::Register(host::lua::Registrar& r) {
  using namespace map_helper_wraps_local;
  using M = MoveItemClick;
  r.Class<M>("MoveItemClick")
      .Fn<&InitData>()
      .Fn<&M::InitDataNew>()
      .Fn<&M::OnBeginDrag>()
      .Fn<&M::OnDrag>()
      .Fn<&M::OnEndDrag>()
      .Fn<&M::OnPointerClick>()
      .Field<&M::triggerdis>()
      .Field<&M::index>()
      .Property<&GetEndBack, &SetEndBack>("mendback")
      .Property<&GetOnPointer, &SetOnPointer>("onPointer")
      .DelegateCtor<EndDrag>("DelegateEndDrag")
      .DelegateCtor<PonterClick>("DelegatePonterClick")
      .End();
}

// Cam and canvas are static, so a change made by one script shows for every user of the class,
// whereas mCanvas belongs to the single component.
void Map2DCameraWrap::Register(host::lua::Registrar& r) {
  using namespace map_helper_wraps_local;
  r.Class<Map2DCamera>("Map2DCamera")
      .StaticField<&Map2DCamera::Cam>()
      .StaticField<&Map2DCamera::canvas>()
      .Field<&Map2DCamera::mCanvas>()
      .End();
}

// This drawer offers DoStart, colour and fade functions besides DoShow, and its end points pa and
// pb are writable fields.
void MyLineDrawer3DSceneWrap::Register(host::lua::Registrar& r) {
  using namespace map_helper_wraps_local;
  using D = MyLineDrawer3DScene;
  r.Class<D>("MyLineDrawer3DScene")
      .Fn<&D::DoStart>()
      .Fn<&D::SetColor>()
      .Fn<&D::Setfade>()
      .Fn<&D::DoShow>()
      .Field<&D::fromobj>()
      .Field<&D::pa>()
      .Field<&D::pb>()
      .End();
}

// Compared with the scene drawer above, this one offers DoShow as its one function and adds the
// arrow field.
void MyLineDrawer3DWrap::Register(host::lua::Registrar& r) {
  using namespace map_helper_wraps_local;
  using D = MyLineDrawer3D;
  r.Class<D>("MyLineDrawer3D")
      .Fn<&D::DoShow>()
      .Field<&D::arrow>()
      .Field<&D::fromobj>()
      .Field<&D::pa>()
      .Field<&D::pb>()
      .End();
}

// Scripts drive this drawer through DoUpdate instead of DoShow, and can read or set pa, pb and
// arrow; it has no fromobj entry.
void MyLineDrawerWrap::Register(host::lua::Registrar& r) {
  using namespace map_helper_wraps_local;
  using D = MyLineDrawer;
  r.Class<D>("MyLineDrawer")
      .Fn<&D::DoUpdate>()
      .Fn<&D::GetAngle>()
      .Field<&D::arrow>()
      .Field<&D::pa>()
      .Field<&D::pb>()
      .End();
}

// The Idle and Move fields come in matching sets with the endings n, nw, s, sw and w. A new ending
// should be entered for both sets so that scripts find the same choices in each.
void SpriteWorldSequenceWrap::Register(host::lua::Registrar& r) {
  using namespace map_helper_wraps_local;
  using S = SpriteWorldSequence;
  r.Class<S>("SpriteWorldSequence")
      .Fn<&S::DoStart>()
      .Fn<&S::DoPlay>()
      .Fn<&S::GetNowEnumFlyByTran>()
      .Field<&S::FPS>()
      .Field<&S::isMove>()
      .Field<&S::LockisMove>()
      .Field<&S::Idle_n>()
      .Field<&S::Idle_nw>()
      .Field<&S::Idle_s>()
      .Field<&S::Idle_sw>()
      .Field<&S::Idle_w>()
      .Field<&S::Move_n>()
      .Field<&S::Move_nw>()
      .Field<&S::Move_s>()
      .Field<&S::Move_sw>()
      .Field<&S::Move_w>()
      .Field<&S::MainSpriteDic>()
      .End();
}

// Renderer is read-only, so scripts can use the renderer but cannot swap it. The colour and the
// two other fields can be assigned.
void KVL_Outline1Wrap::Register(host::lua::Registrar& r) {
  using namespace map_helper_wraps_local;
  using O = KVL::Outline1;
  r.Class<O>("Outline1")
      .Fn<&O::OpenLine>()
      .Fn<&O::CloseLine>()
      .Field<&O::color>()
      .Field<&O::eraseRenderer>()
      .Field<&O::IsFindOutline2>()
      .FieldReadOnly<&O::Renderer>()
      .End();
}

// isUpdatey is the one member offered here; the component's other behaviour is not callable
// through this class entry.
void SetTerrainWrap::Register(host::lua::Registrar& r) {
  using namespace map_helper_wraps_local;
  r.Class<SetTerrain>("SetTerrain").Field<&SetTerrain::isUpdatey>().End();
}

// The chain has no members, yet the class is still entered, so scripts can refer to the type by
// name.
void MonsterLookToWrap::Register(host::lua::Registrar& r) {
  using namespace map_helper_wraps_local;
  r.Class<MonsterLookTo>("MonsterLookTo").End();
}

// Records are created empty and filled field by field. The picture name goes through its property
// pair so that nil and the stored empty string are exchanged for each other.
void MapCellData_PointPicDataWrap::Register(host::lua::Registrar& r) {
  using namespace map_helper_wraps_local;
  using P = MapCellData::PointPicData;
  r.Class<P>("PointPicData")
      .Ctor(host::lua::New<>)
      .Property<&GetPicName, &SetPicName>("picname")
      .Field<&P::type>()
      .Field<&P::level>()
      .End();
}

// Functions and fields are bound directly to the window's members, with no conversion in between.
// Renaming a member in C++ therefore has to be carried through here.
void UIExploreCardPackageWndWrap::Register(host::lua::Registrar& r) {
  using namespace map_helper_wraps_local;
  using W = UIExploreCardPackageWnd;
  r.Class<W>("UIExploreCardPackageWnd")
      .Fn<&W::AddSpriteRenderer>()
      .Fn<&W::updatePos>()
      .Fn<&W::RemoveObj>()
      .Fn<&W::getScreenVec>()
      .Fn<&W::ShowPaly>()
      .Field<&W::ListObj>()
      .Field<&W::ListUI>()
      .Field<&W::sMajorDoorplateOffsetsSelf>()
      .End();
}

// The hit functions and the callback fields are bound straight to the component, so each value is
// exchanged in the member's own type.
void InputCallWrap::Register(host::lua::Registrar& r) {
  using namespace map_helper_wraps_local;
  using I = InputCall;
  r.Class<I>("InputCall")
      .Fn<&I::HitCall>()
      .Fn<&I::HitCallS>()
      .Fn<&I::HitCallOneNew>()
      .Fn<&I::HitCallOne>()
      .Field<&I::MouseScrollCall>()
      .Field<&I::MouseScrollVoid>()
      .Field<&I::RaycastHitCall>()
      .Field<&I::RaycastHitVoid>()
      .Field<&I::HitCallOneStr>()
      .End();
}

// The look line is kept as the points it steers; scripts see and hand over the line renderer.
static std::shared_ptr<host::LineRenderer> GetLookLine(InputEventLook& i) {
  using namespace map_helper_wraps_local;
  // The line renderer is looked up from the stored points on every read; the component holds no
  // renderer under this member.
  return host::LineRendererOf(i.mLineRenderer);
}
static void SetLookLine(InputEventLook& i, const std::shared_ptr<host::LineRenderer>& line) {
  using namespace map_helper_wraps_local;
  // The renderer passed in is turned into its points before it is stored, the reverse of the
  // getter. Both directions must stay a matching pair, or a script reading the property after
  // setting it would get something other than the line it assigned.
  i.mLineRenderer = host::LinePointsOf(line);
}

// mLineRenderer is a property because its stored type differs from the one scripts use. The
// neighbouring fields need no conversion and are bound directly.
void InputEventLookWrap::Register(host::lua::Registrar& r) {
  using namespace map_helper_wraps_local;
  using I = InputEventLook;
  r.Class<I>("InputEventLook")
      .Fn<&I::SetmLineRenderer>()
      .Fn<&I::SetmLineRendererfrom>()
      .Fn<&I::SetmLineRendererto>()
      .Fn<&I::SetPosition>()
      .Field<&I::fromat>()
      .Field<&I::lookat>()
      .Property<&GetLookLine, &SetLookLine>("mLineRenderer")
      .Field<&I::doingfrom>()
      .Field<&I::doingto>()
      .End();
}
