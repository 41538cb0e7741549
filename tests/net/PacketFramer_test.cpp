/*
 * Drives the framer with byte streams cut in different ways and checks what comes out on the other
 * side. Each test builds a stream of 24-byte headers and bodies, passes it to Feed, and reads the
 * calls collected by a recording sink. The sink takes part in the framing: its OnHeader works out
 * the body length that the framer then collects for OnBody. The failure tests cover lengths above
 * the limit and a sink that refuses a header.
 */
#include "net/PacketFramer.h"

#include "support/ScriptedTcpServer.h"

#include <gtest/gtest.h>

namespace packet_framer_test_local {

using kvltest::Bytes;
using kvltest::Concat;
using kvltest::Frame;
using kvltest::RawHeader;
using QuarnFramework::Network::PacketFramer;

namespace {

// Records what the framer hands over, reading the body length the way the game header does.
struct Recorder : PacketFramer::Sink {
  std::vector<Bytes> headers, bodies;
  // Number of headers to accept before refusing one. The default of -1 never equals a count, so
  // nothing is refused.
  int stopAtHeader = -1;

  bool OnHeader(std::span<const uint8_t> h, int64_t& bodyLength) override {
    // The test comes before the push, so a refused header is not recorded.
    if (static_cast<int>(headers.size()) == stopAtHeader) return false;
    headers.emplace_back(h.begin(), h.end());
    uint32_t size = h[0] | h[1] << 8 | h[2] << 16 | uint32_t(h[3]) << 24;
    // The announced size includes the 24 header bytes. The subtraction wraps in unsigned
    // arithmetic and is then read as signed, so 10 gives -14 and 0xFFFFFFFF gives -25.
    bodyLength = static_cast<int32_t>(size - 24u);
    return true;
  }
  bool OnBody(std::span<const uint8_t> b) override {
    bodies.emplace_back(b.begin(), b.end());
    return true;
  }
};

Bytes Pattern(size_t n, uint8_t seed) {
  Bytes b(n);
  // A step of 31 visits all 256 byte values before repeating, so a lost, doubled or shifted byte
  // shows up in a comparison.
  for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(seed + i * 31);
  return b;
}

}  // namespace

TEST(PacketFramer, SplitAtEveryOffsetGivesTheSameMessages) {
  Bytes a = Pattern(5, 1), b = Pattern(40, 2);
  Bytes stream = Concat({Frame(1, a), Frame(2, {}), Frame(3, b)});
  for (size_t cut1 = 0; cut1 <= stream.size(); ++cut1) {
    // The second cut starts at the first, so the middle piece can be empty, and so can the outer
    // ones. Feed must accept empty input at any point.
    for (size_t cut2 = cut1; cut2 <= stream.size(); cut2 += 7) {
      PacketFramer framer(24);
      Recorder rec;
      std::span<const uint8_t> s(stream);
      ASSERT_EQ(framer.Feed(s.subspan(0, cut1), rec), PacketFramer::Result::Ok);
      ASSERT_EQ(framer.Feed(s.subspan(cut1, cut2 - cut1), rec), PacketFramer::Result::Ok);
      ASSERT_EQ(framer.Feed(s.subspan(cut2), rec), PacketFramer::Result::Ok);
      ASSERT_EQ(rec.headers.size(), 3u) << cut1 << "/" << cut2;
      // The second message has no body: it produces a header call but no OnBody call, hence three
      // headers and two bodies.
      ASSERT_EQ(rec.bodies.size(), 2u);
      EXPECT_EQ(rec.bodies[0], a);
      EXPECT_EQ(rec.bodies[1], b);
      EXPECT_EQ(rec.headers[1], Frame(2, {}));
      EXPECT_EQ(framer.Held(), 0u);
    }
  }
}

TEST(PacketFramer, OneByteAtATimeAndManyPerChunk) {
  std::vector<Bytes> frames;
  for (int i = 0; i < 50; ++i) frames.push_back(Frame(i, Pattern(i, i)));
  Bytes stream = Concat(frames);
  PacketFramer bulk(24);
  Recorder all;
  ASSERT_EQ(bulk.Feed(stream, all), PacketFramer::Result::Ok);
  EXPECT_EQ(all.headers.size(), 50u);
  EXPECT_EQ(all.bodies.size(), 49u);  // message 0 has no body

  PacketFramer trickle(24);
  Recorder one;
  // The span points at the loop variable, which the next pass overwrites, so the framer has to
  // copy each byte it still needs.
  for (uint8_t byte : stream) ASSERT_EQ(trickle.Feed({&byte, 1}, one), PacketFramer::Result::Ok);
  EXPECT_EQ(one.headers, all.headers);
  EXPECT_EQ(one.bodies, all.bodies);
}

TEST(PacketFramer, ShortAndNegativeSizesEndWithTheHeader) {
  // MsgSize 10 announces -14 bytes: the next bytes are read as a new header.
  Bytes stream = Concat({RawHeader(10, 1), RawHeader(0xFFFFFFFFu, 2), Frame(3, {9})});
  PacketFramer framer(24);
  Recorder rec;
  ASSERT_EQ(framer.Feed(stream, rec), PacketFramer::Result::Ok);
  ASSERT_EQ(rec.headers.size(), 3u);
  ASSERT_EQ(rec.bodies.size(), 1u);
  EXPECT_EQ(rec.bodies[0], Bytes{9});
}

TEST(PacketFramer, OversizeHeaderFailsWithoutAllocating) {
  // With a limit of 1000 these announce bodies of 2147483623, 2147483647 and 1001 bytes. The last
  // is the smallest length that must be refused.
  for (uint32_t size : {0x7FFFFFFFu, 0x80000000u + 23, 1000u + 24 + 1}) {
    PacketFramer framer(24, 1000);
    Recorder rec;
    size_t before = framer.Capacity();
    // The first body is exactly 1000 bytes, the largest the limit lets through. The 64 bytes after
    // the bad header must not be read as a message.
    Bytes stream = Concat({Frame(1, Pattern(1000, 0)), RawHeader(size, 2), Pattern(64, 1)});
    EXPECT_EQ(framer.Feed(stream, rec), PacketFramer::Result::Oversize) << size;
    EXPECT_EQ(rec.bodies.size(), 1u);  // the message before it is whole
    EXPECT_EQ(framer.Capacity(), before);
    EXPECT_EQ(framer.RejectedLength(), static_cast<int32_t>(size - 24u));
    // It stays failed until reset.
    EXPECT_EQ(framer.Feed(Frame(3, {}), rec), PacketFramer::Result::Oversize);
    framer.Reset();
    EXPECT_EQ(framer.Feed(Frame(3, {}), rec), PacketFramer::Result::Ok);
  }
}

TEST(PacketFramer, LargeSplitBodyGrowsTheBufferOnce) {
  Bytes body = Pattern(200000, 5);
  Bytes stream = Frame(1, body);
  PacketFramer framer(24);
  Recorder rec;
  std::span<const uint8_t> s(stream);
  // The stream is 200024 bytes, so it arrives as three pieces of 65536 and a last one of 3416.
  for (size_t at = 0; at < s.size(); at += 65536)
    ASSERT_EQ(framer.Feed(s.subspan(at, std::min<size_t>(65536, s.size() - at)), rec),
              PacketFramer::Result::Ok);
  ASSERT_EQ(rec.bodies.size(), 1u);
  EXPECT_EQ(rec.bodies[0], body);
  // The buffer ends at exactly the body length, without room for the header.
  EXPECT_EQ(framer.Capacity(), 200000u);
}

TEST(PacketFramer, SinkRefusalStopsTheStream) {
  PacketFramer framer(24);
  Recorder rec;
  // The header at index 1 is refused, so message 1 arrives whole and message 3 is never reached.
  rec.stopAtHeader = 1;
  EXPECT_EQ(framer.Feed(Concat({Frame(1, {1}), Frame(2, {2}), Frame(3, {3})}), rec),
            PacketFramer::Result::Stopped);
  EXPECT_EQ(rec.bodies.size(), 1u);
}

}  // namespace packet_framer_test_local
