/*
 * Checks the CRC-32 and MD5 helpers against well-known check values, and the CRC also against
 * zlib. A Crc32 object takes data in pieces through HashCore and gives the result through Value.
 * GetCrc32 does the work in one call and returns four bytes, the highest first.
 */
#include "core/UtilityVerifier.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

#include "core/UtilityConverter.h"
#include "support/TempDir.h"

namespace {

using QuarnFramework::Utility::Converter;
using QuarnFramework::Utility::Verifier;

// The span borrows the string's bytes, so it must not be kept after the string is gone.
std::span<const uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

uint32_t ZlibCrc(const std::string& s) {
  return static_cast<uint32_t>(
      crc32(0L, reinterpret_cast<const Bytef*>(s.data()), static_cast<uInt>(s.size())));
}

TEST(Verifier, Crc32MatchesKnownVectorsAndZlib) {
  auto check = Verifier::GetCrc32(Bytes("123456789"));
  EXPECT_EQ((std::array<uint8_t, 4>{0xCB, 0xF4, 0x39, 0x26}), check);
  // GetInt32 takes the lowest byte first, so CB F4 39 26 is read as 0x2639F4CB, which is
  // 641332427.
  EXPECT_EQ(641332427, Converter::GetInt32(check));
  EXPECT_EQ((std::array<uint8_t, 4>{0, 0, 0, 0}), Verifier::GetCrc32(Bytes("")));

  std::string big;
  // i * 31 alone would repeat every 256 bytes; the added shift breaks that pattern.
  for (int i = 0; i < 100000; ++i) big += static_cast<char>(i * 31 + (i >> 7));
  for (const std::string& s : {std::string("a"), std::string("The quick brown fox"), big}) {
    Verifier::Crc32 crc;
    crc.HashCore(Bytes(s));
    EXPECT_EQ(ZlibCrc(s), crc.Value()) << s.size();
  }
}

TEST(Verifier, Crc32StreamsInPiecesAndSupportsOtherPolynomials) {
  Verifier::Crc32 crc;
  crc.HashCore(Bytes("1234"));
  crc.HashCore(Bytes("56789"));
  EXPECT_EQ(0xCBF43926u, crc.Value());
  // Drops the earlier state; without it the next call would continue the old checksum.
  crc.Initialize();
  crc.HashCore(Bytes("123456789"));
  EXPECT_EQ(0xCBF43926u, crc.Value());
  // CRC-32C (Castagnoli) check value.
  Verifier::Crc32 castagnoli(0x82F63B78u, 0xFFFFFFFFu);
  castagnoli.HashCore(Bytes("123456789"));
  EXPECT_EQ(0xE3069283u, castagnoli.Value());
}

TEST(Verifier, FileCrcIsAnErrorForMissingFiles) {
  kvltest::TempDir dir;
  dir.Write("empty.bin", "");
  dir.Write("check.bin", "123456789");
  EXPECT_EQ((std::array<uint8_t, 4>{0xCB, 0xF4, 0x39, 0x26}),
            Verifier::GetCrc32((dir / "check.bin").string()));
  // An empty file is valid and has CRC 0, unlike a missing file, which gives no value.
  EXPECT_EQ((std::array<uint8_t, 4>{0, 0, 0, 0}), Verifier::GetCrc32((dir / "empty.bin").string()));
  EXPECT_FALSE(Verifier::GetCrc32((dir / "missing.bin").string()).has_value());
  // A directory exists but is not a readable file, so it gives no value either.
  EXPECT_FALSE(Verifier::GetCrc32(dir.Path().string()).has_value());
}

TEST(Verifier, Md5IsLowerCaseHex) {
  EXPECT_EQ("d41d8cd98f00b204e9800998ecf8427e", Verifier::GetMD5(Bytes("")));
  EXPECT_EQ("900150983cd24fb0d6963f7d28e17f72", Verifier::GetMD5(Bytes("abc")));
}

}  // namespace
