/*
 * Pins how the 24 header bytes are decoded, little-endian and without judging their values, and
 * how the body length is derived from the size field. Input too short for a header throws.
 */
#include "net/PacketHeader.h"

#include "support/ScriptedTcpServer.h"

#include <gtest/gtest.h>

using KVL::Network::PacketHeader;

TEST(PacketHeader, DecodesEveryFieldWithoutValidating) {
  std::vector<uint8_t> bytes{0x1B, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0x34, 0x12,
                             1,    0, 0, 0, 2, 0, 0, 0, 3, 0, 0,    0};
  auto h = PacketHeader::Decode(bytes);
  EXPECT_EQ(h->MsgSize(), 27u);
  EXPECT_EQ(h->MsgMagic(), 0u);  // any magic is accepted
  EXPECT_EQ(h->MsgType(), 7);
  EXPECT_EQ(h->MsgID(), 0x1234);
  EXPECT_EQ(h->MsgError(), 1u);
  EXPECT_EQ(h->MsgParams1(), 2u);
  EXPECT_EQ(h->MsgParams2(), 3u);
  // Size 27 less the 24 header bytes leaves 3.
  EXPECT_EQ(h->PacketLength(), 3);
}

TEST(PacketHeader, PacketLengthWrapsAsSigned32Bit) {
  struct Row {
    uint32_t msgSize;
    int length;
  } rows[] = {{24, 0},
              {10, -14},
              {0, -24},
              {0xFFFFFFFFu, -25},
              {0x80000000u + 24, INT32_MIN},
              {0x80000000u, 0x7FFFFFE8},
              {0x80000000u + 23, 0x7FFFFFFF}};
  // The length is the size minus 24, wrapped to a signed 32-bit value: 0x80000000 gives the large
  // positive 0x7FFFFFE8, while 24 more gives INT32_MIN.
  for (const auto& r : rows) {
    auto h = PacketHeader::Decode(kvltest::RawHeader(r.msgSize, 1));
    EXPECT_EQ(h->PacketLength(), r.length) << r.msgSize;
  }
}

TEST(PacketHeader, ShortInputIsRejected) {
  // One byte short of a full header.
  std::vector<uint8_t> bytes(23);
  EXPECT_THROW(PacketHeader::Decode(bytes), std::out_of_range);
}
