// kvl-client's run: set up the host on a packaged data folder, load scene 0, run frames.
#pragma once

#include <cstdio>

#include "client/ClientOptions.h"

namespace kvlclient {

// Exit code: 0 when the frame budget is used up, the quit code after a quit request, and
// non-zero after one error line on `err` when the data folder or its scene is missing or bad.
int RunClient(const ClientOptions& options, std::FILE* err);

// The folders baked in at build time: the built demo.
const char* DefaultDataDir();
const char* DefaultPersistentDir();

}  // namespace kvlclient
