// The platform layer's component types.
#include "platform/PlatformTypes.h"

#include "host/object/TypeRegistry.h"
#include "platform/ClickHref.h"
#include "platform/UICopyToClipboard.h"
#include "platform/UIPrivacyBySDK.h"
#include "platform/WebURLWnd.h"

namespace KVL::Platform {

void RegisterPlatformTypes() {
  auto& r = host::TypeRegistry::Instance();
  r.RegisterComponent<WebURLWnd, host::ScriptComponent>();
  r.RegisterComponent<UIPrivacyBySDK, host::ScriptComponent>();
  r.RegisterComponent<UICopyToClipboard, host::ScriptComponent>();
  r.RegisterComponent<ClickHref, host::ScriptComponent>();
  r.RegisterComponent<ClickTest, ClickHref>();
  r.RegisterComponent<ChangeWindowTitle, host::ScriptComponent>();
}

}  // namespace KVL::Platform
