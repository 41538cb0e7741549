// The client's start-up registration: every layer's entry point, lowest layer first.
#pragma once

namespace kvlclient {

// Idempotent; the client calls it before loading the first scene.
void RegisterClientTypes();

}  // namespace kvlclient
