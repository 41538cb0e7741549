// Script surface of the static utility class: distances, hex cells, transforms, colours, tweens,
// clones and the sampling markers.
#include "bindings/battle/BattleSceneScriptTypes.h"
#include "bindings/core/CoreScriptTypes.h"
#include "bindings/core/Wraps.h"
#include "host/lua/Bridge.h"
#include "host/lua/ClassBuilder.h"
#include "host/lua/Containers.h"
#include "host/lua/Routines.h"
#include "host/ui/Canvas.h"
#include "host/ui/Graphic.h"
#include "maps/hex/HexScriptTypes.h"

namespace Wraps {
// The tag is only declared, as no object of it is needed. It makes this delegate a type of its
// own, distinct from others with the same signature but another tag.
struct TextCallbackTag;
// The engine's callback taking one text, as the translation calls take it.
using TextCallback = host::lua::Delegate<TextCallbackTag, void(const std::string&)>;
}  // namespace Wraps
HOST_LUA_DELEGATE(Wraps::TextCallback, "HostEngine.Events.Action<string>")
HOST_LUA_TYPE_DEFINE(Wraps::TextCallback)

namespace public_function_wrap_local {
namespace {

using KVL::PublicFunction;

PublicFunction::TranslateCallback ToCallback(const Wraps::TextCallback& cb) {
  // An empty callback has to stay empty: wrapped in a lambda it would look set to the receiver and
  // then call nothing. Otherwise the lambda holds its own copy, so the callback outlives this
  // call.
  if (!cb) return {};
  return [cb](const std::string& text) { cb(text); };
}
void Run(PublicFunction& p, const std::string& sourceLang, const std::string& targetLand,
         const std::string& text, const Wraps::TextCallback& cb) {
  p.Run(sourceLang, targetLand, text, ToCallback(cb));
}
host::Routine TranslateAsync(const std::string& sourceLang, const std::string& targetLand,
                             const std::string& text, const Wraps::TextCallback& cb) {
  // Unlike Run, this needs no instance and returns the routine to the script; the callback passes
  // through the same conversion.
  return PublicFunction::TranslateAsync(sourceLang, targetLand, text, ToCallback(cb));
}
using GoPtr = std::shared_ptr<host::GameObject>;
using TranPtr = std::shared_ptr<host::Transform>;

// The map's cell coordinate arrives as a copy; the utilities work on its plain form.
KVL::Hex::Axial Plain(const WorldMap::CubeCoord& c) {
  // Two coordinates are enough to name a hex cell, since in cube coordinates the three add up to
  // zero: q = 2 and r = -1 imply a third value of -1.
  return {c.q, c.r};
}
float CubeDistance(const WorldMap::CubeCoord& p1, const WorldMap::CubeCoord& p2) {
  // Both cells are reduced to their plain form first, so the distance works on q and r alone.
  return PublicFunction::GetCubeCoordDistance(Plain(p1), Plain(p2));
}
void SetPosByCubeCoord(const TranPtr& tran, const WorldMap::CubeCoord& c) {
  PublicFunction::SetPosByCubeCoord(tran, Plain(c));
}

// The labels follow their objects, held in lists or in maps by id.
using CamPtr = std::shared_ptr<host::Camera>;
void ShowByList(const CamPtr& cam, const std::vector<GoPtr>& ui, const std::vector<GoPtr>& players,
                host::Vector3 offset) {
  // The same native name serves lists, maps by id and maps of points; the adapter's parameter
  // types choose the overload.
  PublicFunction::ShowSelfUpdate(cam, ui, players, offset);
}
void ShowByLongId(const CamPtr& cam, const std::map<int64_t, GoPtr>& ui,
                  const std::map<int64_t, GoPtr>& players, host::Vector3 offset) {
  // The 64-bit keys set this form apart from the point form, whose keys have 32 bits.
  PublicFunction::ShowSelfUpdate(cam, ui, players, offset);
}
// A health bar moves its own object; a role is placed by the anchor below its hero figure and
// is skipped without one.
void ShowByBattle(const CamPtr& cam, const BattleScriptTypes::PlateMap& ui,
                  const BattleScriptTypes::RoleMap& roles, host::Vector3 offset) {
  // The two lambdas tell the shared routine which transform to move and which one to follow, since
  // neither map holds plain game objects.
  PublicFunction::ShowSelfUpdateBy(
      cam, ui, roles, offset,
      [](const std::shared_ptr<UIBattleHPWnd>& bar) -> host::Transform* {
        // A missing bar yields null before its game object is asked for.
        return host::Object::IsNull(bar) ? nullptr : bar->GetGameObject()->TransformPtr();
      },
      [](const std::shared_ptr<BattleRole>& role) -> host::Transform* {
        // The role is tested before its hero figure because the second test reads through the
        // role.
        if (host::Object::IsNull(role) || host::Object::IsNull(role->mObjHero)) return nullptr;
        // The path has to match the child names below the hero figure; if they are renamed, the
        // lookup finds no anchor.
        auto anchor = PublicFunction::GetComponentByLocalPath<host::Transform>(
            role->mObjHero, "New SkeletonAnimation/1");
        // A raw pointer leaves the lambda while the local shared pointer ends with it, so the
        // result is good only as long as the figure itself keeps the transform alive.
        return anchor ? anchor.get() : nullptr;
      });
}
void ShowByPoint(const CamPtr& cam, const std::map<int32_t, GoPtr>& ui,
                 const std::map<int32_t, host::Vector3>& points, host::Vector3 offset) {
  // The targets are fixed positions and not objects, so there is no transform to look up for them.
  PublicFunction::ShowSelfUpdate(cam, ui, points, offset);
}

GoPtr CloneObject(const GoPtr& o) {
  return PublicFunction::Clone(o);
}
GoPtr CloneTransform(const TranPtr& t) {
  // Cloning from a transform also returns a game object, so scripts get the same kind of result as
  // from the object form.
  return PublicFunction::Clone(t);
}
host::ObjectPtr CloneAsset(const host::ObjectPtr& o) {
  // The general form for other engine objects; its result is typed as the base pointer, not as a
  // game object.
  return PublicFunction::Clone(o);
}

}  // namespace
}  // namespace public_function_wrap_local

void PublicFunctionWrap::Register(host::lua::Registrar& r) {
  using namespace public_function_wrap_local;
  using namespace host::lua;
  using P = PublicFunction;
  // Native functions are bound directly where their types suit scripts; adapters stand in for cell
  // coordinates, text callbacks and overloaded names. ShowSelfUpdate gathers four forms and Clone
  // three, with the general asset form listed after the two specific ones. A new overload needs an
  // adapter of its own and an entry in the matching Form list. CamMoveIndex is static and
  // writable, so its value is shared by all scripts.
  r.Class<P>("PublicFunction")
      .Fn<&P::GetDistance>()
      .Fn<&P::GetDistance1pposition>()
      .Fn<&P::GetDistanceByTransform>()
      .Fn<&CubeDistance>("GetCubeCoordDistance")
      .Fn<&P::GetCubeCoordDistances>()
      .Fn<&P::GetCubeCoordDistances1>()
      .Fn<&P::BeginSample>()
      .Fn<&P::EndSample>()
      .Fn<&P::SetSortingOrder>()
      .Fn<&P::UISetSortingOrder>()
      .Fn<&P::AddCameraCullingMask>()
      .Fn<&P::RemCameraCullingMask>()
      .Fn("ShowSelfUpdate", Form<&ShowByList>, Form<&ShowByLongId>, Form<&ShowByPoint>,
          Form<&ShowByBattle>)
      .Fn<&P::GetVector3WithShow>()
      .Fn<&P::GetUIRootSize>()
      .Fn<&P::GetLong>()
      .Fn<&P::SetActive>()
      .Fn<&P::CoordinateMapToData>()
      .Fn<&P::CoordinateDataToMap>()
      .Fn<&P::SetlocalPosition>()
      .Fn<&P::SetlocalRotation>()
      .Fn<&P::SetAngyAndScaAndPos>()
      .Fn<&P::SetAngAndScaAndPos>()
      .Fn<&P::SetAngAndScaAndPos16>()
      .Fn<&P::SetPosByRaycastHit>()
      .Fn<&P::SetPosByPos>()
      .Fn<&P::SetPosByPosG>()
      .Fn<&SetPosByCubeCoord>()
      .Fn<&P::SetColor>()
      .Fn<&P::SetColorByff>()
      .Fn<&P::GetColorToVector4>()
      .Fn<&P::ColorTweenTextBySpriteRenderer>()
      .Fn<&P::ColorTweenTextByInlineText>()
      .Fn<&P::ColorTweenText>()
      .Fn<&P::DOScale>()
      .Fn<&P::DOFade>()
      .Fn<&P::DORotateZ>()
      .Fn<&P::DOScales>()
      .Fn<&P::SetSizeDelta>()
      .Fn<&P::SetlocalScale>()
      .Fn<&P::SetlocalScaleS>()
      .Fn<&P::SetanchoredPosition>()
      .Fn<&P::SetanchoredPositionByMap>()
      .Fn<&P::SetanchoredPositionByMapB>()
      .Fn<&P::SetsizeDelta>()
      .Fn<&P::SetlocalScaleCenterPoint>()
      .Fn<&P::SetSmoothDamp>()
      .Fn<&P::SetSmoothDamp1>()
      .Fn("Clone", Form<&CloneObject>, Form<&CloneTransform>, Form<&CloneAsset>)
      .Fn<&P::DestoryTran>()
      .Fn<&P::DestoryTargeAllChildren>()
      .Fn<&P::HideTargeAllChildren>()
      .Fn<&P::IsPointerOverGameObject>()
      .Fn<&P::SetNavMeshObstacle>()
      .Fn<&Run>("Run")
      .Fn<&TranslateAsync>("TranslateAsync")
      .StaticField<&P::CamMoveIndex>()
      .End();
}
