// The bytes of one received message body, opaque to the system.
#pragma once

#include "net/Packet.h"

#include <cstdint>
#include <string>
#include <vector>

namespace KVL::Network {

class PacketBody : public QuarnFramework::Network::IPacketBody {
 public:
  PacketBody() = default;
  explicit PacketBody(std::vector<uint8_t> buffer)
      : m_Buffer(std::move(buffer)), m_HasBuffer(true) {}

  const std::vector<uint8_t>& Buffer() const { return m_Buffer; }
  // False for a body made without an array or cleared; an empty array is still an array.
  bool HasBuffer() const { return m_HasBuffer || !m_Buffer.empty(); }
  void SetBuffer(std::vector<uint8_t> buffer) {
    m_Buffer = std::move(buffer);
    m_HasBuffer = true;
  }
  void Clear() {
    m_Buffer.clear();
    m_Buffer.shrink_to_fit();
    m_HasBuffer = false;
  }
  // The size only: bodies carry login replies and other secrets and this text reaches the trace.
  std::string ToString() const override {
    return "PacketBody(" + std::to_string(m_Buffer.size()) + " bytes)";
  }

 private:
  std::vector<uint8_t> m_Buffer;
  bool m_HasBuffer = false;
};

}  // namespace KVL::Network
