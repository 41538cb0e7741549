// Puts the binding registry and the delegate factory into every new script state.
#pragma once

#include "bindings/delegates/DelegateFactory.h"
#include "bindings/registry/LuaBinder.h"
#include "script/LuaComponent.h"

namespace HostQuarnFramework::Runtime {

// Installs LuaBinder::Bind and DelegateFactory::Init as the registration steps of InitLua; the
// client calls it while it wires the services.
inline void UseBindingRegistry() {
  auto& setup = LuaComponent::Setup();
  setup.bind = [](lua_State* L) { LuaBinder::Bind(L); };
  setup.delegates = [](lua_State*) { DelegateFactory::Init(); };
}

}  // namespace HostQuarnFramework::Runtime
