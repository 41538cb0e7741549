// The root object's own component types, for scenes and templates that name them.
#pragma once

namespace KVL {

// Idempotent. Registers only the root object's layer; the client registers the layers below
// first, in their order.
void RegisterAppTypes();

}  // namespace KVL
