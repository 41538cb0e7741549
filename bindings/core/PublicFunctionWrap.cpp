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
      .Fn<&P::BeginSample>("BeginSample")
      .Fn<&P::EndSample>("EndSample")
      .Fn<&P::SetActive>("SetActive")
      .Fn<&P::SetlocalPosition>("SetlocalPosition")
      .Fn<&P::SetlocalRotation>("SetlocalRotation")
      .Fn<&P::SetAngyAndScaAndPos>("SetAngyAndScaAndPos")
      .Fn<&P::SetAngAndScaAndPos>("SetAngAndScaAndPos")
      .Fn<&P::SetAngAndScaAndPos16>("SetAngAndScaAndPos16")
      .Fn<&P::SetPosByPos>("SetPosByPos")
      .Fn<&P::SetPosByPosG>("SetPosByPosG")
      .Fn<&P::SetColor>("SetColor")
      .Fn<&P::SetColorByff>("SetColorByff")
      .Fn<&P::GetColorToVector4>("GetColorToVector4")
      .Fn<&P::ColorTweenText>("ColorTweenText")
      .Fn<&P::SetSizeDelta>("SetSizeDelta")
      .Fn<&P::SetlocalScale>("SetlocalScale")
      .Fn<&P::SetlocalScaleS>("SetlocalScaleS")
      .Fn<&P::SetanchoredPosition>("SetanchoredPosition")
      .Fn<&P::SetsizeDelta>("SetsizeDelta")
      .Fn<&P::SetlocalScaleCenterPoint>("SetlocalScaleCenterPoint")
      .Fn("Clone", Form<&CloneObject>, Form<&CloneTransform>, Form<&CloneAsset>)
      .Fn<&P::DestoryTran>("DestoryTran")
      .Fn<&P::DestoryTargeAllChildren>("DestoryTargeAllChildren")
      .Fn<&P::HideTargeAllChildren>("HideTargeAllChildren")
      .Fn<&P::IsPointerOverGameObject>("IsPointerOverGameObject")
      .End();
}
