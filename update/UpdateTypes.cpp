// The update layer's component types.
#include "update/UpdateTypes.h"

#include "host/object/TypeRegistry.h"
#include "update/AppUpdater.h"

namespace KVL {

// Registers both components with host::ScriptComponent as their base; the local static runs this
// on the first call and skips it later.
void RegisterUpdateTypes() {
  static const bool done = [] {
    auto& r = host::TypeRegistry::Instance();
    r.RegisterComponent<AppUpdater, host::ScriptComponent>();
    r.RegisterComponent<SetVersion, host::ScriptComponent>();
    return true;
  }();
  (void)done;
}

}  // namespace KVL
