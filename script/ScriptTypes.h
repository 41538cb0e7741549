// The script host's component types.
#pragma once

namespace HostQuarnFramework::Runtime {

// Idempotent: the script host component and the window script logic.
void RegisterScriptTypes();

}  // namespace HostQuarnFramework::Runtime
