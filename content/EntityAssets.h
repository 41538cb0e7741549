// Connects the framework entity component to the resource loader.
#pragma once

namespace KVL {

// Installs the entity component's hooks: entity templates through the active loader, and the
// template asset released through it when an entity is hidden.
void InstallEntityAssets();

}  // namespace KVL
