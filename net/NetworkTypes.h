// Makes the network module and component known to the framework and the scene loader.
#pragma once

namespace KVL::Network {

// Idempotent; the root object calls it with the other type registrations.
void RegisterNetworkTypes();

}  // namespace KVL::Network
