// Error lines of the store, routed to the engine log.
#pragma once

#include <string>

namespace host {
void StoreLogError(const std::string& text);
}
