// One received message as a channel hands it to its handler on the main thread. A message in
// the game's own format stays a header and a slice of the channel's receive batch; the objects
// scripts see are made only when a handler asks for them, so a C++ handler that reads the bytes
// costs no allocation per message.
#pragma once

#include "net/Packet.h"

#include <cstdint>
#include <memory>
#include <span>

namespace KVL::Network {
class PacketHeader;
}

namespace QuarnFramework::Network {

class ReceivedPacket {
 public:
  // A message the channel decoded itself; `shared` is where the objects are kept once made.
  ReceivedPacket(int id, const KVL::Network::PacketHeader* header, std::span<const uint8_t> body,
                 bool hasBody, std::shared_ptr<Packet>& shared)
      : m_id(id), m_header(header), m_body(body), m_hasBody(hasBody), m_shared(shared) {}

  int Id() const { return m_id; }
  // The header the channel decoded, or null when the channel's helper made the objects itself
  // (Share() then hands them out as they are).
  const KVL::Network::PacketHeader* GameHeader() const { return m_header; }
  // The body's bytes, valid only during the handler's call; empty for a header-only message.
  std::span<const uint8_t> GameBody() const { return m_body; }
  bool HasBody() const { return m_hasBody; }
  // The packet with its header and body objects, made on the first call and the same on every
  // later one. They own their bytes: a script may keep them after delivery.
  const std::shared_ptr<Packet>& Share() const;

 private:
  int m_id;
  const KVL::Network::PacketHeader* m_header;
  std::span<const uint8_t> m_body;
  bool m_hasBody;
  std::shared_ptr<Packet>& m_shared;
};

}  // namespace QuarnFramework::Network
