// Script surfaces of the script host component and of the window logic scripts drive.
#include <cmath>

#include "bindings/core/CoreScriptTypes.h"
#include "bindings/core/Wraps.h"
#include "host/lua/ClassBuilder.h"

namespace {

using host::lua::VarArgs;
using HostQuarnFramework::Runtime::LuaComponent;
using HostQuarnFramework::Runtime::LuaFunctionRef;
using KVL::UIFormLuaLogic;
using GoPtr = std::shared_ptr<host::GameObject>;

// The trailing values become the argument array; none at all passes no array.
void CallFunction(LuaComponent& c, const std::string& name, const VarArgs& rest) {
  c.CallFunction(name, rest.values ? rest.values.get() : nullptr);
}
void CallMethod(LuaComponent& c, const std::string& module, const std::string& func,
                const VarArgs& rest) {
  static const LuaComponent::Args kNone;
  c.CallMethodOn(module, func, rest.values ? *rest.values : kNone);
}

// Members the window logic offers as instance functions that need no window.
template <auto F>
struct OnLogic;
template <class R, class... A, R (*F)(A...)>
struct OnLogic<F> {
  static R Call(UIFormLuaLogic&, A... a) { return F(a...); }
};

// The window logic keeps the raw script function and calls it on a click.
void AddClickSelf(UIFormLuaLogic& l, host::lua::Function fn) {
  l.AddClick(LuaFunctionRef(std::move(fn)));
}
void AddClickOn(UIFormLuaLogic& l, const GoPtr& obj, host::lua::Function fn) {
  l.AddClick(obj, LuaFunctionRef(std::move(fn)));
}
host::Color MakeColor(UIFormLuaLogic&, float r, float g, float b, float a) {
  return host::Color{r, g, b, a};
}
double Distance(UIFormLuaLogic&, host::Vector3 from, host::Vector3 to) {
  double dx = double(from.x) - to.x, dy = double(from.y) - to.y, dz = double(from.z) - to.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}
bool IsNullObject(const GoPtr& o) {
  return host::Object::IsNull(o);
}
bool IsNullTransform(const std::shared_ptr<host::Transform>& t) {
  return host::Object::IsNull(t);
}

}  // namespace

void HostQuarnFramework_Runtime_LuaComponentWrap::Register(host::lua::Registrar& r) {
  using C = LuaComponent;
  r.Class<C>("LuaComponent")
      .Fn<&C::InitLua>()
      .Fn<&C::InitStart>()
      .Fn<&C::StartMain>()
      .Fn<&C::DoFile>()
      .Fn<&C::LuaGC>()
      .Fn<&CallFunction>()
      .Fn<&CallMethod>()
      .Fn<&C::Close>()
      .Field<&C::useLuaAB>()
      .End();
}

void KVL_UIFormLuaLogicWrap::Register(host::lua::Registrar& r) {
  using namespace host::lua;
  using U = UIFormLuaLogic;
  r.Class<U>("UIFormLuaLogic")
      .Fn<&U::SetCanvas>()
      .Fn<&U::GetIsShowTweenerOpenWnd>()
      .Fn<&U::GetIsShowAlphaOpenWnd>()
      .Fn("AddClick", Form<&AddClickSelf>, Form<&AddClickOn>)
      .Fn<&U::RemoveClick>()
      .Fn<&U::ClearClick>()
      .Fn<&OnLogic<&U::SetPosition>::Call>("SetPosition")
      .Fn<&OnLogic<&U::SetLocalPositionY>::Call>("SetLocalPositionY")
      .Fn<&OnLogic<&U::DestoryObj>::Call>("DestoryObj")
      .Fn<&OnLogic<&U::DestroyImmediate>::Call>("DestroyImmediate")
      .Fn<&OnLogic<&U::SetLabel>::Call>("SetLabel")
      .Fn<&OnLogic<&U::SetLabelGradientColor>::Call>("SetLabelGradientColor")
      .Fn<&MakeColor>("Color")
      .Fn("GameObjectIsNull", Form<&IsNullObject>, Form<&IsNullTransform>)
      .Fn<&U::Log>()
      .Fn<&Distance>("GetDistance")
      .Fn<&OnLogic<&U::Replace>::Call>("Replace")
      .Fn<&OnLogic<&U::Replace00A0>::Call>("Replace00A0")
      .Fn<&OnLogic<&U::Alignment>::Call>("Alignment")
      .Fn<&OnLogic<&U::HorizontalFit>::Call>("HorizontalFit")
      .Fn<&OnLogic<&U::VerticalFit>::Call>("VerticalFit")
      .Fn<&OnLogic<&U::GetTextType>::Call>("GetTextType")
      .Fn<&U::GetComponentByLocalPath>()
      .Property<&U::rframe>()
      .End();
}
