// Wiring of the lower layers' seams to the script host and the resource loader.
#include "client/Wiring.h"

#include <stdexcept>

#include "app/GameMain.h"
#include "app/GameMainHooks.h"
#include "app/NetworkScriptTypes.h"
#include "bindings/registry/BindingSetup.h"
#include "client/UpdateWiring.h"
#include "content/EntityAssets.h"
#include "content/PackageResources.h"
#include "content/PreManCompProxy.h"
#include "content/ProxyScript.h"
#include "content/RL.h"
#include "content/UIFormAssets.h"
#include "core/runtime/EventComponent.h"
#include "core/runtime/GameEntry.h"
#include "core/runtime/ModuleComponents.h"
#include "core/runtime/ResourceComponent.h"
#include "core/runtime/UIComponent.h"
#include "host/content/BuiltinResources.h"
#include "host/object/GameObject.h"
#include "host/object/Instantiate.h"
#include "host/scene/SceneManager.h"
#include "host/system/Application.h"
#include "host/system/Log.h"
#include "net/NetworkHost.h"
#include "net/WebRequestCompProxy.h"
#include "script/LuaBridge.h"
#include "script/LuaComponent.h"
#include "script/LuaEntry.h"

namespace KVL {

using HostQuarnFramework::Runtime::LuaComponent;
using HostQuarnFramework::Runtime::LuaFunctionRef;

namespace {

// A value that is neither an int nor a packet becomes a default-constructed argument, so it still
// holds its place and later arguments do not shift.
LuaComponent::Arg FromNetworkArg(const Network::ScriptArg& arg) {
  if (auto* code = std::get_if<int>(&arg)) return LuaComponent::Arg(*code);
  if (auto* packet = std::get_if<std::shared_ptr<QuarnFramework::Network::Packet>>(&arg))
    return LuaComponent::Arg::FromObject(*packet);
  return {};
}

LuaComponent::Arg FromProxyArg(const Proxy::ScriptArg& arg) {
  return std::visit(
      [](const auto& v) -> LuaComponent::Arg {
        using V = std::decay_t<decltype(v)>;
        // The branch is chosen at compile time for each alternative of the variant. Objects need
        // FromObject, the empty alternative becomes a default argument, and the remaining types go
        // to the constructor directly.
        if constexpr (std::is_same_v<V, std::monostate>)
          return {};
        else if constexpr (std::is_same_v<V, host::ObjectPtr>)
          return LuaComponent::Arg::FromObject(v);
        else
          return LuaComponent::Arg(v);
      },
      arg);
}

// The bridge is variadic; the content services pass at most a few values.
void BridgeCall(const std::string& module, const std::string& func, const Proxy::ScriptArgs& args) {
  std::vector<LuaComponent::Arg> a;
  a.reserve(args.size());
  for (const auto& v : args) a.push_back(FromProxyArg(v));
  // The number of arguments in a C++ call is fixed at compile time, so each run-time size needs
  // its own case. Three values, for example, take `case 3` and pass `a[0]` to `a[2]`. Allowing a
  // fifth means adding a case; until then five or more throw before any script is called.
  switch (a.size()) {
    case 0:
      return LuaBridge::call(module, func);
    case 1:
      return LuaBridge::call(module, func, a[0]);
    case 2:
      return LuaBridge::call(module, func, a[0], a[1]);
    case 3:
      return LuaBridge::call(module, func, a[0], a[1], a[2]);
    case 4:
      return LuaBridge::call(module, func, a[0], a[1], a[2], a[3]);
    default:
      throw std::invalid_argument("bridge call " + module + "." + func + " with " +
                                  std::to_string(a.size()) + " arguments");
  }
}

// The script gets its own copy: the event's arguments go back to their pool once it is handled.
LuaComponent::Arg CopyForScripts(const QuarnFramework::Event::QuarnEventArgs& e) {
  using namespace HostQuarnFramework::Runtime;
  // The concrete type is found by cast because the handler receives only the base class, and a
  // copy through the base would lose the derived fields.
  if (auto* ok = dynamic_cast<const WebRequestSuccessEventArgs*>(&e))
    return LuaComponent::Arg::FromObject(std::make_shared<WebRequestSuccessEventArgs>(*ok));
  if (auto* failed = dynamic_cast<const WebRequestFailureEventArgs*>(&e))
    return LuaComponent::Arg::FromObject(std::make_shared<WebRequestFailureEventArgs>(*failed));
  // Other event types reach the script as a default argument, next to the success flag.
  return {};
}

// The framework side of what the network layer asks of the client: event subscriptions, queued
// events and the framework restart. Set once: socket completion threads read FireEvent, so no
// later call may assign it again under them.
void WireNetworkHost() {
  using namespace HostQuarnFramework::Runtime;
  static bool wired = false;
  if (wired) return;
  // Set before the assignments below, so that a repeated call returns early and leaves the three
  // handlers untouched.
  wired = true;
  auto& host = Network::NetworkHost::Get();
  host.SubscribeEvent = [](int id, const QuarnFramework::Event::QuarnEventHandler& handler) {
    EventComponent::SubscribeThroughModule(id, handler);
  };
  // Never through GameEntry's component list: the main thread rebuilds it on every restart.
  host.FireEvent = &EventComponent::FireFromAnyThread;
  host.RestartFramework = [] { GameEntry::Shutdown(ShutdownType::Restart); };
}

}  // namespace

void InstallNetworkScriptCalls() {
  // This part takes effect once, while the script calls below are assigned again each time this
  // function runs.
  WireNetworkHost();
  auto& host = Network::NetworkHost::Get();
  host.CallMethod = [](const std::string& module, const std::string& function,
                       const std::vector<Network::ScriptArg>& args) {
    LuaComponent::Args converted;
    converted.reserve(args.size());
    for (const auto& a : args) converted.push_back(FromNetworkArg(a));
    LuaComponent::CallMethod(module, function, converted);
  };
  host.InvokeBoolMethod = [](const std::string& module,
                             const std::string& function) -> std::optional<bool> {
    return LuaComponent::InvokeMethod<bool>(module, function);
  };
  Network::WebRequestCompProxy::RequestBack() = [](bool ok,
                                                   const QuarnFramework::Event::QuarnEventArgs& e) {
    // `e` is valid only while the event is being handled, so the script is given the flag and a
    // copy and not the event itself.
    LuaComponent::CallMethod("WebRequestMan", "RequestBack", {ok, CopyForScripts(e)});
  };
}

void InstallContentScriptCalls() {
  // The source is a function and not a stored value because no script state need exist yet at
  // wiring time. It prefers the root object's loader, then the current state's `require`, and
  // returns an empty reference when there is neither.
  Proxy::ProxyScript::SetRequireSource([]() -> LuaFunctionRef {
    if (HostQuarnFramework::Runtime::LuaEntry::LoadLuaSuccess.IsValid())
      return HostQuarnFramework::Runtime::LuaEntry::LoadLuaSuccess;
    // A state made by a script's own InitLua has not been through the root object yet.
    LuaComponent* lua = LuaComponent::Current();
    return lua ? lua->GetFunction("require") : LuaFunctionRef();
  });
  Proxy::ProxyScript::SetBridge(&BridgeCall);
  // Unlike the bridge, this channel passes its arguments as one list, so it has no limit of four.
  Proxy::ProxyScript::SetMethodChannel(
      [](const std::string& module, const std::string& func, const Proxy::ScriptArgs& args) {
        LuaComponent::Args converted;
        converted.reserve(args.size());
        for (const auto& a : args) converted.push_back(FromProxyArg(a));
        LuaComponent::CallMethod(module, func, converted);
      });
}

void InstallRootObjectServices() {
  InstallEntityAssets();
  Proxy::PreManCompProxy::SetParentSource([]() -> std::shared_ptr<host::GameObject> {
    auto& entity = GameMain::Entity;
    // A non-empty handle is not enough: the component must also pass the engine's null test before
    // its object is used. Otherwise the parent is null.
    return entity && !host::Object::IsNull(entity) ? entity->GetGameObject() : nullptr;
  });
  auto& hooks = GameMainHooks::Current();
  // Calling Instance is wanted for its effect, so the result is discarded. A hook that is already
  // set is left alone.
  if (!hooks.touchWebRequestProxy)
    hooks.touchWebRequestProxy = [] { (void)Network::WebRequestCompProxy::Instance(); };
}

void InstallWindowServices() {
  InstallUIFormAssets();
  auto& hooks = HostQuarnFramework::Runtime::UIComponent::GetHooks();
  hooks.restartPending = [] { return GameMain::ReStartGame(); };
  hooks.bridgeCall = [](const std::string& module, const std::string& func) {
    // A script error on this path is logged and goes no further, so the window code that called
    // the hook continues. BridgeCall above has no such handler, and its exceptions reach the
    // caller.
    try {
      LuaBridge::call(module, func);
    } catch (const std::exception& e) {
      host::Log::Warning("Error!! " + std::string(e.what()));
    }
  };
}

}  // namespace KVL

namespace kvlclient {

void InstallServices() {
  // The static initialiser makes the wiring run on the first call only. If a step throws, `done`
  // stays uninitialised and the next call starts again from the top.
  static const bool done = [] {
    HostQuarnFramework::Runtime::GameEntry::SceneReloader() = [](int buildIndex) {
      host::SceneManager::LoadScene(buildIndex, host::LoadSceneMode::Single);
    };
    KVL::GameMainHooks::Current().instantiateBuiltin =
        [](const std::string& name,
           const std::shared_ptr<host::GameObject>& parent) -> std::shared_ptr<host::GameObject> {
      // Looked up on each call because RunClient replaces and clears the current resources. A
      // missing set or an unknown template gives null, which callers must expect.
      host::BuiltinResources* builtin = host::BuiltinResources::Current();
      auto original = builtin ? builtin->LoadTemplate(name) : nullptr;
      if (!original) return nullptr;
      return host::Instantiate(original, parent ? parent->TransformPtr() : nullptr, false);
    };
    // Each call to the factory builds a new object and reads both paths at that moment, so path
    // settings made before the call are the ones used.
    HostQuarnFramework::Runtime::ResourceComponent::PackageResourcesFactory() = [] {
      return std::make_shared<QuarnFramework::Resource::PackageResources>(
          host::Application::PackagedDataPath(), host::Application::PersistentDataPath());
    };
    KVL::InstallNetworkScriptCalls();
    KVL::InstallContentScriptCalls();
    KVL::InstallRootObjectServices();
    KVL::InstallWindowServices();
    KVL::InstallUpdateServices();
    HostQuarnFramework::Runtime::UseBindingRegistry();
    return true;
  }();
  (void)done;
}

}  // namespace kvlclient
