// Framework misuse in the network layer.
#include "net/NetworkMisuse.h"

#include <stdexcept>

namespace QuarnFramework::Network {

void ThrowNetworkMisuse(const std::string& message) {
  throw std::logic_error(message);
}

}  // namespace QuarnFramework::Network
