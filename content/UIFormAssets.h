// Connects the framework UI component to the resource loader and the load scopes.
#pragma once

namespace KVL {

// Installs the UI component's hooks: window templates through the active loader, one load
// scope per window on the scope stack, and the window asset released through the loader.
void InstallUIFormAssets();

}  // namespace KVL
