// Log lines of the content layer, routed to the engine log.
#include "host/content/ContentLog.h"

#include <cstdio>

namespace host {
void ContentLogError(const std::string& text) {
  std::fprintf(stdout, "[error] %s\n", text.c_str());
}
void ContentLogWarning(const std::string& text) {
  std::fprintf(stdout, "[warning] %s\n", text.c_str());
}
}  // namespace host
