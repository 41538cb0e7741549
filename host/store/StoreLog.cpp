// Error lines of the store, routed to the engine log.
#include "host/store/StoreLog.h"

#include "host/system/Log.h"

namespace host {
void StoreLogError(const std::string& text) {
  Log::Error(text);
}
}  // namespace host
