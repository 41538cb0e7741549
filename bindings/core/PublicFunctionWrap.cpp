// Script surface of the static utility class: transforms, colours, clones and the sampling
// markers.
#include <cmath>

#include "bindings/core/CoreScriptTypes.h"
#include "bindings/core/Wraps.h"
#include "host/lua/ClassBuilder.h"

namespace {

using KVL::PublicFunction;
using GoPtr = std::shared_ptr<host::GameObject>;
using TranPtr = std::shared_ptr<host::Transform>;

double Distance(host::Vector3 a, host::Vector3 b) {
  double dx = double(a.x) - b.x, dy = double(a.y) - b.y, dz = double(a.z) - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}
double DistanceTo(const TranPtr& t, host::Vector3 p) {
  if (host::Object::IsNull(t)) throw host::lua::ScriptError("argument #1 is nil");
  return Distance(t->GetPosition(), p);
}
double DistanceBetween(const TranPtr& a, const TranPtr& b) {
  if (host::Object::IsNull(a) || host::Object::IsNull(b))
    throw host::lua::ScriptError("argument is nil");
  return Distance(a->GetPosition(), b->GetPosition());
}

GoPtr CloneObject(const GoPtr& o) {
  return PublicFunction::Clone(o);
}
GoPtr CloneTransform(const TranPtr& t) {
  return PublicFunction::Clone(t);
}
host::ObjectPtr CloneAsset(const host::ObjectPtr& o) {
  return PublicFunction::Clone(o);
}

}  // namespace

void PublicFunctionWrap::Register(host::lua::Registrar& r) {
  using namespace host::lua;
  using P = PublicFunction;
  r.Class<P>("PublicFunction")
      .Fn<&Distance>("GetDistance")
      .Fn<&DistanceTo>("GetDistance1pposition")
      .Fn<&DistanceBetween>("GetDistanceByTransform")
      .Fn<&P::BeginSample>()
      .Fn<&P::EndSample>()
      .Fn<&P::SetActive>()
      .Fn<&P::SetlocalPosition>()
      .Fn<&P::SetlocalRotation>()
      .Fn<&P::SetAngyAndScaAndPos>()
      .Fn<&P::SetAngAndScaAndPos>()
      .Fn<&P::SetAngAndScaAndPos16>()
      .Fn<&P::SetPosByPos>()
      .Fn<&P::SetPosByPosG>()
      .Fn<&P::SetColor>()
      .Fn<&P::SetColorByff>()
      .Fn<&P::GetColorToVector4>()
      .Fn<&P::ColorTweenText>()
      .Fn<&P::SetSizeDelta>()
      .Fn<&P::SetlocalScale>()
      .Fn<&P::SetlocalScaleS>()
      .Fn<&P::SetanchoredPosition>()
      .Fn<&P::SetsizeDelta>()
      .Fn<&P::SetlocalScaleCenterPoint>()
      .Fn("Clone", Form<&CloneObject>, Form<&CloneTransform>, Form<&CloneAsset>)
      .Fn<&P::DestoryTran>()
      .Fn<&P::DestoryTargeAllChildren>()
      .Fn<&P::HideTargeAllChildren>()
      .Fn<&P::IsPointerOverGameObject>()
      .End();
}
