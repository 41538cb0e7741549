// Registration of the framework's engine-side types: components with the host's type
// registry, helpers with the framework's type lookup.
#pragma once

namespace HostQuarnFramework::Runtime {

// Idempotent; call before a scene names these types.
void RegisterRuntimeTypes();

}  // namespace HostQuarnFramework::Runtime
