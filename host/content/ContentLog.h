// Log lines of the content layer, routed to the engine log.
#pragma once

#include <string>

namespace host {
void ContentLogError(const std::string& text);
void ContentLogWarning(const std::string& text);
}  // namespace host
