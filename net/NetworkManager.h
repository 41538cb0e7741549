// The framework's network module: the registry of named TCP channels, updated once per frame,
// re-raising each channel's notices as its own events.
#pragma once

#include "core/QuarnFrameworkModule.h"
#include "net/INetworkManager.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace QuarnFramework::Network {

class NetworkManager : public QuarnFrameworkModule, public INetworkManager {
 public:
  class NetworkChannel;

  // Makes the module findable through QuarnFrameworkEntry::GetModule<INetworkManager>().
  static void Register();

  NetworkManager();
  ~NetworkManager() override;

  int Priority() const override { return 0; }
  // Main thread, once per frame, after the event module: every channel in registry order.
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  int NetworkChannelCount() const override;
  int AddNetworkConnected(NetworkConnectedHandler handler) override;
  void RemoveNetworkConnected(int token) override;
  int AddNetworkClosed(NetworkClosedHandler handler) override;
  void RemoveNetworkClosed(int token) override;
  int AddNetworkSendPacket(NetworkSendPacketHandler handler) override;
  void RemoveNetworkSendPacket(int token) override;
  int AddNetworkMissHeartBeat(NetworkMissHeartBeatHandler handler) override;
  void RemoveNetworkMissHeartBeat(int token) override;
  int AddNetworkError(NetworkErrorHandler handler) override;
  void RemoveNetworkError(int token) override;
  int AddNetworkCustomError(NetworkCustomErrorHandler handler) override;
  void RemoveNetworkCustomError(int token) override;
  bool HasNetworkChannel(const std::string& name) const override;
  std::shared_ptr<INetworkChannel> GetNetworkChannel(const std::string& name) const override;
  std::vector<std::shared_ptr<INetworkChannel>> GetAllNetworkChannels() const override;
  std::shared_ptr<INetworkChannel> CreateNetworkChannel(
      const std::string& name,
      const std::shared_ptr<INetworkChannelHelper>& networkChannelHelper) override;
  bool DestroyNetworkChannel(const std::string& name) override;

 private:
  // One multicast handler per notice, each with its own lock: notices arrive on the socket
  // thread while the main thread may be adding or removing handlers.
  template <class H>
  struct Multicast {
    mutable std::mutex lock;
    std::vector<std::pair<int, H>> handlers;
    int nextToken = 1;
    int Add(H h);
    void Remove(int token);
  };
  template <class H, class... A>
  void Raise(Multicast<H>& m, const A&... args);
  void Bind(NetworkChannel& channel);

  // Registry order is the order of creation, as the per-frame update and lookups use it.
  std::vector<std::pair<std::string, std::shared_ptr<NetworkChannel>>> m_NetworkChannels;
  Multicast<NetworkConnectedHandler> m_NetworkConnectedEventHandler;
  Multicast<NetworkClosedHandler> m_NetworkClosedEventHandler;
  Multicast<NetworkSendPacketHandler> m_NetworkSendPacketEventHandler;
  Multicast<NetworkMissHeartBeatHandler> m_NetworkMissHeartBeatEventHandler;
  Multicast<NetworkErrorHandler> m_NetworkErrorEventHandler;
  Multicast<NetworkCustomErrorHandler> m_NetworkCustomErrorEventHandler;
};

}  // namespace QuarnFramework::Network
