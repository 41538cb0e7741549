// Script surfaces of the loader holder, the two loaders and the load scopes.
#include <utility>

#include "bindings/core/CoreScriptTypes.h"
#include "bindings/core/WrapSupport.h"
#include "bindings/core/Wraps.h"
#include "bindings/delegates/DelegateTypes.h"
#include "host/lua/ClassBuilder.h"

namespace {

namespace sd = ScriptDelegates;
using host::lua::TypeRef;

// The loaders' surface: every call is a virtual call of the loader interface.
template <class L>
struct Loader {
  // Start, stop and update are called on the concrete type, as each has a single form here; the
  // overloaded calls go through the interface instead.
  static void Start(L& self, IRL::init_cb_t cb) { self.start(cb); }
  static void Stop(L& self) { self.stop(); }
  static IRL::ARPtr ByName(L& self, const std::string& name) {
    // The cast to the interface matters for overloaded names: if a loader redeclares one
    // load_asset, C++ hides the inherited others from a call made on the concrete type.
    return static_cast<IRL&>(self).load_asset(name);
  }
  static IRL::ARPtr Typed(L& self, const std::string& name, TypeRef t) {
    // The interface identifies asset types by name, so the script's type reference is translated
    // before the call.
    return static_cast<IRL&>(self).load_asset(name, Wraps::AssetTypeName(t));
  }
  static void UnloadRequest(L& self, const IRL::ARPtr& o) {
    // The three unload adapters differ only in parameter type, and that type selects the
    // unload_asset overload.
    static_cast<IRL&>(self).unload_asset(o);
  }
  static void UnloadObject(L& self, const host::ObjectPtr& o) {
    static_cast<IRL&>(self).unload_asset(o);
  }
  static void UnloadName(L& self, const std::string& name) {
    static_cast<IRL&>(self).unload_asset(name);
  }
  static void Async(L& self, const std::string& name, TypeRef t, IRL::load_cb_t cb, int32_t ud) {
    // The callback is moved into the loader, while ud is handed over unchanged as a plain number.
    static_cast<IRL&>(self).load_asset_async(name, Wraps::AssetTypeName(t), std::move(cb), ud);
  }
  static IRL::BRPtr LoadBundle(L& self, const std::string& name) {
    return static_cast<IRL&>(self).load_bundle(name);
  }
  static void UnloadBundle(L& self, const IRL::BRPtr& br) {
    static_cast<IRL&>(self).unload_bundle(br);
  }
  static void LoadScene(L& self, const std::string& name, host::LoadSceneMode mode) {
    static_cast<IRL&>(self).load_scene(name, mode);
  }
  static IRL::SceneOp LoadSceneAsync(L& self, const std::string& name, host::LoadSceneMode mode) {
    return static_cast<IRL&>(self).load_scene_async(name, mode);
  }
  static IRL::SceneOp UnloadSceneAsync(L& self, const std::string& name) {
    return static_cast<IRL&>(self).unload_scene_async(name);
  }
  static void SetActiveScene(L& self, const std::string& path) {
    static_cast<IRL&>(self).set_active_scene(path);
  }
  static void Update(L& self) { self.update(); }

  // Registers what both loaders share and returns the builder still open, so a caller can append
  // members of its own. The caller has to finish the chain with End.
  static host::lua::ClassBuilder<L> Surface(host::lua::Registrar& r, const char* name) {
    using namespace host::lua;
    auto c = r.Class<L>(name);
    // The template keyword is required because the builder's type depends on L; without it the
    // compiler would read the angle bracket as a comparison. Overloaded names pass their forms as
    // ordinary arguments and need no keyword.
    c.template Fn<&Start>("start")
        .template Fn<&Stop>("stop")
        .Fn("load_asset", Form<&ByName>, Form<&Typed>)
        .Fn("unload_asset", Form<&UnloadRequest>, Form<&UnloadObject>, Form<&UnloadName>)
        .template Fn<&Async>("load_asset_async")
        .template Fn<&LoadBundle>("load_bundle")
        .template Fn<&UnloadBundle>("unload_bundle")
        .template Fn<&LoadScene>("load_scene")
        .template Fn<&LoadSceneAsync>("load_scene_async")
        .template Fn<&UnloadSceneAsync>("unload_scene_async")
        .template Fn<&SetActiveScene>("set_active_scene")
        .template Fn<&Update>("update")
        .Ctor(New<>);
    return c;
  }
};

// Returned as the interface type, so scripts see the interface's surface whichever loader is
// behind it.
std::shared_ptr<IRL> ActiveLoader() {
  return RL::SharedInstance();
}
void StartLoader(RL::Mode m) {
  RL::start(m);
}

std::shared_ptr<RFrame> PushNamed(RStack& s, const std::string& name) {
  return s.push(name);
}
// The call without a name uses the same push with an empty name, so both script forms end in one
// native function.
std::shared_ptr<RFrame> PushPlain(RStack& s) {
  return s.push(std::string());
}
void Open(RStack& s, const std::shared_ptr<RFrame>& rf) {
  s.open(rf);
}
// The native stop is static; the unused parameter lets scripts call it on an instance like the
// other methods.
void StopStack(RStack&) {
  RStack::stop();
}
void LoadIn(RStack& s, const IRL::ARPtr& ar) {
  // The cast selects load as the base class IRE declares it, even if RStack has a member of the
  // same name.
  static_cast<IRE&>(s).load(ar);
}

}  // namespace

void RLWrap::Register(host::lua::Registrar& r) {
  using namespace host::lua;
  r.Class<RL>("RL")
      .Fn<&StartLoader>("start")
      .Ctor(New<>)
      .StaticProperty<&ActiveLoader>("Instance")
      .End();
}

void ABMWrap::Register(host::lua::Registrar& r) {
  // Continues the shared chain with two progress counters, which scripts can read but not set.
  Loader<ABM>::Surface(r, "ABM")
      .FieldReadOnly<&ABM::progress_total>()
      .FieldReadOnly<&ABM::progress_current>()
      .End();
}

void RMWrap::Register(host::lua::Registrar& r) {
  // Adds nothing to the shared surface, so the chain is closed at once.
  Loader<RM>::Surface(r, "RM").End();
}

void RStackWrap::Register(host::lua::Registrar& r) {
  using namespace host::lua;
  // Scripts can construct separate stacks or use the shared one through Instance. The two push
  // forms are told apart by whether a name is given.
  r.Class<RStack>("RStack")
      .Fn<&LoadIn>("load")
      .Fn<&Open>("open")
      .Fn<&RStack::close>()
      .Fn("push", Form<&PushNamed>, Form<&PushPlain>)
      .Fn<&RStack::pop>()
      .Fn<&StopStack>("stop")
      .Ctor(New<>)
      .StaticProperty<&RStack::Instance>()
      .End();
}

void RFrameWrap::Register(host::lua::Registrar& r) {
  using namespace host::lua;
  // The name stays writable after construction, and New<> takes no arguments, so a frame made by a
  // script gets its name through the field.
  r.Class<RFrame>("RFrame")
      .Fn<&RFrame::record>()
      .Fn<&RFrame::dispose>()
      .Ctor(New<>)
      .Field<&RFrame::name>()
      .End();
}
