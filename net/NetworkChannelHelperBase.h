// What the game and lobby channel helpers share: framing of sends, header and body decoding,
// notice forwarding to the channel's script module.
#pragma once

#include "net/INetworkChannel.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/EventArgs.h"
#include "core/EventHandler.h"

namespace KVL::Network {

class NetworkChannelHelperBase : public QuarnFramework::Network::INetworkChannelHelper {
 public:
  static constexpr int HEADER_LENGTH = 24;

  int PacketHeaderLength() const override { return HEADER_LENGTH; }
  void Initialize(
      const std::shared_ptr<QuarnFramework::Network::INetworkChannel>& channel) override;
  void Shutdown() override {}
  // Returns 256 zero bytes; the system's own sending never uses it.
  std::vector<uint8_t> Serialize(const std::any& packet) override;
  // Final: the channel may decode in their place (GameWireFormat).
  std::shared_ptr<QuarnFramework::Network::IPacketHeader> DeserializePacketHeader(
      std::span<const uint8_t> source, std::any& customErrorData) final;
  std::shared_ptr<QuarnFramework::Network::IPacketBody> DeserializePacket(
      std::span<const uint8_t> source, std::any& customErrorData) final;
  bool GameWireFormat() const final { return true; }

  // Closes the channel's socket; no notice follows.
  void Close();
  bool IsConnected() const;

  void OnNetConnectedEvent(const QuarnFramework::Sender& sender,
                           const QuarnFramework::Event::QuarnEventArgs& e);
  void OnNetErrorEvent(const QuarnFramework::Sender& sender,
                       const QuarnFramework::Event::QuarnEventArgs& e);
  void OnNetCloseEvent(const QuarnFramework::Sender& sender,
                       const QuarnFramework::Event::QuarnEventArgs& e);

  std::shared_ptr<QuarnFramework::Network::INetworkChannel> Channel() const {
    return m_NetworkChannel.lock();
  }

  // One framed message: the 24-byte little-endian header, then the body.
  static std::vector<uint8_t> Frame(int msgID, std::span<const uint8_t> body);

 protected:
  NetworkChannelHelperBase(std::string channelName, std::string scriptModule, float heartBeat,
                           bool setResetFlag)
      : m_channelName(std::move(channelName)),
        m_scriptModule(std::move(scriptModule)),
        m_heartBeatInterval(heartBeat),
        m_setResetFlag(setResetFlag) {}

  void CreateChannel(const std::shared_ptr<NetworkChannelHelperBase>& self);
  void ConnectTo(const host::IpAddress& address, int port);
  void SendFramed(int msgID, std::span<const uint8_t> body);
  virtual void LogNetError(QuarnFramework::Network::NetworkErrorCode) {}

  const std::string m_channelName;
  const std::string m_scriptModule;

 private:
  // The module owns the channel; holding it weakly keeps the two from owning each other.
  std::weak_ptr<QuarnFramework::Network::INetworkChannel> m_NetworkChannel;
  float m_heartBeatInterval;
  bool m_setResetFlag;
};

}  // namespace KVL::Network
