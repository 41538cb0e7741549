// One named TCP client connection of the network module: connects asynchronously, frames the
// received stream into packets for the main thread, sends at once, and keeps heartbeat figures.
#pragma once

#include "net/INetworkChannel.h"
#include "net/NetworkManager.h"
#include "net/PacketFramer.h"

#include <any>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace host {
class TcpSocket;
struct SocketError;
}  // namespace host

namespace QuarnFramework::Network {

class NetworkManager::NetworkChannel final
    : public INetworkChannel,
      public std::enable_shared_from_this<NetworkManager::NetworkChannel> {
 public:
  static constexpr float DefaultHeartBeatInterval = 30;
  static constexpr std::chrono::milliseconds kDefaultConnectTimeout{10000};

  // The figures that Update and the socket thread share, under this object's lock.
  class HeartBeatState {
   public:
    float HeartBeatElapseSeconds() const { return m_HeartBeatElapseSeconds; }
    void SetHeartBeatElapseSeconds(float v) { m_HeartBeatElapseSeconds = v; }
    int MissHeartBeatCount() const { return m_MissHeartBeatCount; }
    void SetMissHeartBeatCount(int v) { m_MissHeartBeatCount = v; }
    void Reset(bool resetHeartBeatElapseSeconds) {
      m_MissHeartBeatCount = 0;
      if (resetHeartBeatElapseSeconds) m_HeartBeatElapseSeconds = 0;
    }
    std::mutex& Lock() { return m_lock; }

   private:
    float m_HeartBeatElapseSeconds = 0;
    int m_MissHeartBeatCount = 0;
    std::mutex m_lock;
  };

  // The hooks, raised on the thread where the event happens.
  struct Hooks {
    std::function<void(NetworkChannel&, const std::any& userData)> NetworkChannelConnected;
    std::function<void(NetworkChannel&)> NetworkChannelClosed;
    std::function<void(NetworkChannel&, int bytesSent, const std::any& userData)>
        NetworkChannelSended;
    std::function<void(NetworkChannel&, int missCount)> NetworkChannelMissHeartBeat;
    std::function<void(NetworkChannel&, NetworkErrorCode, const std::string&)> NetworkChannelError;
    std::function<void(NetworkChannel&, const std::any& customErrorData)> NetworkChannelCustomError;
  };

  // Construction ends with the helper's Initialize. A missing name becomes "".
  static std::shared_ptr<NetworkChannel> Create(
      std::string name, std::shared_ptr<INetworkChannelHelper> networkChannelHelper);
  ~NetworkChannel() override;

  const std::string& Name() const override { return m_Name; }
  bool Connected() const override;
  Network::NetworkType NetworkType() const override { return m_NetworkType.load(); }
  host::IpAddress LocalIPAddress() const override;
  int LocalPort() const override;
  host::IpAddress RemoteIPAddress() const override;
  int RemotePort() const override;
  bool ResetHeartBeatElapseSecondsWhenReceivePacket() const override;
  void SetResetHeartBeatElapseSecondsWhenReceivePacket(bool value) override;
  float HeartBeatInterval() const override;
  void SetHeartBeatInterval(float seconds) override;
  int ReceiveBufferSize() const override;
  void SetReceiveBufferSize(int size) override;
  int SendBufferSize() const override;
  void SetSendBufferSize(int size) override;
  void RegisterHandler(const std::shared_ptr<IPacketHandler>& handler) override;
  void Connect(const host::IpAddress& ipAddress, int port, std::any userData = {}) override;
  void Close() override;
  void Send(std::span<const uint8_t> buffer, std::any userData = {}) override;
  void Send(std::vector<uint8_t>&& buffer, std::any userData = {}) override;
  void Send(std::span<const uint8_t> buffer, size_t offset, size_t size,
            std::any userData = {}) override;
  void SendPacket(const std::any& packet, std::any userData = {}) override;

  // Main thread, once per frame: queued packets to their handlers, then heartbeat accounting
  // on the unscaled frame time.
  void Update(float elapseSeconds, float realElapseSeconds);
  void Shutdown();
  void Dispose();

  bool Active() const { return m_Active.load(); }
  // Waits for hook calls running on other threads, so the old hooks' owner may go on return.
  void SetHooks(Hooks hooks);
  // Bounds of our own: how long a connect may take, and the largest body a header may announce.
  void SetConnectTimeout(std::chrono::milliseconds timeout) { m_connectTimeout = timeout; }
  void SetMaxPacketLength(size_t bytes) { m_maxPacketLength = bytes; }
  // Past this many received bytes waiting for the main thread, the channel stops reading until
  // the next Update drains them: a peer can fill the socket buffers, never our memory. Nothing
  // is dropped. Set before connecting.
  static constexpr size_t kDefaultMaxQueuedBytes = 8u << 20;
  void SetMaxQueuedBytes(size_t bytes) { m_maxQueuedBytes = bytes; }
  size_t QueuedPacketCount() const;
  size_t QueuedBytes() const;

 private:
  struct Connection;
  struct ReceiveBatch;
  class ReceiveSink;

  NetworkChannel(std::string name, std::shared_ptr<INetworkChannelHelper> helper);
  std::shared_ptr<Connection> Current() const;
  bool IsCurrent(const std::shared_ptr<Connection>& c) const;
  // Closes only if `c` is still the channel's connection; true when it did.
  bool CloseIf(const std::shared_ptr<Connection>& c);
  void DeactivateIf(const std::shared_ptr<Connection>& c);
  void SendBytes(std::vector<uint8_t> bytes, std::any userData);
  void OnConnected(const std::shared_ptr<Connection>& c, const host::SocketError& e);
  void BeginReceive(const std::shared_ptr<Connection>& c);
  bool OnReceived(const std::shared_ptr<Connection>& c, const uint8_t* data, size_t size,
                  const host::SocketError& e);
  // Queues the batch of one receive completion (`bytes` long) under one lock and leaves an empty
  // one in its place; true when the queue is past its bound and reading must pause until the
  // main thread drains it.
  bool Enqueue(const std::shared_ptr<Connection>& c, ReceiveBatch& batch, size_t bytes);
  // Hands one batch to the handlers; false when a close or reconnect stopped it.
  bool Deliver(ReceiveBatch& batch, uint64_t generation);
  // Calls one hook, counted so that SetHooks can wait for it.
  template <class Hook, class... Args>
  void CallHook(Hook Hooks::*member, Args&&... args);
  void RaiseError(NetworkErrorCode code, const std::string& message);
  void RaiseCustomError(const std::any& data);
  void Trace(std::string text) const;
  // Whether the error and custom-error hooks are set, for the trace.
  std::pair<bool, bool> HookPresence() const;

  const std::string m_Name;
  const std::string* const m_traceName;
  std::shared_ptr<INetworkChannelHelper> m_NetworkChannelHelper;
  std::atomic<Network::NetworkType> m_NetworkType{Network::NetworkType::Unknown};
  std::atomic<bool> m_ResetHeartBeatElapseSecondsWhenReceivePacket{false};
  std::atomic<float> m_HeartBeatInterval{DefaultHeartBeatInterval};
  HeartBeatState m_HeartBeatState;
  std::atomic<bool> m_Active{false};
  std::atomic<bool> m_Disposed{false};
  std::chrono::milliseconds m_connectTimeout = kDefaultConnectTimeout;
  size_t m_maxPacketLength = PacketFramer::kDefaultMaxPacketLength;

  // The socket handle is swapped under this lock and never used under it: a completion that
  // closes the channel cannot free a socket the main thread is sending on.
  mutable std::mutex m_SocketLock;
  std::shared_ptr<Connection> m_Socket;
  uint64_t m_generation = 0;

  // The packet queue: one batch per receive completion. Batches carry the generation of the
  // connection they came on; a close or a new connect moves the generation on, so late packets
  // of an old socket are dropped.
  mutable std::mutex m_queueLock;
  std::vector<ReceiveBatch> m_queue;
  std::vector<ReceiveBatch> m_spare;  // delivered, for the socket thread to fill again
  // Written under m_queueLock; read without it by the main thread's delivery loop.
  std::atomic<uint64_t> m_queueGeneration{0};
  std::atomic<size_t> m_queued{0};
  size_t m_queuedBytes = 0;  // under m_queueLock
  size_t m_maxQueuedBytes = kDefaultMaxQueuedBytes;
  std::shared_ptr<Connection> m_pausedReceive;  // under m_queueLock; resumed by Update
  // A peer that closed with whole packets still queued; Update closes it once they are out.
  std::shared_ptr<Connection> m_closeAfterDrain;  // under m_queueLock
  std::atomic<bool> m_closePending{false};        // m_closeAfterDrain is set; written under lock
  bool m_draining = false;  // under m_queueLock: Update is handing out a batch
  std::map<int, std::shared_ptr<IPacketHandler>> m_handlers;  // main thread only

  mutable std::mutex m_hooksLock;
  std::condition_variable m_hooksIdle;
  std::ptrdiff_t m_hookCalls = 0;  // hook calls running, under m_hooksLock
  Hooks m_hooks;
};

}  // namespace QuarnFramework::Network
