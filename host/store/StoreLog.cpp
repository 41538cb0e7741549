// Error lines of the store, routed to the engine log.
#include "host/store/StoreLog.h"

#include <cstdio>

namespace host {
void StoreLogError(const std::string& text) {
  std::fprintf(stdout, "[error] %s\n", text.c_str());
}
}  // namespace host
