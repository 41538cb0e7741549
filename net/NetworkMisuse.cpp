// Framework misuse in the network layer.
#include "net/NetworkMisuse.h"

#include "core/QuarnFrameworkException.h"

namespace QuarnFramework::Network {

void ThrowNetworkMisuse(const std::string& message) {
  throw QuarnFrameworkException(message);
}

}  // namespace QuarnFramework::Network
