/*
 * Checks digests against known values, for input given whole and in pieces, and the conversion of
 * bytes to hex by itself.
 */
#include "update/Sha1.h"

#include <gtest/gtest.h>

namespace {

TEST(Sha1, KnownDigestsInLowerCaseHex) {
  EXPECT_EQ(vdb::Sha1::Of(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
  EXPECT_EQ(vdb::Sha1::Of("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  vdb::Sha1 h;
  // Where the input is split must not matter: "a" then "bc" hashes like "abc".
  h.Update("a", 1);
  h.Update("bc", 2);
  EXPECT_EQ(h.FinalHex(), "a9993e364706816aba3e25717850c26c9cd0d89d");
  // Final starts a new digest.
  EXPECT_EQ(h.FinalHex(), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
}

TEST(Sha1, HexIsTwoDigitsPerByteInByteOrder) {
  const uint8_t bytes[] = {0x00, 0x0f, 0xa0, 0xff};
  EXPECT_EQ(vdb::Sha1::Hex(bytes, 4), "000fa0ff");
}

}  // namespace
