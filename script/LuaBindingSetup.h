// Puts the binding registry and the delegate factory into every new script state.
#pragma once

#include "bindings/delegates/DelegateFactory.h"
#include "bindings/registry/LuaBinder.h"
#include "script/LuaComponent.h"

namespace HostQuarnFramework::Runtime {

// Installs LuaBinder::Bind and DelegateFactory::Init as the registration steps of InitLua.
// Inline, so that the reference to the bindings comes from the executable that calls it (which
// links every layer) and code linking only the lower layers never needs them.
inline void UseBindingRegistry() {
  auto& setup = LuaComponent::Setup();
  setup.bind = [](lua_State* L) { LuaBinder::Bind(L); };
  setup.delegates = [](lua_State*) { DelegateFactory::Init(); };
}

}  // namespace HostQuarnFramework::Runtime
