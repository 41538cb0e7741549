// The network module.
#include "net/NetworkManager.h"

#include "core/QuarnFrameworkEntry.h"
#include "net/NetworkChannel.h"
#include "net/NetworkMisuse.h"

#include <algorithm>

namespace QuarnFramework::Network {

// Keeps the named channels and passes their notices on to subscribers. CreateNetworkChannel checks
// its input, binds hooks to a new channel and registers it; when the channel calls a hook, the
// hook builds an argument object and Raise hands it to that notice's handlers in the order they
// were added. Shutdown and DestroyNetworkChannel unhook a channel before shutting it down. The
// handler lists are locked, one mutex for each notice, but the registry has no lock, so its users
// must stay on one thread.
template <class H>
int NetworkManager::Multicast<H>::Add(H h) {
  std::lock_guard l(lock);
  // Tokens count up from 1 in each list and are not reused after a removal. The first connected
  // handler and the first closed handler both get 1, so a token fits only the notice it came from.
  int token = nextToken++;
  handlers.emplace_back(token, std::move(h));
  return token;
}

template <class H>
void NetworkManager::Multicast<H>::Remove(int token) {
  // Waits for a Raise running on another thread, so the handler is no longer being called once
  // this returns. An unknown token removes nothing.
  std::lock_guard l(lock);
  std::erase_if(handlers, [token](const auto& p) { return p.first == token; });
}

template <class H, class... A>
void NetworkManager::Raise(Multicast<H>& m, const A&... args) {
  // Held while the handlers run, so a handler must not add, remove or raise for the same notice:
  // one thread cannot lock a std::mutex twice.
  std::lock_guard l(m.lock);
  for (auto& [token, handler] : m.handlers) handler(this, args...);
}

void NetworkManager::Register() {
  static const bool registered = [] {
    QuarnFrameworkEntry::RegisterModule<NetworkManager, INetworkManager>();
    return true;
  }();
  (void)registered;
}

NetworkManager::NetworkManager() = default;

NetworkManager::~NetworkManager() {
  // Does nothing after an explicit Shutdown, which leaves the registry empty.
  Shutdown();
}

void NetworkManager::Update(float elapseSeconds, float realElapseSeconds) {
  // A handler may create a channel; walk a copy so the registry can grow meanwhile.
  auto channels = m_NetworkChannels;
  // The copy also shares ownership, so a channel that a handler destroys in this pass stays valid
  // and, if its turn is still to come, is updated once more.
  for (auto& [name, channel] : channels) channel->Update(elapseSeconds, realElapseSeconds);
}

void NetworkManager::Shutdown() {
  auto channels = std::move(m_NetworkChannels);
  m_NetworkChannels.clear();
  for (auto& [name, channel] : channels) {
    // Unhooked first, so nothing the shutdown reports reaches the handlers, and a channel still
    // held elsewhere keeps no pointer to this manager.
    channel->SetHooks({});
    channel->Shutdown();
  }
}

int NetworkManager::NetworkChannelCount() const {
  return static_cast<int>(m_NetworkChannels.size());
}

// Defines one Add and Remove pair: NetworkClosed gives AddNetworkClosed, taking a
// NetworkClosedHandler, and RemoveNetworkClosed.
#define KVL_NETWORK_EVENT(Name, Member)                  \
  int NetworkManager::Add##Name(Name##Handler handler) { \
    return (Member).Add(std::move(handler));             \
  }                                                      \
  void NetworkManager::Remove##Name(int token) {         \
    (Member).Remove(token);                              \
  }

KVL_NETWORK_EVENT(NetworkConnected, m_NetworkConnectedEventHandler)
KVL_NETWORK_EVENT(NetworkClosed, m_NetworkClosedEventHandler)
KVL_NETWORK_EVENT(NetworkSendPacket, m_NetworkSendPacketEventHandler)
KVL_NETWORK_EVENT(NetworkMissHeartBeat, m_NetworkMissHeartBeatEventHandler)
KVL_NETWORK_EVENT(NetworkError, m_NetworkErrorEventHandler)
KVL_NETWORK_EVENT(NetworkCustomError, m_NetworkCustomErrorEventHandler)
#undef KVL_NETWORK_EVENT

bool NetworkManager::HasNetworkChannel(const std::string& name) const {
  return GetNetworkChannel(name) != nullptr;
}

std::shared_ptr<INetworkChannel> NetworkManager::GetNetworkChannel(const std::string& name) const {
  for (const auto& [n, channel] : m_NetworkChannels)
    if (n == name) return channel;
  return nullptr;
}

std::vector<std::shared_ptr<INetworkChannel>> NetworkManager::GetAllNetworkChannels() const {
  std::vector<std::shared_ptr<INetworkChannel>> out;
  for (const auto& [n, channel] : m_NetworkChannels) out.push_back(channel);
  return out;
}

std::shared_ptr<INetworkChannel> NetworkManager::CreateNetworkChannel(
    const std::string& name, const std::shared_ptr<INetworkChannelHelper>& networkChannelHelper) {
  if (!networkChannelHelper) ThrowNetworkMisuse("Network channel helper is invalid.");
  if (networkChannelHelper->PacketHeaderLength() <= 0)
    ThrowNetworkMisuse("Packet header length is invalid.");
  // The checks come before anything is created, so a throw leaves the registry unchanged.
  if (HasNetworkChannel(name)) ThrowNetworkMisuse("Already exist network channel '" + name + "'.");
  auto channel = NetworkChannel::Create(name, networkChannelHelper);
  Bind(*channel);
  m_NetworkChannels.emplace_back(name, channel);
  return channel;
}

bool NetworkManager::DestroyNetworkChannel(const std::string& name) {
  auto it = std::find_if(m_NetworkChannels.begin(), m_NetworkChannels.end(),
                         [&](const auto& p) { return p.first == name; });
  if (it == m_NetworkChannels.end()) return false;
  // Takes a share before the erase, which could otherwise destroy the channel before it is shut
  // down.
  auto channel = it->second;
  m_NetworkChannels.erase(it);
  channel->SetHooks({});
  channel->Shutdown();
  return true;
}

void NetworkManager::Bind(NetworkChannel& channel) {
  // The hooks hold the channel weakly: it owns them, and a strong reference would keep it alive.
  std::weak_ptr<NetworkChannel> weak = channel.weak_from_this();
  NetworkChannel::Hooks hooks;
  // The raw this is valid only while the manager lives, which is why channels are unhooked before
  // they leave the registry.
  hooks.NetworkChannelConnected = [this, weak](NetworkChannel&, const std::any& userData) {
    Raise(m_NetworkConnectedEventHandler, NetworkConnectedEventArgs{weak.lock(), userData});
  };
  hooks.NetworkChannelClosed = [this, weak](NetworkChannel&) {
    Raise(m_NetworkClosedEventHandler, NetworkClosedEventArgs{weak.lock()});
  };
  hooks.NetworkChannelSended = [this, weak](NetworkChannel&, int bytes, const std::any& data) {
    Raise(m_NetworkSendPacketEventHandler, NetworkSendPacketEventArgs{weak.lock(), bytes, data});
  };
  hooks.NetworkChannelMissHeartBeat = [this, weak](NetworkChannel&, int missCount) {
    Raise(m_NetworkMissHeartBeatEventHandler,
          NetworkMissHeartBeatEventArgs{weak.lock(), missCount});
  };
  hooks.NetworkChannelError = [this, weak](NetworkChannel&, NetworkErrorCode code,
                                           const std::string& message) {
    Raise(m_NetworkErrorEventHandler, NetworkErrorEventArgs{weak.lock(), code, message});
  };
  hooks.NetworkChannelCustomError = [this, weak](NetworkChannel&, const std::any& data) {
    Raise(m_NetworkCustomErrorEventHandler, NetworkCustomErrorEventArgs{weak.lock(), data});
  };
  channel.SetHooks(std::move(hooks));
}

}  // namespace QuarnFramework::Network
