/*
 * Checks that a ByteBuffer writes integers low byte first, reads them back in the same order, and
 * stays either a writer or a reader for good.
 */
#include "net/ByteBuffer.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(ByteBuffer, WritesLittleEndianAndReadsBack) {
  ByteBuffer w;
  EXPECT_TRUE(w.IsWriter());
  w.WriteUInt(0xF1E2D3C4);
  w.WriteUShort(0x1234);
  // In two's complement -2 is 0xFFFFFFFE, hence FE first and then three FF bytes.
  w.WriteInt(-2);
  w.WriteByte(0xAB);
  auto bytes = w.ToBytes();
  std::vector<uint8_t> expected{0xC4, 0xD3, 0xE2, 0xF1, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0xAB};
  EXPECT_EQ(bytes, expected);

  ByteBuffer r(&bytes);
  EXPECT_FALSE(r.IsWriter());
  EXPECT_EQ(r.ReadUInt(), 0xF1E2D3C4u);
  EXPECT_EQ(r.ReadUShort(), 0x1234);
  EXPECT_EQ(r.ReadInt(), -2);
  EXPECT_EQ(r.ReadByte(), 0xAB);
  EXPECT_THROW(r.ReadByte(), std::out_of_range);
}

TEST(ByteBuffer, KeepsOneModeAndRefusesUseAfterClose) {
  // A null source gives an empty writer; the cast selects the pointer constructor.
  ByteBuffer fromNothing(static_cast<const std::vector<uint8_t>*>(nullptr));
  EXPECT_TRUE(fromNothing.IsWriter());
  EXPECT_THROW(fromNothing.ReadInt(), std::logic_error);

  std::vector<uint8_t> three{1, 2, 3};
  ByteBuffer reader(&three);
  EXPECT_THROW(reader.WriteByte(1), std::logic_error);
  EXPECT_THROW(reader.ReadInt(), std::out_of_range);  // only three bytes

  ByteBuffer w;
  w.WriteInt(1);
  w.Close();
  EXPECT_THROW(w.ToBytes(), std::logic_error);
  EXPECT_THROW(w.WriteInt(1), std::logic_error);
}
