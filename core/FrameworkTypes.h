// Registration of the core's modules and types for lookup by name.
#pragma once

namespace QuarnFramework {

// Called once, before the first lookup by name.
void RegisterFrameworkTypes();

}  // namespace QuarnFramework
