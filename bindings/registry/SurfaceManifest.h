// The whole script surface of a freshly registered state, as the Lua annotation file that
// `kvl-client --script-surface FILE` writes.
#pragma once

#include <string>

std::string ScriptSurfaceManifest();
