// Packet delivery to the scripts.
#include "net/PacketHandler.h"

#include "net/GameNetworkChannelHelper.h"
#include "net/LobbyNetworkChannelHelper.h"
#include "net/NetworkHost.h"

namespace KVL::Network {

// Routes a packet by its channel id to OnReceive in the lobby or game script module, with the
// packet as the only argument. A null packet, another id or an unset CallMethod drops it silently.
void PacketHandler::Handle(QuarnFramework::Network::INetworkChannel*,
                           const std::shared_ptr<QuarnFramework::Network::Packet>& packet) {
  if (!packet) return;
  auto& call = NetworkHost::Get().CallMethod;
  if (!call) return;
  if (packet->Id() == LobbyNetworkChannelHelper::ChannelId)
    call("LobbyNetwork", "OnReceive", {packet});
  if (packet->Id() == GameNetworkChannelHelper::ChannelId)
    call("GameNetwork", "OnReceive", {packet});
}

}  // namespace KVL::Network
