// The content layer's component types.
#pragma once

namespace KVL {

// Idempotent: sprite lists, the file writer and the localised texts.
void RegisterContentTypes();

}  // namespace KVL
