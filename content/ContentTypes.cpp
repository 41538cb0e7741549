// The content layer's component types.
#include "content/ContentTypes.h"

#include "content/LocalizationText.h"
#include "content/SpriteList.h"
#include "content/WriteFile.h"
#include "host/object/TypeRegistry.h"

namespace KVL {

// Registers the content components with the type registry, each under its base type.
void RegisterContentTypes() {
  // The static's initialiser runs once, even with concurrent callers, so later calls register
  // nothing again.
  static const bool done = [] {
    auto& r = host::TypeRegistry::Instance();
    r.RegisterComponent<SpriteList, host::ScriptComponent>();
    r.RegisterComponent<WriteFile, host::ScriptComponent>();
    r.RegisterComponent<Proxy::LocalizationText, host::Text>();
    r.RegisterComponent<Proxy::LocalizationRollUp, host::ScriptComponent>();
    return true;
  }();
  (void)done;
}

}  // namespace KVL
