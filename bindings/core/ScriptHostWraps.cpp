// Script surfaces of the script host component and of the window logic scripts drive.
#include <cmath>

#include "bindings/core/CoreScriptTypes.h"
#include "bindings/core/Wraps.h"
#include "host/lua/ClassBuilder.h"
#include "host/lua/Containers.h"
#include "host/lua/State.h"
#include "host/render/Renderer.h"
#include "host/ui/Graphic.h"
#include "host/ui/Text.h"
#include "maps/WorldMapMainScene.h"

// Binds the script component and the window logic to Lua. Small free functions adapt the C++
// signatures, and the two Register functions at the end list them on a class builder under the
// names scripts use. A script call enters an adapter, which reshapes its arguments and forwards
// them to the object or to a static function. Many adapters take the window logic as an unused
// first parameter, so that scripts can call static functions on an instance.
HOST_LUA_CLASS(host::lua::State, "HostLua.LuaState", void)
HOST_LUA_TYPE_DEFINE(host::lua::State)

namespace script_host_wraps_local {
namespace {

using host::lua::VarArgs;
using HostQuarnFramework::Runtime::LuaComponent;
using HostQuarnFramework::Runtime::LuaFunctionRef;
using KVL::UIFormLuaLogic;
using GoPtr = std::shared_ptr<host::GameObject>;

// The trailing values become the argument array; none at all passes no array.
void CallFunction(LuaComponent& c, const std::string& name, const VarArgs& rest) {
  // rest keeps ownership of the array; the callee gets a bare pointer that is good while this call
  // runs.
  c.CallFunction(name, rest.values ? rest.values.get() : nullptr);
}
void CallMethod(LuaComponent& c, const std::string& module, const std::string& func,
                const VarArgs& rest) {
  // An empty list stands in when no values trail the call, because the null pointer must not be
  // dereferenced. CallFunction passes null in the same case.
  static const LuaComponent::Args kNone;
  c.CallMethodOn(module, func, rest.values ? *rest.values : kNone);
}

// Members the window logic offers as instance functions that need no window.
template <auto F>
struct OnLogic;
// Deduces the result and argument types from a plain function pointer and puts an ignored object
// in front. A static void F(GoPtr, float) becomes Call(UIFormLuaLogic&, GoPtr, float). F must name
// a single function, so an overloaded one needs its own adapter.
template <class R, class... A, R (*F)(A...)>
struct OnLogic<F> {
  static R Call(UIFormLuaLogic&, A... a) { return F(a...); }
};

// The window logic keeps the raw script function and calls it on a click.
void AddClickSelf(UIFormLuaLogic& l, host::lua::Function fn) {
  l.AddClick(LuaFunctionRef(std::move(fn)));
}
// AddClick is overloaded, so each form has its own adapter name; Form joins both under one script
// name at registration.
void AddClickOn(UIFormLuaLogic& l, const GoPtr& obj, host::lua::Function fn) {
  l.AddClick(obj, LuaFunctionRef(std::move(fn)));
}
host::Color MakeColor(UIFormLuaLogic&, float r, float g, float b, float a) {
  return host::Color{r, g, b, a};
}
double Distance(UIFormLuaLogic&, host::Vector3 from, host::Vector3 to) {
  // Widening to double before subtracting keeps the differences and squares from being rounded or
  // overflowing in float. From (0,0,0) to (3,4,0) the result is the root of 9 + 16, which is 5.
  double dx = double(from.x) - to.x, dy = double(from.y) - to.y, dz = double(from.z) - to.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}
// The vector is split because the static function takes three separate components. The tween goes
// back to the script, as it does in Move and Scale.
host::TweenPtr Rotate(UIFormLuaLogic&, const GoPtr& obj, host::Vector3 to, float d) {
  return UIFormLuaLogic::DORotate(obj, to.x, to.y, to.z, d);
}
host::TweenPtr Move(UIFormLuaLogic&, const GoPtr& obj, host::Vector3 to, float d) {
  return UIFormLuaLogic::DOMove(obj, to.x, to.y, to.z, d);
}
host::TweenPtr Scale(UIFormLuaLogic&, const GoPtr& obj, host::Vector3 to, float d) {
  return UIFormLuaLogic::DOScale(obj, to.x, to.y, to.z, d);
}
// The tweener helpers start their tween and hand nothing back.
void TweenRotate(UIFormLuaLogic&, const GoPtr& obj, int32_t to, float d) {
  // The target is a 32-bit integer here, so no fractional value reaches the tween on this route;
  // Rotate takes floats.
  UIFormLuaLogic::SetTweenerDORotate(obj, static_cast<float>(to), d);
}
// One body serves the three helpers with this signature. F is picked at registration, and the
// target is another object instead of a vector.
template <auto F>
void TweenTo(UIFormLuaLogic&, const GoPtr& obj, const GoPtr& to, float d) {
  F(obj, to, d);
}
void DestroyChildren(UIFormLuaLogic&, const GoPtr& obj) {
  KVL::PublicFunction::DestoryTargeAllChildren(obj);
}
GoPtr Clone(UIFormLuaLogic&, const GoPtr& obj) {
  return KVL::PublicFunction::Clone(obj);
}
void UnloadUnusedAssets(UIFormLuaLogic&) {
  UIFormLuaLogic::UnloadUnusedAssets();
}
// The host's state object; scripts can only hold it.
host::lua::State* GetStata(LuaComponent& c) {
  return c.GetState();
}
// Instantiated once per type and listed under one script name, so the argument's type selects the
// form. The test is left to Object::IsNull, so scripts and host code share one notion of null.
// Unlike the adapters above, it takes no window logic.
template <class X>
bool IsNullOf(const std::shared_ptr<X>& x) {
  return host::Object::IsNull(x);
}

}  // namespace
}  // namespace script_host_wraps_local

void HostQuarnFramework_Runtime_LuaComponentWrap::Register(host::lua::Registrar& r) {
  using namespace script_host_wraps_local;
  using C = LuaComponent;
  r.Class<C>("LuaComponent")
      .Fn<&GetStata>("GetStata")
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

// A name is spelled out wherever the bound function is called something else here, such as Call,
// Rotate or TweenTo. Those texts are the contract with existing scripts, so keep them when an
// adapter is renamed.
void KVL_UIFormLuaLogicWrap::Register(host::lua::Registrar& r) {
  using namespace script_host_wraps_local;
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
      .Fn<&DestroyChildren>("DestoryTargeAllChildren")
      .Fn<&Clone>("Clone")
      .Fn<&OnLogic<&U::SetLabel>::Call>("SetLabel")
      .Fn<&OnLogic<&U::SetLabelGradientColor>::Call>("SetLabelGradientColor")
      .Fn<&Rotate>("DORotate")
      .Fn<&Move>("DOMove")
      .Fn<&Scale>("DOScale")
      .Fn<&TweenRotate>("SetTweenerDORotate")
      .Fn<&TweenTo<&U::SetTweenerDOMove>>("SetTweenerDOMove")
      .Fn<&TweenTo<&U::SetTweenerDOMove2>>("SetTweenerDOMove2")
      .Fn<&TweenTo<&U::SetTweenerDOScale>>("SetTweenerDOScale")
      .Fn<&MakeColor>("Color")
      .Fn("GameObjectIsNull", Form<&IsNullOf<host::GameObject>>, Form<&IsNullOf<host::Image>>,
          Form<&IsNullOf<host::Transform>>, Form<&IsNullOf<WorldMapMainScene>>,
          Form<&IsNullOf<host::Text>>, Form<&IsNullOf<host::SpriteRenderer>>,
          Form<&IsNullOf<host::TextMesh>>)
      .Fn<&U::Log>()
      .Fn<&Distance>("GetDistance")
      .Fn<&OnLogic<&U::Replace>::Call>("Replace")
      .Fn<&OnLogic<&U::Replace00A0>::Call>("Replace00A0")
      .Fn<&OnLogic<&U::Alignment>::Call>("Alignment")
      .Fn<&OnLogic<&U::HorizontalFit>::Call>("HorizontalFit")
      .Fn<&OnLogic<&U::VerticalFit>::Call>("VerticalFit")
      .Fn<&OnLogic<&U::GetTextType>::Call>("GetTextType")
      .Fn<&U::GetComponentByLocalPath>()
      .Fn<&UnloadUnusedAssets>("UnloadUnusedAssets")
      .Field<&U::sortorderobj>()
      .Field<&U::sortinggrouplist>()
      .Field<&U::rframe>()
      .End();
}
