// Log lines of the scene layer, routed to the engine log.
#include "host/scene/SceneLog.h"

#include "host/system/Log.h"

namespace host {
void SceneLogError(const std::string& text) {
  Log::Error(text);
}
void SceneLogInfo(const std::string& text) {
  Log::Info(text);
}
}  // namespace host
