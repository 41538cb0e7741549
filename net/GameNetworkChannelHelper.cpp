// The game channel's helper.
#include "net/GameNetworkChannelHelper.h"

#include "core/EventArgs.h"
#include "core/runtime/GameEntry.h"
#include "net/NetworkHost.h"
#include "net/NetworkLog.h"

namespace KVL::Network {

const int GameNetworkChannelHelper::ChannelId =
    QuarnFramework::EventIdOf<GameNetworkChannelHelper>();
const char* const GameNetworkChannelHelper::ChannelName = "Game";

// The channel is created outside the constructor because CreateChannel is given the owning shared
// pointer, which exists only after construction. The pointer itself is never deleted, so the
// helper outlives static destruction. Nothing called from CreateChannel may call Instance, as the
// static would still be initialising.
std::shared_ptr<GameNetworkChannelHelper> GameNetworkChannelHelper::Instance() {
  static std::shared_ptr<GameNetworkChannelHelper>* instance = [] {
    auto* p =
        new std::shared_ptr<GameNetworkChannelHelper>(std::make_shared<GameNetworkChannelHelper>());
    (*p)->CreateChannel(*p);
    return p;
  }();
  return *instance;
}

host::IpAddress GameNetworkChannelHelper::AddressOf(int ip) {
  // Unsigned, so the shifts bring in no sign bits when the last octet is 128 or more and ip is
  // negative.
  auto u = static_cast<uint32_t>(ip);
  return host::IpAddress::V4(static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8),
                             static_cast<uint8_t>(u >> 16), static_cast<uint8_t>(u >> 24));
}

void GameNetworkChannelHelper::Connect(int ip, int port) {
  auto address = AddressOf(ip);
  NetworkLog::Info("GameNetworkChannelHelper connect ip=" + address.ToString() +
                   " port=" + std::to_string(port));
  ConnectTo(address, port);
}

void GameNetworkChannelHelper::Send(int msgID, std::optional<std::span<const uint8_t>> buffer) {
  // A missing body and an empty one are sent alike.
  SendFramed(msgID, buffer.value_or(std::span<const uint8_t>{}));
}

bool GameNetworkChannelHelper::SendHeartBeat() {
  auto& invoke = NetworkHost::Get().InvokeBoolMethod;
  // Without an installed hook no heartbeat is sent and the result is false.
  if (!invoke) return false;
  return invoke("GameNetwork", "SendHeartBeat").value_or(false);
}

void GameNetworkChannelHelper::backToLobby() {
  // An installed restart hook replaces the framework's own shutdown; the two never both run.
  if (auto& restart = NetworkHost::Get().RestartFramework) {
    restart();
    return;
  }
  namespace RT = HostQuarnFramework::Runtime;
  RT::GameEntry::Shutdown(RT::ShutdownType::Restart);
}

void GameNetworkChannelHelper::LogNetError(QuarnFramework::Network::NetworkErrorCode code) {
  NetworkLog::Error("Error!!! OnNetError = " +
                    std::string(QuarnFramework::Network::ToString(code)));
}

}  // namespace KVL::Network
