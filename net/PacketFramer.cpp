// The buffered framer. Whole steps inside a chunk are handed to the sink in place; only a step
// that straddles two chunks is copied, and its buffer is sized once, after the cap check.
#include "net/PacketFramer.h"

#include <algorithm>

namespace QuarnFramework::Network {

// Cuts a byte stream into steps of m_needed bytes, a header and then the body it announces. Feed
// finds each step's bytes, Step passes them to the sink and sets the size of the next one. The
// header length must be above 0, since a step of no bytes would not move Feed forward.
PacketFramer::PacketFramer(size_t headerLength, size_t maxPacketLength)
    : m_headerLength(headerLength), m_maxPacketLength(maxPacketLength), m_needed(headerLength) {
  m_held.reserve(std::max(kInitialBufferLength, headerLength));
}

void PacketFramer::Reset() {
  m_held.clear();
  m_needed = m_headerLength;
  m_awaitingBody = false;
  m_failed = Result::Ok;
  m_rejectedLength = 0;
}

PacketFramer::Result PacketFramer::Step(std::span<const uint8_t> bytes, Sink& sink) {
  if (!m_awaitingBody) {
    int64_t bodyLength = 0;
    if (!sink.OnHeader(bytes, bodyLength)) return Result::Stopped;
    if (bodyLength <= 0) {
      m_needed = m_headerLength;
      return Result::Ok;
    }
    // The cap itself is allowed: with a cap of 100, a body of 100 passes and 101 is Oversize. The
    // cast is exact because zero and negative lengths have already returned.
    if (static_cast<uint64_t>(bodyLength) > m_maxPacketLength) {
      m_rejectedLength = bodyLength;
      return Result::Oversize;
    }
    m_awaitingBody = true;
    m_needed = static_cast<size_t>(bodyLength);
    return Result::Ok;
  }
  if (!sink.OnBody(bytes)) return Result::Stopped;
  m_awaitingBody = false;
  m_needed = m_headerLength;
  return Result::Ok;
}

PacketFramer::Result PacketFramer::Feed(std::span<const uint8_t> data, Sink& sink) {
  if (m_failed != Result::Ok) return m_failed;
  while (!data.empty()) {
    Result r;
    if (m_held.empty() && data.size() >= m_needed) {
      auto step = data.first(m_needed);
      data = data.subspan(m_needed);
      r = Step(step, sink);
    } else {
      if (m_held.empty() && m_held.capacity() < m_needed) m_held.reserve(m_needed);
      // With 8 bytes needed, 3 held and 20 arriving, this takes 5 and leaves 15 for the next
      // steps.
      size_t take = std::min(m_needed - m_held.size(), data.size());
      m_held.insert(m_held.end(), data.begin(), data.begin() + static_cast<std::ptrdiff_t>(take));
      data = data.subspan(take);
      if (m_held.size() < m_needed) break;
      // The sink sees m_held itself, so the bytes last only until the clear below.
      r = Step(m_held, sink);
      m_held.clear();
    }
    if (r != Result::Ok) {
      m_failed = r;
      return r;
    }
  }
  return Result::Ok;
}

}  // namespace QuarnFramework::Network
