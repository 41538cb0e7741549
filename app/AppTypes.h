// The root object's layer entry point for start-up registration: the start-up procedures (its
// component classes register themselves from their declarations).
#pragma once

namespace KVL {

// Idempotent. Only the root object's layer; the client calls the layers below first, in order.
void RegisterAppTypes();

}  // namespace KVL
