/*
 * Checks the way a map layer goes from text to tiles: Base64, then GZip, then 32-bit cells whose
 * low sixteen bits are kept as signed values. The codec's own encoders make the input, and tests
 * damage the text or the bytes in between. A failed step gives a false result and puts the reason
 * in error. How far the stream is read depends on the number of cells asked for, which also
 * decides whether its trailer is checked.
 */
#include "maps/tile/TileLayerCodec.h"

#include <gtest/gtest.h>
#include <zlib.h>

using KVL::WorldMap::TileLayerCodec;

namespace {

// The high halves must vanish: 65536 is 0x10000 and gives 0, 0x80000005 gives 5, and 0x0001FFFF
// leaves 0xFFFF, which is -1 as a signed value.
const std::vector<int32_t> kInts = {0, 5, 65536, static_cast<int32_t>(0x80000005u), 7, 0x0001FFFF};
const std::vector<int16_t> kTiles = {0, 5, 0, 5, 7, -1};

TEST(TileLayerCodec, DecodesLowSixteenBitsSigned) {
  std::string error;
  auto tiles = TileLayerCodec::Decode(TileLayerCodec::Encode(kInts), 6, error);
  ASSERT_TRUE(tiles) << error;
  EXPECT_EQ(kTiles, *tiles);
}

TEST(TileLayerCodec, IgnoresTrailingCellsAndWhitespace) {
  auto more = kInts;
  more.insert(more.end(), {1, 2, 3, 4});
  std::string text = TileLayerCodec::Encode(more);
  std::string wrapped;
  // Breaks fall before characters 0, 7, 14 and so on, so many of them split a Base64 group of
  // four.
  for (size_t i = 0; i < text.size(); ++i)
    wrapped += (i % 7 == 0 ? "\n  " : "") + text.substr(i, 1);
  std::string error;
  auto tiles = TileLayerCodec::Decode(wrapped, 6, error);
  ASSERT_TRUE(tiles) << error;
  EXPECT_EQ(kTiles, *tiles);
}

TEST(TileLayerCodec, DecodesEveryLayerLength) {
  // Lengths around the groups of eight cells the decoder gathers at once, signs mixed.
  for (int64_t n : {1, 7, 8, 9, 16, 23, 1001}) {
    std::vector<int32_t> ints;
    std::vector<int16_t> want;
    for (int64_t i = 0; i < n; ++i) {
      // The large odd factor, taken modulo 2^32, fills both halves of the cell and mixes signs: i
      // = 1 has the low half 0x79B1, which is 31153, and i = 2 has 0xF362, which is -3230.
      const auto v = static_cast<int32_t>(static_cast<uint32_t>(i * 2654435761u));
      ints.push_back(v);
      want.push_back(static_cast<int16_t>(static_cast<uint16_t>(v)));
    }
    std::string error;
    auto tiles = TileLayerCodec::Decode(TileLayerCodec::Encode(ints), n, error);
    ASSERT_TRUE(tiles) << n << ": " << error;
    EXPECT_EQ(want, *tiles) << n;
  }
}

TEST(TileLayerCodec, Base64ReportsTheOffsetOfABadCharacterInLongText) {
  // 300 bytes make exactly 400 characters without padding, so the last offset tested, 399, is a
  // data character and not an equals sign.
  std::vector<uint8_t> bytes(300, 0x5a);
  std::string text = TileLayerCodec::EncodeBase64(bytes);
  for (size_t at : {size_t{0}, size_t{1}, size_t{203}, text.size() - 1}) {
    std::string bad = text;
    bad[at] = '*';
    std::string error;
    EXPECT_FALSE(TileLayerCodec::DecodeBase64(bad, error));
    EXPECT_EQ("not Base64 at offset " + std::to_string(at), error);
  }
}

TEST(TileLayerCodec, Base64RoundTripsEveryTailLength) {
  // Lengths 0 to 6 cover the empty input and each remainder modulo 3, and so no padding, one
  // equals sign and two.
  for (size_t n = 0; n < 7; ++n) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < n; ++i) bytes.push_back(static_cast<uint8_t>(250 - i * 40));
    std::string error;
    auto back = TileLayerCodec::DecodeBase64(TileLayerCodec::EncodeBase64(bytes), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(bytes, *back);
  }
}

TEST(TileLayerCodec, BrokenInputFailsWithReason) {
  const std::string good = TileLayerCodec::Encode(kInts);
  std::string notGzip = TileLayerCodec::EncodeBase64({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  std::string error;
  auto gz = TileLayerCodec::DecodeBase64(good, error);
  std::vector<uint8_t> cut(gz->begin(), gz->begin() + static_cast<long>(gz->size() / 2));
  // The trailer's CRC-32 and length, each with one bit flipped.
  std::vector<uint8_t> badCrc = *gz, badLength = *gz;
  // The trailer is the last eight bytes, so these are the first byte of the checksum and the first
  // byte of the length.
  badCrc[badCrc.size() - 8] ^= 0x10;
  badLength[badLength.size() - 4] ^= 0x01;
  // Each row pairs an input with a part of the expected reason. "QUJD=Q" goes on after padding,
  // and "QUJDR" leaves a single character, whose six bits cannot fill a byte. The rows with a
  // damaged trailer ask for all 6 cells, so the end of the stream is reached and the checksum is
  // judged.
  struct Row {
    std::string text;
    int64_t cells;
    std::string fragment;
  } rows[] = {
      {"ab$d", 6, "not Base64"},
      {"QUJD=Q", 6, "not Base64"},
      {"QUJDR", 6, "ends inside"},
      {notGzip, 6, "not a GZip"},
      {TileLayerCodec::EncodeBase64(cut), 6, "cells"},
      {good, 7, "holds 6 cells, 7 wanted"},
      {TileLayerCodec::EncodeBase64(badCrc), 6, "checksum"},
      {TileLayerCodec::EncodeBase64(badLength), 6, "checksum"},
      {good, 0, "out of range"},
      {good, TileLayerCodec::kMaxCells + 1, "out of range"},
  };
  for (auto& r : rows) {
    std::string e;
    EXPECT_FALSE(TileLayerCodec::Decode(r.text, r.cells, e)) << r.text;
    EXPECT_NE(std::string::npos, e.find(r.fragment)) << r.text << ": " << e;
  }
}

TEST(TileLayerCodec, ALongerLayerIsReadOnlyAsFarAsTheCellsAsked) {
  // The trailer lies past the cells asked, so it is never reached and never judged.
  auto more = kInts;
  more.insert(more.end(), {1, 2, 3, 4});
  std::string error;
  auto gz = TileLayerCodec::DecodeBase64(TileLayerCodec::Encode(more), error);
  (*gz)[gz->size() - 8] ^= 0x10;
  auto tiles = TileLayerCodec::Decode(TileLayerCodec::EncodeBase64(*gz), 6, error);
  ASSERT_TRUE(tiles) << error;
  EXPECT_EQ(kTiles, *tiles);
  // Asking for all ten cells reaches the trailer, so the same bytes that passed above now fail.
  EXPECT_FALSE(TileLayerCodec::Decode(TileLayerCodec::EncodeBase64(*gz), 10, error));
  EXPECT_NE(std::string::npos, error.find("checksum")) << error;
}

TEST(TileLayerCodec, InflatesNoMoreThanAsked) {
  // A large, highly compressible stream: only the asked prefix is produced.
  std::vector<int32_t> big(1 << 20, 3);
  std::string error;
  auto gz = TileLayerCodec::DecodeBase64(TileLayerCodec::Encode(big), error);
  // The limit counts bytes, not cells: 16 bytes are four cells out of 4 MiB.
  auto raw = TileLayerCodec::InflatePrefix(*gz, 16, error);
  ASSERT_TRUE(raw) << error;
  EXPECT_EQ(16u, raw->size());
}

}  // namespace
