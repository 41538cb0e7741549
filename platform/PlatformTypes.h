// Registers the platform layer's component types by name.
#pragma once

namespace KVL::Platform {

void RegisterPlatformTypes();

}  // namespace KVL::Platform
