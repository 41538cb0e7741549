// The update layer's component types.
#pragma once

namespace KVL {

// Idempotent: the update window and the version label.
void RegisterUpdateTypes();

}  // namespace KVL
