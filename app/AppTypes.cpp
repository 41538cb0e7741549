// The root object's component types.
#include "app/AppTypes.h"

#include "app/GameMain.h"
#include "app/Splash.h"
#include "app/StartupProcedures.h"
#include "app/StartupUpdate.h"
#include "host/object/TypeRegistry.h"

namespace KVL {

void RegisterAppTypes() {
  static const bool done = [] {
    auto& r = host::TypeRegistry::Instance();
    r.RegisterComponent<GameMain, host::ScriptComponent>();
    r.RegisterComponent<Startup::Splash, host::ScriptComponent>();
    r.RegisterComponent<Startup::Update, host::ScriptComponent>();
    Startup::RegisterStartupProcedures();
    return true;
  }();
  (void)done;
}

}  // namespace KVL
