// Registration of the root object's types (and the framework's) for scenes by type name.
#pragma once

namespace KVL {

// Idempotent; the client calls it before loading the first scene. Also installs the host
// services below.
void RegisterAppTypes();
// Points the framework at the host: the scene manager for framework restarts, the built-in
// resources for the start-up windows' templates, the script host for the network channels and
// the content services.
void InstallHostServices();

}  // namespace KVL
