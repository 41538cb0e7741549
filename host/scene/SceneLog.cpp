// Log lines of the scene layer, routed to the engine log.
#include "host/scene/SceneLog.h"

#include <cstdio>

namespace host {
void SceneLogError(const std::string& text) {
  std::fprintf(stdout, "[error] %s\n", text.c_str());
}
void SceneLogInfo(const std::string& text) {
  std::fprintf(stdout, "[info] %s\n", text.c_str());
}
}  // namespace host
