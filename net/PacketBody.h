// The bytes of one received message body, opaque to the system.
#pragma once

#include "net/Packet.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace KVL::Network {

class PacketBody : public QuarnFramework::Network::IPacketBody {
 public:
  PacketBody() = default;
  explicit PacketBody(std::vector<uint8_t> buffer)
      : m_Buffer(std::move(buffer)), m_Bytes(m_Buffer), m_HasBuffer(true) {}
  // A copy owns its bytes, whatever the original's are held in.
  PacketBody(const PacketBody& other)
      : m_Buffer(other.m_Bytes.begin(), other.m_Bytes.end()),
        m_Bytes(m_Buffer),
        m_HasBuffer(other.m_HasBuffer) {}
  PacketBody& operator=(const PacketBody& other) {
    if (this != &other) {
      m_Buffer.assign(other.m_Bytes.begin(), other.m_Bytes.end());
      m_Bytes = m_Buffer;
      m_HasBuffer = other.m_HasBuffer;
    }
    return *this;
  }
  ~PacketBody() override = default;

  // Bytes that live as long as the body, not owned by it: a received message's body is kept in
  // the same block as its packet.
  static PacketBody View(std::span<const uint8_t> bytes) {
    PacketBody b;
    b.m_Bytes = bytes;
    b.m_HasBuffer = true;
    return b;
  }

  std::span<const uint8_t> Buffer() const { return m_Bytes; }
  // False for a body made without an array or cleared; an empty array is still an array.
  bool HasBuffer() const { return m_HasBuffer || !m_Bytes.empty(); }
  void SetBuffer(std::vector<uint8_t> buffer) {
    m_Buffer = std::move(buffer);
    m_Bytes = m_Buffer;
    m_HasBuffer = true;
  }
  void Clear() {
    m_Buffer.clear();
    m_Buffer.shrink_to_fit();
    m_Bytes = {};
    m_HasBuffer = false;
  }
  // The size only: bodies carry login replies and other secrets and this text reaches the trace.
  std::string ToString() const override {
    return "PacketBody(" + std::to_string(m_Bytes.size()) + " bytes)";
  }

 private:
  PacketBody(PacketBody&& other) noexcept = default;

  std::vector<uint8_t> m_Buffer;
  std::span<const uint8_t> m_Bytes;  // m_Buffer's, or the viewed bytes
  bool m_HasBuffer = false;
};

}  // namespace KVL::Network
