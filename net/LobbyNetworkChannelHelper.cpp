// The lobby channel's helper.
#include "net/LobbyNetworkChannelHelper.h"

#include "core/EventArgs.h"
#include "host/socket/DnsResolver.h"
#include "net/NetworkLog.h"

#include <stdexcept>

namespace KVL::Network {

// Connects the lobby channel and sends its messages. Connect resolves a host with a time limit,
// picks one answer through Choose and hands it to ConnectTo; Send hands a body to SendFramed. Both
// work on the one helper from Instance, which also creates the channel on first use.
const int LobbyNetworkChannelHelper::ChannelId =
    QuarnFramework::EventIdOf<LobbyNetworkChannelHelper>();
const char* const LobbyNetworkChannelHelper::ChannelName = "Lobby";

std::shared_ptr<LobbyNetworkChannelHelper> LobbyNetworkChannelHelper::Instance() {
  // Never deleted, so no destructor runs at exit. CreateChannel takes the owning shared pointer,
  // so it has to follow make_shared and cannot move into the constructor.
  static std::shared_ptr<LobbyNetworkChannelHelper>* instance = [] {
    auto* p = new std::shared_ptr<LobbyNetworkChannelHelper>(
        std::make_shared<LobbyNetworkChannelHelper>());
    (*p)->CreateChannel(*p);
    return p;
  }();
  return *instance;
}

host::IpAddress LobbyNetworkChannelHelper::Choose(const std::vector<host::IpAddress>& addresses) {
  // An IPv6 address is never cut down to its last four bytes: that would be another host.
  for (const auto& a : addresses)
    if (a.Unmapped().IsV4()) return a.Unmapped();
  // Needs a non-empty list; Connect returns before calling Choose when there are no answers.
  return addresses.front();
}

void LobbyNetworkChannelHelper::Connect(const std::string& ip, int port) {
  auto result = host::DnsResolver::Resolve(ip, m_resolveTimeout);
  if (!result.ok) throw std::runtime_error("Could not resolve '" + ip + "': " + result.error);
  if (result.addresses.empty()) return;
  auto address = Choose(result.addresses);
  NetworkLog::Info("LobbyNetworkChannelHelper connect ip=" + address.ToString() +
                   " port=" + std::to_string(port));
  ConnectTo(address, port);
}

void LobbyNetworkChannelHelper::Send(int msgID, std::optional<std::span<const uint8_t>> buffer) {
  // Only an absent body throws; an empty span is a body of zero bytes and goes on to SendFramed.
  if (!buffer) throw std::invalid_argument("LobbyNetworkChannelHelper.Send needs a body");
  SendFramed(msgID, *buffer);
}

}  // namespace KVL::Network
