// The script host's component types.
#include "script/ScriptTypes.h"

#include "host/object/TypeRegistry.h"
#include "script/LuaComponent.h"
#include "script/UIFormLuaLogic.h"

namespace HostQuarnFramework::Runtime {

// Registers the script component types once: the static's initialiser runs on the first call, and
// later calls find it done.
void RegisterScriptTypes() {
  static const bool done = [] {
    host::TypeRegistry::Instance().RegisterComponent<LuaComponent, QuarnFrameworkComponent>();
    KVL::RegisterUIFormLuaLogic();
    return true;
  }();
  (void)done;
}

}  // namespace HostQuarnFramework::Runtime
