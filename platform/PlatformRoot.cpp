// The root object's services as the platform layer reaches them.
#include "platform/PlatformRoot.h"

#include "update/UpdateEnv.h"

namespace KVL::Platform {

PlatformRoot& PlatformRoot::Current() {
  static PlatformRoot root;
  return root;
}

PlatformSettings& PlatformSettings::Current() {
  static PlatformSettings settings;
  return settings;
}

VersionInfo* CurrentVersion() {
  auto& env = UpdateEnv::Get();
  return env.version ? env.version() : nullptr;
}

}  // namespace KVL::Platform
