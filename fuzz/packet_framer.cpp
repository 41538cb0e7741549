// The packet framer on arbitrary bytes cut into arbitrary chunks: it must never crash, and never
// hold more than the larger of its initial buffer and the body cap.
#include "net/PacketBody.h"
#include "net/PacketFramer.h"
#include "net/PacketHeader.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using QuarnFramework::Network::PacketFramer;

constexpr size_t kCap = 4096;

struct Sink : PacketFramer::Sink {
  bool OnHeader(std::span<const uint8_t> header, int64_t& bodyLength) override {
    if (header.size() != 24) std::abort();
    bodyLength = KVL::Network::PacketHeader::Decode(header)->PacketLength();
    return true;
  }
  bool OnBody(std::span<const uint8_t> body) override {
    if (body.empty() || body.size() > kCap) std::abort();
    KVL::Network::PacketBody copy(std::vector<uint8_t>(body.begin(), body.end()));
    return copy.Buffer().size() == body.size();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte picks the chunk sizes; the rest is the stream.
  uint8_t seed = data[0];
  std::span<const uint8_t> stream(data + 1, size - 1);
  PacketFramer framer(24, kCap);
  Sink sink;
  size_t at = 0, step = 0;
  while (at < stream.size()) {
    size_t chunk = 1 + ((seed * 31u + step * 17u) % 97u);
    chunk = std::min(chunk, stream.size() - at);
    auto r = framer.Feed(stream.subspan(at, chunk), sink);
    if (framer.Capacity() > std::max(kCap, PacketFramer::kInitialBufferLength)) std::abort();
    if (r != PacketFramer::Result::Ok) break;
    at += chunk;
    ++step;
  }
  return 0;
}
