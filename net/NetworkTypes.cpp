// Registration of the network types.
#include "net/NetworkTypes.h"

#include "host/object/TypeRegistry.h"
#include "net/NetworkComponent.h"
#include "net/NetworkManager.h"

namespace KVL::Network {

void RegisterNetworkTypes() {
  static const bool done = [] {
    QuarnFramework::Network::NetworkManager::Register();
    return true;
  }();
  (void)done;
}

}  // namespace KVL::Network
