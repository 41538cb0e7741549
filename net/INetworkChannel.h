// The channel, its helper and its packet handlers as the network module and the helpers see them.
#pragma once

#include "host/socket/IpAddress.h"
#include "net/NetworkErrorCode.h"
#include "net/Packet.h"
#include "net/ReceivedPacket.h"

#include <any>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace QuarnFramework::Network {

class INetworkChannel;

class IPacketHandler {
 public:
  virtual ~IPacketHandler() = default;
  virtual int Id() const = 0;
  virtual void Handle(INetworkChannel* sender, const std::shared_ptr<Packet>& packet) = 0;
  // The channel's delivery. By default the packet's objects are made and go to Handle; a handler
  // that needs only the header and the bytes reads them here and no objects are made.
  virtual void Receive(INetworkChannel* sender, const ReceivedPacket& packet) {
    Handle(sender, packet.Share());
  }
};

// Framing and heartbeat policy of one channel.
class INetworkChannelHelper {
 public:
  virtual ~INetworkChannelHelper() = default;
  virtual int NetworkChannelId() const = 0;
  virtual int PacketHeaderLength() const = 0;
  // Called once, at the end of the channel's construction.
  virtual void Initialize(const std::shared_ptr<INetworkChannel>& networkChannel) = 0;
  virtual void Shutdown() = 0;
  // Whether a heartbeat went out.
  virtual bool SendHeartBeat() = 0;
  virtual std::vector<uint8_t> Serialize(const std::any& packet) = 0;
  // Both run on the socket thread with exactly the bytes of the current step; they may hand
  // back custom error data and touch nothing but what they are given and what they create.
  virtual std::shared_ptr<IPacketHeader> DeserializePacketHeader(std::span<const uint8_t> source,
                                                                 std::any& customErrorData) = 0;
  virtual std::shared_ptr<IPacketBody> DeserializePacket(std::span<const uint8_t> source,
                                                         std::any& customErrorData) = 0;
  // True when headers are the game's own, exactly as PacketHeader::Decode reads them, bodies are
  // plain copies of their bytes and neither step gives custom error data: the channel then
  // decodes them itself into its receive batch, with no allocation per message.
  virtual bool GameWireFormat() const { return false; }
};

class INetworkChannel {
 public:
  virtual ~INetworkChannel() = default;

  virtual const std::string& Name() const = 0;
  // A socket exists and reports itself connected.
  virtual bool Connected() const = 0;
  virtual Network::NetworkType NetworkType() const = 0;
  virtual host::IpAddress LocalIPAddress() const = 0;
  virtual int LocalPort() const = 0;
  virtual host::IpAddress RemoteIPAddress() const = 0;
  virtual int RemotePort() const = 0;
  virtual bool ResetHeartBeatElapseSecondsWhenReceivePacket() const = 0;
  virtual void SetResetHeartBeatElapseSecondsWhenReceivePacket(bool value) = 0;
  virtual float HeartBeatInterval() const = 0;
  virtual void SetHeartBeatInterval(float seconds) = 0;
  virtual int ReceiveBufferSize() const = 0;
  virtual void SetReceiveBufferSize(int size) = 0;
  virtual int SendBufferSize() const = 0;
  virtual void SetSendBufferSize(int size) = 0;
  virtual void RegisterHandler(const std::shared_ptr<IPacketHandler>& handler) = 0;
  virtual void Connect(const host::IpAddress& ipAddress, int port, std::any userData = {}) = 0;
  virtual void Close() = 0;
  virtual void Send(std::span<const uint8_t> buffer, std::any userData = {}) = 0;
  // Hands the array itself to the socket, without a copy.
  virtual void Send(std::vector<uint8_t>&& buffer, std::any userData = {}) = 0;
  virtual void Send(std::span<const uint8_t> buffer, size_t offset, size_t size,
                    std::any userData = {}) = 0;
  // A packet of any type, serialised by the helper.
  virtual void SendPacket(const std::any& packet, std::any userData = {}) = 0;
};

}  // namespace QuarnFramework::Network
