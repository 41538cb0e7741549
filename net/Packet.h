// One received message: the channel id it came on, its decoded header and its body.
#pragma once

#include "core/EventArgs.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace QuarnFramework::Network {

class IPacketHeader {
 public:
  virtual ~IPacketHeader() = default;
  // The body length the header announces; 0 or less means a header-only message.
  virtual int PacketLength() const = 0;
  virtual std::string ToString() const { return "PacketHeader"; }
  // The game header's seven fields for the trace (size, magic, type, id, error, two params),
  // or false when the header has no such fields and the trace shows its text.
  virtual bool TraceFields(std::array<uint32_t, 7>& /*fields*/) const { return false; }
};

class IPacketBody {
 public:
  virtual ~IPacketBody() = default;
  virtual std::string ToString() const { return "PacketBody"; }
};

class Packet : public BaseEventArgs {
 public:
  // The id of the channel the packet came on, and the id its packet queue dispatches it under.
  int Id() const override { return NetworkChannelId; }
  const std::shared_ptr<IPacketHeader>& PacketHeader() const { return m_PacketHeader; }
  void SetPacketHeader(std::shared_ptr<IPacketHeader> h) { m_PacketHeader = std::move(h); }
  // Absent for a header-only message.
  const std::shared_ptr<IPacketBody>& PacketBody() const { return m_PacketBody; }
  void SetPacketBody(std::shared_ptr<IPacketBody> b) { m_PacketBody = std::move(b); }
  void Clear() override {
    m_PacketHeader.reset();
    m_PacketBody.reset();
  }

  int NetworkChannelId = 0;

 private:
  std::shared_ptr<IPacketHeader> m_PacketHeader;
  std::shared_ptr<IPacketBody> m_PacketBody;
};

}  // namespace QuarnFramework::Network
