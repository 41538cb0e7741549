// Hands every received packet of a channel to the script module of that channel.
#pragma once

#include "net/INetworkChannel.h"

namespace KVL::Network {

class PacketHandler : public QuarnFramework::Network::IPacketHandler {
 public:
  explicit PacketHandler(int channelId) : NetworkChannelId(channelId) {}

  int Id() const override { return NetworkChannelId; }
  void SetId(int id) { NetworkChannelId = id; }
  // Lobby packets go to LobbyNetwork.OnReceive, game packets to GameNetwork.OnReceive; a packet
  // of any other channel is dropped.
  void Handle(QuarnFramework::Network::INetworkChannel* sender,
              const std::shared_ptr<QuarnFramework::Network::Packet>& packet) override;

  int NetworkChannelId;
};

}  // namespace KVL::Network
