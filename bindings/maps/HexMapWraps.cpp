// Script surface of the hex map: its main component, the view, the cell set, the cell record
// and the axial coordinate.
#include "bindings/maps/HexMapTypes.h"
#include "bindings/maps/MapWraps.h"
#include "host/lua/ClassBuilder.h"

namespace {

using host::lua::Form;
using WorldMap::CubeCoord;

// The three operator functions give the builder a plain function address for each operator. They
// take their operands by value, so the script's coordinates are not changed.
CubeCoord Plus(CubeCoord a, CubeCoord b) {
  return a + b;
}
CubeCoord Minus(CubeCoord a, CubeCoord b) {
  return a - b;
}
// The coordinate is the left operand and the integer the right one, so this is the form for c * 2.
CubeCoord Times(CubeCoord a, int32_t n) {
  return a * n;
}

// A walk without a visitor visits nothing and reports that it was not stopped.
bool Ring(CubeCoord& c, int32_t radius, MapWraps::CubeCoord_process_t cb) {
  // The test comes before the radius is used, so a missing visitor gives true for any radius.
  if (!cb) return true;
  // The visitor is captured by reference and lives only as long as this call, so Ring has to
  // finish calling it before it returns. The visitor's answer is passed through unchanged.
  return c.Ring(radius, [&cb](CubeCoord x) { return cb(x); });
}
bool Spiral(CubeCoord& c, int32_t radius, MapWraps::CubeCoord_process_t cb) {
  if (!cb) return true;
  // The same lifetime rule holds as in Ring: the captured visitor is gone once this function
  // returns.
  return c.Spiral(radius, [&cb](CubeCoord x) { return cb(x); });
}
// The results land in the array object; a script table was read into a fresh array.
void WrapAround(CubeCoord& c, int32_t radius, host::lua::Array<CubeCoord> around) {
  // The test has to come first, because the next line dereferences the array.
  if (!around.Data()) throw std::invalid_argument("WrapAround: no array");
  // The span covers the array at its present size and cannot grow it, so the script decides the
  // room for results by the length of the array it passes. An array of 6 entries offers 6 places,
  // whatever the radius.
  c.WrapAround(radius, std::span<CubeCoord>(*around));
}

using Main = WorldMap::NewMapMain;
// Reads go through Live() and not through the static member that SetMain assigns; the two
// functions together form the static property mNewMapMain.
std::shared_ptr<Main> GetMain() {
  return Main::Live();
}
void SetMain(std::shared_ptr<Main> m) {
  Main::mNewMapMain = m;
}

// The digit is pasted straight onto the name, so SetRippleLake_Float yields SetRippleLake_Float2
// and SetRippleLake_Float3. The registration macro further down relies on exactly these endings.
#define KVL_TWEEN_FORMS_(N)                                                \
  void N##2(Main & m, float endValue, float duration) {                    \
    m.N(endValue, duration);                                               \
  }                                                                        \
  void N##3(Main & m, float startValues, float endValue, float duration) { \
    m.N(startValues, endValue, duration);                                  \
  }
// A name in this list needs a matching entry in the Register chain below before scripts can call
// it; an entry there without a line here does not compile.
KVL_TWEEN_FORMS_(SetSmoothness_01_Float)
KVL_TWEEN_FORMS_(SetSmoothness_02_Float)
KVL_TWEEN_FORMS_(SetSmoothness_03_Float)
KVL_TWEEN_FORMS_(SetRippleGround_Float)
KVL_TWEEN_FORMS_(SetRippleLake_Float)
KVL_TWEEN_FORMS_(Set_AmbientLight_Float)
KVL_TWEEN_FORMS_(Set_RainEff_Float)
KVL_TWEEN_FORMS_(Set_SnowEff_Float)
#undef KVL_TWEEN_FORMS_

void DoWidgetRender(Main& m, int32_t x, int32_t z) {
  // The script side passes integers and the component receives floats, exact up to a magnitude of
  // 16777216.
  m.DoWidgetRender(static_cast<float>(x), static_cast<float>(z));
}
void DoBuildTree(Main& m, host::Vector3 v, int32_t treetype, int32_t bigtype) {
  m.DoBuildTree(v, treetype, bigtype);
}
std::shared_ptr<host::GameObject> GetSaveTreeObj(Main& m, int32_t type, int32_t bigtype) {
  return m.GetSaveTreeObj(type, bigtype);
}
void Do_InitDataShowTree(Main& m, int32_t x, int32_t z) {
  m.Do_InitDataShowTree(static_cast<float>(x), static_cast<float>(z));
}

}  // namespace

// The signature is that of a Lua C function, so the returned int is the number of results left on
// the stack. All the work is done by the handler for this delegate type.
int MapWraps::CubeCoord_process_t_New(lua_State* L) {
  return host::lua::DelegateCtorHandler<MapWraps::CubeCoord_process_t>(L);
}

// The macro has no leading dot, so each use in the chain writes its own. It must stay defined
// until the end of the Register function that follows, and is removed right after it.
#define KVL_TWEEN_(N) Fn(#N, Form<&N##2>, Form<&N##3>)

// Camera, textures and material are bound as plain fields with their own types, since the types
// header gives the texture and material classes script names. Local functions are used for the
// tween pairs, the calls with integer arguments and the static link.
void WorldMap_NewMapMainWrap::Register(host::lua::Registrar& r) {
  r.Class<Main>("NewMapMain")
      .Fn<&Main::InitDataTest>("InitDataTest")
      .Fn<&Main::SetAmbientLight>("SetAmbientLight")
      .KVL_TWEEN_(SetSmoothness_01_Float)
      .KVL_TWEEN_(SetSmoothness_02_Float)
      .KVL_TWEEN_(SetSmoothness_03_Float)
      .KVL_TWEEN_(SetRippleGround_Float)
      .KVL_TWEEN_(SetRippleLake_Float)
      .KVL_TWEEN_(Set_AmbientLight_Float)
      .KVL_TWEEN_(Set_RainEff_Float)
      .KVL_TWEEN_(Set_SnowEff_Float)
      .Fn<&Main::GetBlurTexture>("GetBlurTexture")
      .Fn<&Main::GetBlurTextureUI>("GetBlurTextureUI")
      .Fn<&Main::SetBlurTexture>("SetBlurTexture")
      .Fn<&Main::SetBlurTextureUI>("SetBlurTextureUI")
      .Fn<&Main::SetPBR>("SetPBR")
      .Fn<&Main::SetKeyword>("SetKeyword")
      .Fn<&Main::SetResolution>("SetResolution")
      .Fn<&DoWidgetRender>("DoWidgetRender")
      .Fn<&GetSaveTreeObj>("GetSaveTreeObj")
      .Fn<&Main::RemoveSaveTree>("RemoveSaveTree")
      .Fn<&Main::ClearSaveTreeList>("ClearSaveTreeList")
      .Fn<&Main::BuildShowTree>("BuildShowTree")
      .Fn<&DoBuildTree>("DoBuildTree")
      .Fn<&Main::DoShowSelfUpdate>("DoShowSelfUpdate")
      .Fn<&Main::DoShowSelfUpdatePos>("DoShowSelfUpdatePos")
      .Fn<&Do_InitDataShowTree>("Do_InitDataShowTree")
      .StaticProperty<&GetMain, &SetMain>("mNewMapMain")
      .Field<&Main::width>("width")
      .Field<&Main::height>("height")
      .Field<&Main::step>("step")
      .Field<&Main::point>("point")
      .Field<&Main::terrain>("terrain")
      .Field<&Main::HexSceneSign>("HexSceneSign")
      .Field<&Main::mWidgetRender>("mWidgetRender")
      .Field<&Main::mLakeRender>("mLakeRender")
      .Field<&Main::m_cam>("m_cam")
      .Field<&Main::BlurTexture>("BlurTexture")
      .Field<&Main::BlurTextureUI>("BlurTextureUI")
      .Field<&Main::PBRMaterial>("PBRMaterial")
      .Field<&Main::treenoise>("treenoise")
      .Field<&Main::treenoiseDown>("treenoiseDown")
      .Field<&Main::treenoisescale>("treenoisescale")
      .Field<&Main::SaveTreeLong>("SaveTreeLong")
      .Field<&Main::NumIndex>("NumIndex")
      .Field<&Main::NumIndexMax>("NumIndexMax")
      .Field<&Main::TreeType>("TreeType")
      .Field<&Main::RanIndex>("RanIndex")
      .Field<&Main::VecIndex>("VecIndex")
      .End();
}

#undef KVL_TWEEN_

// Scripts create a scene from a transform and an integer. Center can be read but not assigned, so
// a change of view has to go through the scene's functions.
void WorldMap_HexSceneWrap::Register(host::lua::Registrar& r) {
  using S = WorldMap::HexScene;
  r.Class<S>("HexScene")
      .Fn<&S::LookAt>("LookAt")
      .Fn<&S::LookAtByTran>("LookAtByTran")
      .Fn<&S::Goto>("Goto")
      .Ctor(host::lua::New<std::shared_ptr<host::Transform>, int32_t>)
      .FieldReadOnly<&S::Center>("Center")
      .End();
}

// The constructor takes the transform, a coordinate and an integer. Center is read-only here as
// well, while SetCoord is the function offered for changing the cell.
void WorldMap_HexCellWrap::Register(host::lua::Registrar& r) {
  using C = WorldMap::HexCell;
  r.Class<C>("HexCell")
      .Fn<&C::SetCoord>("SetCoord")
      .Ctor(host::lua::New<std::shared_ptr<host::Transform>, CubeCoord, int32_t>)
      .FieldReadOnly<&C::Center>("Center")
      .End();
}

// There are two ways to create a record: empty, or with its object and coordinate. Both fields are
// writable, so a record created empty can be filled in afterwards.
void WorldMap_HexCell_GridInfoWrap::Register(host::lua::Registrar& r) {
  using G = WorldMap::HexCell::GridInfo;
  r.Class<G>("GridInfo")
      .Ctor(host::lua::New<>, host::lua::New<std::shared_ptr<host::GameObject>, CubeCoord>)
      .Field<&G::grid>("grid")
      .Field<&G::coord>("coord")
      .End();
}

// A coordinate is built from a vector or from two integers, and the builder is given both
// constructors. Its stored parts q and r are writable fields, while x, y and z are each given
// through a single accessor. ToString is bound twice, once as a method to call by name and once as
// the conversion to text.
void WorldMap_CubeCoordWrap::Register(host::lua::Registrar& r) {
  // Ring, Spiral and WrapAround name the local functions above and not the members, so the tests
  // for a missing visitor or array run before the walk.
  r.Class<CubeCoord>("CubeCoord")
      .Fn<&CubeCoord::ToString>("ToString")
      .Fn<&CubeCoord::ToPoint>("ToPoint")
      .Fn<&CubeCoord::FromPoint>("FromPoint")
      .Fn<&CubeCoord::ToRect>("ToRect")
      .Fn<&CubeCoord::FromRect>("FromRect")
      .Fn<&CubeCoord::GridCount>("GridCount")
      .Fn<&CubeCoord::Distance>("Distance")
      .Fn<&CubeCoord::Distance3D>("Distance3D")
      .Fn<&CubeCoord::Direction>("Direction")
      .Fn<&CubeCoord::Neighbor>("Neighbor")
      .Fn<&Ring>("Ring")
      .Fn<&Spiral>("Spiral")
      .Fn<&WrapAround>("WrapAround")
      .Ctor(host::lua::New<host::Vector3>, host::lua::New<int32_t, int32_t>)
      .Add<&Plus>()
      .Sub<&Minus>()
      .Mul<&Times>()
      .ToString<&CubeCoord::ToString>()
      .Const("Size", CubeCoord::Size)
      .Field<&CubeCoord::q>("q")
      .Field<&CubeCoord::r>("r")
      .Property<&CubeCoord::x>("x")
      .Property<&CubeCoord::z>("z")
      .Property<&CubeCoord::y>("y")
      .DelegateCtor<MapWraps::CubeCoord_process_t>("process_t")
      .End();
}

namespace {

// One template serves both renderers; the class is fixed where the function is registered, as in
// WidgetDoUpdate<W>.
template <class W>
void WidgetDoUpdate(W& w, int32_t x, int32_t z) {
  w.DoUpdate(static_cast<float>(x), static_cast<float>(z));
}
// The renderer keeps its main component weakly; scripts see a plain reference.
template <class W>
std::shared_ptr<Main> WidgetMain(W& w) {
  // Once the component has been destroyed, lock() gives an empty pointer. While it exists, the
  // returned pointer owns a share of it for as long as the caller holds it.
  return w.mNewMapMain.lock();
}
// Assigning to the weak link takes no ownership, so the renderer does not keep the component
// alive; something else has to hold it.
template <class W>
void SetWidgetMain(W& w, std::shared_ptr<Main> m) {
  w.mNewMapMain = m;
}

}  // namespace

// The link to the main component is a property because its weak pointer has to be locked on
// reading. The remaining values are bound as fields directly.
void WorldMap_WidgetRender1Wrap::Register(host::lua::Registrar& r) {
  using W = WorldMap::WidgetRender1;
  r.Class<W>("WidgetRender1")
      .Fn<&W::DoStart>("DoStart")
      .Fn<&WidgetDoUpdate<W>>("DoUpdate")
      .Field<&W::load_asset_async_Name>("load_asset_async_Name")
      .Property<&WidgetMain<W>, &SetWidgetMain<W>>("mNewMapMain")
      .Field<&W::cam>("cam")
      .Field<&W::cam_bounds>("cam_bounds")
      .Field<&W::Cloneobj>("Cloneobj")
      .End();
}

// The list matches that of WidgetRender1, with MinDepth and MaxDepth added. A member meant for
// both renderers has to be entered in both chains.
void WorldMap_WidgetRenderWrap::Register(host::lua::Registrar& r) {
  using W = WorldMap::WidgetRender;
  r.Class<W>("WidgetRender")
      .Fn<&W::DoStart>("DoStart")
      .Fn<&WidgetDoUpdate<W>>("DoUpdate")
      .Field<&W::load_asset_async_Name>("load_asset_async_Name")
      .Property<&WidgetMain<W>, &SetWidgetMain<W>>("mNewMapMain")
      .Field<&W::MinDepth>("MinDepth")
      .Field<&W::MaxDepth>("MaxDepth")
      .Field<&W::cam>("cam")
      .Field<&W::cam_bounds>("cam_bounds")
      .Field<&W::Cloneobj>("Cloneobj")
      .End();
}
