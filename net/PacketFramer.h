// Splits a received byte stream into fixed-length headers and the bodies they announce. It takes
// as many whole messages as each chunk holds and keeps only an unfinished step's bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace QuarnFramework::Network {

class PacketFramer {
 public:
  static constexpr size_t kDefaultMaxPacketLength = size_t{16} * 1024 * 1024;
  static constexpr size_t kInitialBufferLength = 65536;

  class Sink {
   public:
    virtual ~Sink() = default;
    // Decodes one header. Returns false to stop; otherwise sets the body length it announces
    // (0 or less: the message ends with the header).
    virtual bool OnHeader(std::span<const uint8_t> header, int64_t& bodyLength) = 0;
    // Takes one whole body. Returns false to stop.
    virtual bool OnBody(std::span<const uint8_t> body) = 0;
  };

  enum class Result {
    Ok,
    Stopped,   // the sink returned false
    Oversize,  // a header announced a body above the cap; nothing was allocated for it
  };

  PacketFramer(size_t headerLength, size_t maxPacketLength = kDefaultMaxPacketLength);

  // After anything but Ok the framer stays failed and ignores further bytes until Reset.
  Result Feed(std::span<const uint8_t> data, Sink& sink);
  void Reset();

  bool AwaitingBody() const { return m_awaitingBody; }
  bool Failed() const { return m_failed != Result::Ok; }
  // Bytes the current step needs in all, and how many of them are already held.
  size_t Needed() const { return m_needed; }
  size_t Held() const { return m_held.size(); }
  size_t Capacity() const { return m_held.capacity(); }
  int64_t RejectedLength() const { return m_rejectedLength; }
  size_t MaxPacketLength() const { return m_maxPacketLength; }

 private:
  Result Step(std::span<const uint8_t> bytes, Sink& sink);

  size_t m_headerLength;
  size_t m_maxPacketLength;
  size_t m_needed;
  bool m_awaitingBody = false;
  Result m_failed = Result::Ok;
  int64_t m_rejectedLength = 0;
  std::vector<uint8_t> m_held;  // grows to the largest unfinished step, never shrinks
};

}  // namespace QuarnFramework::Network
