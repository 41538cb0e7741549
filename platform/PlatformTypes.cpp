// The platform layer's component types.
#include "platform/PlatformTypes.h"

#include "host/object/TypeRegistry.h"
#include "platform/ClickHref.h"
#include "platform/UICopyToClipboard.h"
#include "platform/UIPrivacyBySDK.h"
#include "platform/WebURLWnd.h"

namespace KVL::Platform {

void RegisterPlatformTypes() {
  // The types declare and register themselves (HOST_CLASS); callers keep this entry point.
}

}  // namespace KVL::Platform
