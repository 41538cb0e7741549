// Registration of the network types.
#include "net/NetworkTypes.h"

#include "host/object/TypeRegistry.h"
#include "net/NetworkComponent.h"
#include "net/NetworkManager.h"

namespace KVL::Network {

void RegisterNetworkTypes() {
  static const bool done = [] {
    QuarnFramework::Network::NetworkManager::Register();
    host::TypeRegistry::Instance()
        .RegisterComponent<HostQuarnFramework::Runtime::NetworkComponent,
                           HostQuarnFramework::Runtime::QuarnFrameworkComponent>();
    return true;
  }();
  (void)done;
}

}  // namespace KVL::Network
