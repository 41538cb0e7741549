// Log lines of the scene layer, routed to the engine log.
#pragma once

#include <string>

namespace host {
void SceneLogError(const std::string& text);
void SceneLogInfo(const std::string& text);
}  // namespace host
