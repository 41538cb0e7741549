// Script surface of the hex map's main component: weather tweens, blur, trees and its links.
#include <vector>

#include "bindings/engine/EngineWraps.h"
#include "bindings/hex/HexBindTypes.h"
#include "bindings/hex/HexOpaqueTypes.h"
#include "bindings/hex/HexWraps.h"
#include "host/lua/ClassBuilder.h"
#include "host/lua/Containers.h"
#include "host/lua/Errors.h"
#include "host/lua/Reference.h"
#include "host/render/Blur.h"
#include "host/render/Material.h"

namespace new_map_main_wrap_local {
namespace {

using WorldMap::NewMapMain;
using TransformPtr = std::shared_ptr<host::Transform>;
using ObjectPtr = std::shared_ptr<host::Object>;

// Each tween name is one script function of two forms told apart by the count of numbers.
#define KVL_TWEEN_(N)                                                            \
  void N##_2(NewMapMain& m, float endValue, float duration) {                    \
    m.N(endValue, duration);                                                     \
  }                                                                              \
  void N##_3(NewMapMain& m, float startValues, float endValue, float duration) { \
    m.N(startValues, endValue, duration);                                        \
  }
// Each use defines two plain functions, here SetSmoothness_01_Float_2 and
// SetSmoothness_01_Float_3. Register below pastes the same suffixes onto the same names, so a
// tween listed there but not here fails to compile, and one listed here but not there stays out of
// reach of scripts.
KVL_TWEEN_(SetSmoothness_01_Float)
KVL_TWEEN_(SetSmoothness_02_Float)
KVL_TWEEN_(SetSmoothness_03_Float)
KVL_TWEEN_(SetRippleGround_Float)
KVL_TWEEN_(SetRippleLake_Float)
KVL_TWEEN_(Set_AmbientLight_Float)
KVL_TWEEN_(Set_RainEff_Float)
KVL_TWEEN_(Set_SnowEff_Float)
#undef KVL_TWEEN_

// The array part of a script table, each entry read by `read`; holes end it.
template <class E, class Read>
std::vector<E> TableList(const host::lua::Table& t, Read read) {
  std::vector<E> out;
  // The check runs before the Lua stack is touched, so this throw leaves the stack as it was. The
  // message can name argument #1 because both callers take the table as their first argument after
  // the component.
  if (t.IsNull()) throw host::lua::ScriptError("argument #1 is nil");
  lua_State* L = t.MainThread();
  // The height is kept so that one lua_settop at the end drops everything left over: the table
  // alone after a full loop, or the table and a nil after an early break.
  int top = lua_gettop(L);
  t.Push(L);
  // For a table with holes Lua may report any border as its length, so n is only an upper limit
  // here. With {a, nil, c} it can be 3 or 1, and the nil test in the loop gives a list of just a
  // either way.
  size_t n = lua_objlen(L, -1);
  out.reserve(n);
  for (size_t i = 1; i <= n; ++i) {
    // Index -1 is the table on every pass, because the pop at the end of the pass removes the
    // entry that was pushed. The raw read also bypasses any __index metamethod.
    lua_rawgeti(L, -1, static_cast<int>(i));
    if (lua_isnil(L, -1)) break;
    // The reader finds the entry on top of the stack and must leave the height unchanged, since
    // exactly one slot is popped after it.
    out.push_back(read(L));
    lua_pop(L, 1);
  }
  lua_settop(L, top);
  return out;
}

// Entries that are numbers arrive as their text, since lua_tolstring converts them. It converts
// the pushed copy in place, so the script's own table keeps its number.
void Do_ShowTree(NewMapMain& m, const host::lua::Table& table) {
  m.Do_ShowTree(TableList<std::string>(table, [](lua_State* L) {
    size_t len = 0;
    const char* s = lua_tolstring(L, -1, &len);
    // A boolean or a nested table has no text and becomes an empty string instead of being
    // dropped, which keeps later entries at their positions: {"a", true, 7} is passed on as "a",
    // "", "7". Building from the length keeps zero bytes inside a string.
    return s ? std::string(s, len) : std::string();
  }));
}
void InitDataShowTree(NewMapMain& m, const host::lua::Table& table, int32_t Length, int32_t q,
                      int32_t r) {
  // lua_tonumber accepts numeric text and yields 0 for what it cannot convert, so {"3", false,
  // 2.5} is passed on as 3, 0, 2.5.
  m.InitDataShowTree(
      TableList<double>(table,
                        [](lua_State* L) { return static_cast<double>(lua_tonumber(L, -1)); }),
      Length, q, r);
}
// Scripts call this with integers while the component is called with floats. The conversion is
// exact up to a magnitude of 16777216; beyond that neighbouring integers can fall on the same
// float.
void DoWidgetRender(NewMapMain& m, int32_t x, int32_t z) {
  m.DoWidgetRender(static_cast<float>(x), static_cast<float>(z));
}
void Do_InitDataShowTree(NewMapMain& m, int32_t x, int32_t z) {
  m.Do_InitDataShowTree(static_cast<float>(x), static_cast<float>(z));
}
std::shared_ptr<host::GameObject> GetSaveTreeObj(NewMapMain& m, int32_t type, int32_t bigtype) {
  return m.GetSaveTreeObj(type, bigtype);
}
void DoBuildTree(NewMapMain& m, host::Vector3 v, int32_t treetype, int32_t bigtype) {
  m.DoBuildTree(v, treetype, bigtype);
}
// The return type widens the texture to the engine object, the form in which scripts hold it; an
// empty pointer stays empty.
ObjectPtr GetBlurTexture(NewMapMain& m) {
  return m.GetBlurTexture();
}
ObjectPtr GetBlurTextureUI(NewMapMain& m) {
  return m.GetBlurTextureUI();
}

// Reading goes through Live(), while SetLive writes the static member itself. Both are joined into
// one static property in Register, so neither takes a component.
std::shared_ptr<NewMapMain> GetLive() {
  return NewMapMain::Live();
}
void SetLive(const std::shared_ptr<NewMapMain>& m) {
  NewMapMain::mNewMapMain = m;
}

// Objects of classes without a class table travel under the engine object; handing back one of
// another class is refused rather than stored.
template <class X>
std::shared_ptr<X> As(const ObjectPtr& o, const char* what) {
  // Empty input passes as null, which lets a script clear a property with nil. Callers that need
  // an object must test the result themselves, as CameraArg does.
  if (!o) return nullptr;
  // The cast accepts classes derived from X as well, and the result shares ownership with the
  // object passed in.
  auto p = std::dynamic_pointer_cast<X>(o);
  // The throw comes before the caller's assignment, so a refused object leaves the member with its
  // former value.
  if (!p) throw host::lua::ScriptError(std::string(what) + " expected");
  return p;
}
ObjectPtr GetCam(NewMapMain& m) {
  return m.m_cam;
}
void SetCam(NewMapMain& m, const ObjectPtr& o) {
  m.m_cam = As<host::Camera>(o, "camera");
}
ObjectPtr GetBlur(NewMapMain& m) {
  return m.BlurTexture;
}
void SetBlur(NewMapMain& m, const ObjectPtr& o) {
  m.BlurTexture = As<host::RenderTexture>(o, "render texture");
}
ObjectPtr GetBlurUI(NewMapMain& m) {
  return m.BlurTextureUI;
}
void SetBlurUI(NewMapMain& m, const ObjectPtr& o) {
  m.BlurTextureUI = As<host::RenderTexture>(o, "render texture");
}
ObjectPtr GetPBR(NewMapMain& m) {
  return m.PBRMaterial;
}
void SetPBR(NewMapMain& m, const ObjectPtr& o) {
  m.PBRMaterial = As<host::Material>(o, "material");
}

// This pair serves the m_camBlur property. The script function called SetCamBlur is SetCamBlurFn
// below, which takes a camera instead of a blur effect.
ObjectPtr GetCamBlur(NewMapMain& m) {
  return m.m_camBlur;
}
void SetCamBlur(NewMapMain& m, const ObjectPtr& o) {
  m.m_camBlur = As<host::Blur>(o, "blur effect");
}
// Cameras have no class table yet, so they come as engine objects; anything else is refused.
std::shared_ptr<host::Camera> CameraArg(const ObjectPtr& o) {
  auto cam = As<host::Camera>(o, "camera");
  // As lets nil through for the property setters, so the camera functions need this second test;
  // nil and an object of the wrong class give different messages.
  if (!cam) throw host::lua::ScriptError("camera expected, got nil");
  return cam;
}
// The Fn ending keeps this apart from the property setter SetCamBlur above. Register passes the
// script name as a string for the four functions named this way.
void SetCamBlurFn(NewMapMain& m, const ObjectPtr& scam) {
  m.SetCamBlur(CameraArg(scam));
}
void SetCamBlurUIFn(NewMapMain& m, const ObjectPtr& scam) {
  m.SetCamBlurUI(CameraArg(scam));
}
void ClearCamBlurFn(NewMapMain& m, const ObjectPtr& scam) {
  m.ClearCamBlur(CameraArg(scam));
}
void SetCamBlurEnabledFn(NewMapMain& m, const ObjectPtr& scam, bool bol) {
  m.SetCamBlurEnabled(CameraArg(scam), bol);
}

std::shared_ptr<WorldMap::HexScene> GetScene(NewMapMain& m) {
  return m.scene;
}
void SetScene(NewMapMain& m, const std::shared_ptr<WorldMap::HexScene>& scene) {
  m.scene = scene;
}

// The component's own records, so a handle read twice is the same value; handing one back copies
// its records in, and nil leaves none.
std::shared_ptr<WorldMapBind::TreeDic> GetTrees(NewMapMain& m) {
  // The aliasing constructor points at the map inside the component but counts references on the
  // component itself, so a handle held by a script keeps the whole component alive.
  return std::shared_ptr<WorldMapBind::TreeDic>(m.shared_from_this(), &m.treeobjlist);
}
void SetTrees(NewMapMain& m, const std::shared_ptr<WorldMapBind::TreeDic>& trees) {
  if (!trees) {
    m.treeobjlist.clear();
  } else if (trees.get() != &m.treeobjlist) {
    // The address test skips the copy when a script hands back the very handle it read. Otherwise
    // the contents are copied into the existing map, whose address does not change, so handles
    // read earlier show the new records.
    m.treeobjlist = *trees;
  }
}

}  // namespace
}  // namespace new_map_main_wrap_local

// Members that fit the script call are bound directly. The local functions step in where arguments
// need conversion, where an object travels under the engine type, or where a getter and setter
// form a property.
void WorldMap_NewMapMainWrap::Register(host::lua::Registrar& r) {
  using namespace new_map_main_wrap_local;
  using namespace host::lua;
  using M = NewMapMain;
// The dot is part of the macro, so uses can follow one another in the chain. Set_RainEff_Float
// becomes .Fn("Set_RainEff_Float", Form<&Set_RainEff_Float_2>, Form<&Set_RainEff_Float_3>).
#define KVL_TWEEN_FN_(N) .Fn(#N, Form<&N##_2>, Form<&N##_3>)
  r.Class<M>("NewMapMain")
      .Fn<&M::InitDataTest>()
      .Fn<&M::SetAmbientLight>() KVL_TWEEN_FN_(SetSmoothness_01_Float)
          KVL_TWEEN_FN_(SetSmoothness_02_Float) KVL_TWEEN_FN_(SetSmoothness_03_Float)
              KVL_TWEEN_FN_(SetRippleGround_Float) KVL_TWEEN_FN_(SetRippleLake_Float)
                  KVL_TWEEN_FN_(Set_AmbientLight_Float) KVL_TWEEN_FN_(Set_RainEff_Float)
                      KVL_TWEEN_FN_(Set_SnowEff_Float)
      .Fn<&GetBlurTexture>()
      .Fn<&GetBlurTextureUI>()
      .Fn<&M::SetBlurTexture>()
      .Fn<&M::SetBlurTextureUI>()
      .Fn<&ClearCamBlurFn>("ClearCamBlur")
      .Fn<&SetCamBlurFn>("SetCamBlur")
      .Fn<&SetCamBlurUIFn>("SetCamBlurUI")
      .Fn<&SetCamBlurEnabledFn>("SetCamBlurEnabled")
      .Fn<&M::SetPBR>()
      .Fn<&M::SetKeyword>()
      .Fn<&M::SetResolution>()
      .Fn<&DoWidgetRender>()
      .Fn<&GetSaveTreeObj>()
      .Fn<&M::RemoveSaveTree>()
      .Fn<&M::ClearSaveTreeList>()
      .Fn<&Do_ShowTree>()
      .Fn<&InitDataShowTree>()
      .Fn<&M::BuildShowTree>()
      .Fn<&DoBuildTree>()
      .Fn<&M::DoShowSelfUpdate>()
      .Fn<&M::DoShowSelfUpdatePos>()
      .Fn<&Do_InitDataShowTree>()
      .StaticProperty<&GetLive, &SetLive>("mNewMapMain")
      .Field<&M::target>()
      .Field<&M::width>()
      .Field<&M::height>()
      .Field<&M::step>()
      .Field<&M::point>()
      .Field<&M::terrain>()
      .Field<&M::objList>()
      .Field<&M::materialList>()
      .Field<&M::spriteList>()
      .Field<&M::resList1>()
      .Field<&M::resList2>()
      .Field<&M::resList3>()
      .Field<&M::resList4>()
      .Field<&M::resList5>()
      .Field<&M::treeList>()
      .Field<&M::NumList>()
      .Field<&M::MiniMapList>()
      .Field<&M::HexSceneSign>()
      .Property<&GetScene, &SetScene>("scene")
      .Field<&M::mWidgetRender>()
      .Field<&M::mLakeRender>()
      .Field<&M::widthheightlist>()
      .Property<&GetCam, &SetCam>("m_cam")
      .Property<&GetCamBlur, &SetCamBlur>("m_camBlur")
      .Property<&GetBlur, &SetBlur>("BlurTexture")
      .Property<&GetBlurUI, &SetBlurUI>("BlurTextureUI")
      .Property<&GetPBR, &SetPBR>("PBRMaterial")
      .Property<&GetTrees, &SetTrees>("treeobjlist")
      .Field<&M::treenoise>()
      .Field<&M::treenoiseDown>()
      .Field<&M::treenoisescale>()
      .Field<&M::oldq>()
      .Field<&M::oldr>()
      .Field<&M::SaveTreeLong>()
      .Field<&M::TreeVector3Show2>()
      .Field<&M::TreeVector3Show3>()
      .Field<&M::TreeVector3Show4>()
      .Field<&M::NumIndex>()
      .Field<&M::NumIndexMax>()
      .Field<&M::TreeType>()
      .Field<&M::RanIndex>()
      .Field<&M::VecIndex>()
      .End();
#undef KVL_TWEEN_FN_
}
