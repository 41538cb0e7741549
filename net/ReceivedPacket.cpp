// The objects of a received message, made on the main thread when a handler asks for them.
#include "net/ReceivedPacket.h"

#include "net/PacketBody.h"
#include "net/PacketHeader.h"

#include <cstring>
#include <new>

namespace QuarnFramework::Network {

namespace {

using KVL::Network::PacketBody;
using KVL::Network::PacketHeader;

// Hands out one block of sizeof(T) plus `extra` bytes and says where the extra bytes begin.
template <class T>
struct TailAllocator {
  using value_type = T;
  TailAllocator(size_t e, uint8_t** t) : extra(e), tail(t) {}
  template <class U>
  explicit TailAllocator(const TailAllocator<U>& o) : extra(o.extra), tail(o.tail) {}
  T* allocate(size_t n) {
    auto* p = static_cast<uint8_t*>(::operator new(n * sizeof(T) + extra));
    *tail = p + n * sizeof(T);
    return reinterpret_cast<T*>(p);
  }
  void deallocate(T* p, size_t) noexcept { ::operator delete(p); }
  template <class U>
  bool operator==(const TailAllocator<U>& o) const {
    return extra == o.extra && tail == o.tail;
  }
  size_t extra;
  uint8_t** tail;
};

// The header and body of one message, and the body's bytes after them: one allocation, which
// the header and the body share, so either may outlive the packet.
struct Message {
  Message(const PacketHeader& h, uint8_t* const* tail, std::span<const uint8_t> bytes)
      : header(h), body(PacketBody::View({*tail, bytes.size()})) {
    if (!bytes.empty()) std::memcpy(*tail, bytes.data(), bytes.size());
  }
  PacketHeader header;
  PacketBody body;
};

}  // namespace

const std::shared_ptr<Packet>& ReceivedPacket::Share() const {
  if (m_shared || !m_header) return m_shared;
  auto packet = std::make_shared<Packet>();
  packet->NetworkChannelId = m_id;
  if (!m_hasBody) {
    packet->SetPacketHeader(std::make_shared<PacketHeader>(*m_header));
  } else {
    uint8_t* tail = nullptr;
    auto message = std::allocate_shared<Message>(TailAllocator<Message>(m_body.size(), &tail),
                                                 *m_header, &tail, m_body);
    // Both share the block's count; moving the last one in spares an increment and a decrement.
    IPacketBody* body = &message->body;
    packet->SetPacketHeader(std::shared_ptr<IPacketHeader>(message, &message->header));
    packet->SetPacketBody(std::shared_ptr<IPacketBody>(std::move(message), body));
  }
  m_shared = std::move(packet);
  return m_shared;
}

}  // namespace QuarnFramework::Network
