// Log lines of the content layer, routed to the engine log.
#include "host/content/ContentLog.h"

#include "host/system/Log.h"

namespace host {
void ContentLogError(const std::string& text) {
  Log::Error(text);
}
void ContentLogWarning(const std::string& text) {
  Log::Warning(text);
}
}  // namespace host
