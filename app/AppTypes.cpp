// Every type the first scene can name.
#include "app/AppTypes.h"

#include "app/GameMain.h"
#include "core/runtime/RuntimeTypes.h"
#include "host/object/TypeRegistry.h"
#include "script/LuaComponent.h"

namespace KVL {

void RegisterAppTypes() {
  static const bool done = [] {
    HostQuarnFramework::Runtime::RegisterRuntimeTypes();
    auto& r = host::TypeRegistry::Instance();
    r.RegisterComponent<HostQuarnFramework::Runtime::LuaComponent,
                        HostQuarnFramework::Runtime::QuarnFrameworkComponent>();
    r.RegisterComponent<GameMain, host::ScriptComponent>();
    return true;
  }();
  (void)done;
}

}  // namespace KVL
