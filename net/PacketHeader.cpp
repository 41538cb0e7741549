// Header decoding.
#include "net/PacketHeader.h"

#include "net/ByteBuffer.h"

#include <algorithm>

namespace KVL::Network {

std::shared_ptr<PacketHeader> PacketHeader::Decode(std::span<const uint8_t> bytes) {
  ByteBuffer reader(bytes.first(std::min<size_t>(bytes.size(), kLength)));
  auto h = std::make_shared<PacketHeader>();
  h->m_MsgSize = reader.ReadUInt();
  h->m_MsgMagic = reader.ReadUInt();
  h->m_MsgType = reader.ReadUShort();
  h->m_MsgID = reader.ReadUShort();
  h->m_MsgError = reader.ReadUInt();
  h->m_MsgParams1 = reader.ReadUInt();
  h->m_MsgParams2 = reader.ReadUInt();
  h->m_PacketLength = static_cast<int>(h->m_MsgSize - static_cast<uint32_t>(kLength));
  reader.Close();
  return h;
}

std::string PacketHeader::ToString() const {
  return "PacketHeader(MsgSize=" + std::to_string(m_MsgSize) + ",MsgID=" + std::to_string(m_MsgID) +
         ",MsgType=" + std::to_string(m_MsgType) + ",MsgError=" + std::to_string(m_MsgError) + ")";
}

}  // namespace KVL::Network
