// The helper of the "Game" channel: an IPv4 address given as an integer, a 60-second heartbeat
// that the scripts send, and the return to the lobby.
#pragma once

#include "net/NetworkChannelHelperBase.h"

namespace KVL::Network {

class GameNetworkChannelHelper : public NetworkChannelHelperBase {
 public:
  static const int ChannelId;
  static const char* const ChannelName;

  // Made on first use, together with its channel.
  static std::shared_ptr<GameNetworkChannelHelper> Instance();

  int NetworkChannelId() const override { return ChannelId; }
  // The four little-endian bytes of `ip` are the octets in order: 16777343 is 127.0.0.1.
  void Connect(int ip, int port);
  // No body sends the header alone; a message id above 65535 travels as its low 16 bits.
  void Send(int msgID, std::optional<std::span<const uint8_t>> buffer);
  // Asks GameNetwork.SendHeartBeat; a missing function counts as false.
  bool SendHeartBeat() override;
  void backToLobby();

  GameNetworkChannelHelper() : NetworkChannelHelperBase(ChannelName, "GameNetwork", 60.0f, true) {}

  static host::IpAddress AddressOf(int ip);

 protected:
  void LogNetError(QuarnFramework::Network::NetworkErrorCode code) override;
};

}  // namespace KVL::Network
