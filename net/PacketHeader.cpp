// Header decoding.
#include "net/PacketHeader.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace KVL::Network {

// Turns the first 24 bytes of a message into header fields, reading every number as little-endian
// whatever the host's byte order. Decode checks the length before it allocates, then fills the new
// object through DecodeInto, which checks again because it can also be called directly on a header
// that is reused.
std::shared_ptr<PacketHeader> PacketHeader::Decode(std::span<const uint8_t> bytes) {
  if (bytes.size() < static_cast<size_t>(kLength))
    throw std::out_of_range("Unable to read beyond the end of the stream.");
  auto h = std::make_shared<PacketHeader>();
  DecodeInto(bytes, *h);
  return h;
}

void PacketHeader::DecodeInto(std::span<const uint8_t> bytes, PacketHeader& h) {
  // Decoded in place: this runs once per received message on the socket thread.
  if (bytes.size() < static_cast<size_t>(kLength))
    throw std::out_of_range("Unable to read beyond the end of the stream.");
  auto le = [&](size_t at, size_t width) {
    uint32_t v = 0;
    if constexpr (std::endian::native == std::endian::little) {
      // v starts at zero, so copying a two-byte field on a little-endian host leaves the upper
      // half zero.
      std::memcpy(&v, bytes.data() + at, width);
    } else {
      // The bytes C4 D3 E2 F1 give 0xF1E2D3C4.
      for (size_t i = 0; i < width; ++i) v |= uint32_t(bytes[at + i]) << (8 * i);
    }
    return v;
  };
  h.m_MsgSize = le(0, 4);
  h.m_MsgMagic = le(4, 4);
  h.m_MsgType = static_cast<uint16_t>(le(8, 2));
  h.m_MsgID = static_cast<uint16_t>(le(10, 2));
  h.m_MsgError = le(12, 4);
  h.m_MsgParams1 = le(16, 4);
  h.m_MsgParams2 = le(20, 4);
  // A size of 30 gives 6, 24 gives 0, and 10 wraps round and reads as -14.
  h.m_PacketLength = static_cast<int>(h.m_MsgSize - static_cast<uint32_t>(kLength));
}

std::string PacketHeader::Describe(uint32_t msgSize, uint32_t msgID, uint32_t msgType,
                                   uint32_t msgError) {
  return "PacketHeader(MsgSize=" + std::to_string(msgSize) + ",MsgID=" + std::to_string(msgID) +
         ",MsgType=" + std::to_string(msgType) + ",MsgError=" + std::to_string(msgError) + ")";
}

std::string PacketHeader::ToString() const {
  return Describe(m_MsgSize, m_MsgID, m_MsgType, m_MsgError);
}

}  // namespace KVL::Network
