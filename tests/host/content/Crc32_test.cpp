// The folded checksum gives zlib's values for every length, alignment and running value, so a
// stored entry is accepted or refused exactly as through libzip.
#include "host/content/Crc32.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <vector>

TEST(Crc32, MatchesZlibOverLengthsAlignmentsAndRunningValues) {
  std::mt19937 rng(5);
  std::vector<uint8_t> bytes(300000);
  for (auto& b : bytes) b = static_cast<uint8_t>(rng());
  for (size_t size :
       {0u, 1u, 15u, 16u, 63u, 64u, 65u, 79u, 80u, 127u, 128u, 4096u, 262144u, 299990u})
    for (size_t offset : {0u, 1u, 7u})
      for (uint32_t start : {0u, 0xffffffffu, 0x12345678u}) {
        const uint8_t* p = bytes.data() + offset;
        EXPECT_EQ(host::Crc32(start, p, size), crc32_z(start, p, size))
            << size << " at " << offset << " from " << start;
      }
  // Pieces chained give the value of the whole, as the loader reads it.
  uint32_t chained = 0;
  for (size_t done = 0; done < bytes.size(); done += 70001)
    chained =
        host::Crc32(chained, bytes.data() + done, std::min<size_t>(70001, bytes.size() - done));
  EXPECT_EQ(chained, crc32_z(0, bytes.data(), bytes.size()));
}
