// Registration of the root object's types (and the framework's) for scenes by type name.
#pragma once

namespace KVL {

// Idempotent; the client calls it before loading the first scene.
void RegisterAppTypes();

}  // namespace KVL
