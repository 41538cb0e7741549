// The root object's layer entry point for start-up registration.
#include "app/AppTypes.h"

#include "app/StartupProcedures.h"

namespace KVL {

void RegisterAppTypes() {
  static const bool done = [] {
    Startup::RegisterStartupProcedures();
    return true;
  }();
  (void)done;
}

}  // namespace KVL
