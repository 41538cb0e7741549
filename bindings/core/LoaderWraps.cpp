// Script surfaces of the abstract resource loader and of the load scope.
#include <utility>

#include "bindings/core/CoreScriptTypes.h"
#include "bindings/core/WrapSupport.h"
#include "bindings/core/Wraps.h"
#include "bindings/delegates/DelegateTypes.h"
#include "host/lua/ClassBuilder.h"

namespace {

namespace sd = ScriptDelegates;

// The callback is taken by value and moved on, leaving no second copy in the adapter.
void Start(IRL& self, IRL::init_cb_t cb) {
  self.start(std::move(cb));
}
IRL::ARPtr LoadAssetTyped(IRL& self, const std::string& name, host::lua::TypeRef t) {
  // Script type references are turned into the type name that the loader interface expects; the
  // asynchronous call does the same.
  return self.load_asset(name, Wraps::AssetTypeName(t));
}
IRL::ARPtr LoadAssetByName(IRL& self, const std::string& name) {
  return self.load_asset(name);
}
void LoadAssetAsync(IRL& self, const std::string& name, host::lua::TypeRef t, IRL::load_cb_t cb,
                    int32_t ud) {
  // The number ud travels beside the callback and is not interpreted here.
  self.load_asset_async(name, Wraps::AssetTypeName(t), std::move(cb), ud);
}
void UnloadName(IRL& self, const std::string& name) {
  // Three adapters cover one overloaded name, each fixing the overload through its parameter type.
  self.unload_asset(name);
}
void UnloadRequest(IRL& self, const IRL::ARPtr& o) {
  self.unload_asset(o);
}
void UnloadObject(IRL& self, const host::ObjectPtr& obj) {
  self.unload_asset(obj);
}
void LoadScene(IRL& self, const std::string& name, host::LoadSceneMode mode) {
  self.load_scene(name, mode);
}

}  // namespace

void IREWrap::Register(host::lua::Registrar& r) {
  // No constructor is registered, so scripts cannot create this type through its class table.
  r.Class<IRE>("IRE").Fn<&IRE::load>().End();
}

void IRLWrap::Register(host::lua::Registrar& r) {
  using namespace host::lua;
  // The class is abstract, so there is no constructor. The two delegate constructors let scripts
  // build the callback types that start and load_asset_async take.
  r.Class<IRL>("IRL")
      .Fn<&Start>("start")
      .Fn<&IRL::stop>()
      .Fn("load_asset", Form<&LoadAssetTyped>, Form<&LoadAssetByName>)
      .Fn<&LoadAssetAsync>("load_asset_async")
      .Fn("unload_asset", Form<&UnloadName>, Form<&UnloadRequest>, Form<&UnloadObject>)
      .Fn<&IRL::load_bundle>()
      .Fn<&IRL::unload_bundle>()
      .Fn<&LoadScene>("load_scene")
      .Fn<&IRL::load_scene_async>()
      .Fn<&IRL::unload_scene_async>()
      .Fn<&IRL::set_active_scene>()
      .Fn<&IRL::update>()
      .DelegateCtor<IRL::init_cb_t>("init_cb_t")
      .DelegateCtor<IRL::load_cb_t>("load_cb_t")
      .End();
}
