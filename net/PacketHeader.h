// The decoded 24-byte message header, one object per received message.
#pragma once

#include "net/Packet.h"

#include <cstdint>
#include <span>
#include <string>

namespace KVL::Network {

class PacketHeader : public QuarnFramework::Network::IPacketHeader {
 public:
  static constexpr int kLength = 24;
  static constexpr uint32_t kMagic = 0xF1E2D3C4;

  // Reads the seven fields from the first 24 bytes; none is validated. Throws
  // std::out_of_range when fewer bytes are given.
  static std::shared_ptr<PacketHeader> Decode(std::span<const uint8_t> bytes);
  // The same into an existing header.
  static void DecodeInto(std::span<const uint8_t> bytes, PacketHeader& h);

  uint32_t MsgSize() const { return m_MsgSize; }
  void SetMsgSize(uint32_t v) { m_MsgSize = v; }
  uint32_t MsgMagic() const { return m_MsgMagic; }
  void SetMsgMagic(uint32_t v) { m_MsgMagic = v; }
  uint16_t MsgType() const { return m_MsgType; }
  void SetMsgType(uint16_t v) { m_MsgType = v; }
  uint16_t MsgID() const { return m_MsgID; }
  void SetMsgID(uint16_t v) { m_MsgID = v; }
  uint32_t MsgError() const { return m_MsgError; }
  void SetMsgError(uint32_t v) { m_MsgError = v; }
  uint32_t MsgParams1() const { return m_MsgParams1; }
  void SetMsgParams1(uint32_t v) { m_MsgParams1 = v; }
  uint32_t MsgParams2() const { return m_MsgParams2; }
  void SetMsgParams2(uint32_t v) { m_MsgParams2 = v; }
  // MsgSize - 24 in wrapping 32-bit arithmetic, read as signed.
  int PacketLength() const override { return m_PacketLength; }
  void SetPacketLength(int v) { m_PacketLength = v; }

  std::string ToString() const override;
  bool TraceFields(std::array<uint32_t, 7>& fields) const override {
    fields = {m_MsgSize, m_MsgMagic, m_MsgType, m_MsgID, m_MsgError, m_MsgParams1, m_MsgParams2};
    return true;
  }
  // The text form from the fields it shows.
  static std::string Describe(uint32_t msgSize, uint32_t msgID, uint32_t msgType,
                              uint32_t msgError);

 private:
  uint32_t m_MsgSize = 0;
  uint32_t m_MsgMagic = 0;
  uint16_t m_MsgType = 0;
  uint16_t m_MsgID = 0;
  uint32_t m_MsgError = 0;
  uint32_t m_MsgParams1 = 0;
  uint32_t m_MsgParams2 = 0;
  int m_PacketLength = 0;
};

}  // namespace KVL::Network
