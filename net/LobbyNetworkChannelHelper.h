// The helper of the "Lobby" channel: a host name or address text, no heartbeat.
#pragma once

#include "net/NetworkChannelHelperBase.h"

#include <chrono>

namespace KVL::Network {

class LobbyNetworkChannelHelper : public NetworkChannelHelperBase {
 public:
  static const int ChannelId;
  static const char* const ChannelName;
  static constexpr std::chrono::milliseconds kDefaultResolveTimeout{5000};

  static std::shared_ptr<LobbyNetworkChannelHelper> Instance();

  int NetworkChannelId() const override { return ChannelId; }
  // Resolves `ip` with a bounded wait; a failed lookup throws to the calling script, an empty
  // answer returns silently. An IPv4 answer is preferred, and an IPv6-only host stays IPv6.
  void Connect(const std::string& ip, int port);
  // A body is required; without one the call throws and nothing is sent.
  void Send(int msgID, std::optional<std::span<const uint8_t>> buffer);
  bool SendHeartBeat() override { return true; }

  void SetResolveTimeout(std::chrono::milliseconds t) { m_resolveTimeout = t; }
  // The address the lobby connects to among the resolver's answers.
  static host::IpAddress Choose(const std::vector<host::IpAddress>& addresses);

  LobbyNetworkChannelHelper()
      : NetworkChannelHelperBase(ChannelName, "LobbyNetwork", 0.0f, false) {}

 private:
  std::chrono::milliseconds m_resolveTimeout = kDefaultResolveTimeout;
};

}  // namespace KVL::Network
