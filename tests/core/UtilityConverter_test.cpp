/*
 * Covers conversion between values and bytes, between pixels and lengths, and XOR over a byte
 * prefix. The screen DPI is shared by the whole process, so its test sets it back to 0, which
 * counts as unset, when it ends.
 */
#include "core/UtilityConverter.h"

#include <gtest/gtest.h>

#include "core/QuarnFrameworkException.h"
#include "core/UtilityEncryption.h"

namespace {

using QuarnFramework::QuarnFrameworkException;
using QuarnFramework::Utility::Converter;
using QuarnFramework::Utility::Encryption;

TEST(Converter, BytesRoundTripLittleEndian) {
  EXPECT_TRUE(Converter::IsLittleEndian());
  EXPECT_EQ((std::vector<uint8_t>{0x04, 0x03, 0x02, 0x01}),
            Converter::GetBytes(int32_t{0x01020304}));
  // The leading 9 is padding, so the value starts at offset 1.
  std::vector<uint8_t> b = {9, 0x04, 0x03, 0x02, 0x01};
  EXPECT_EQ(0x01020304, Converter::GetInt32(b, 1));
  EXPECT_EQ(-2, Converter::GetInt64(Converter::GetBytes(int64_t{-2})));
  EXPECT_EQ(1.5f, Converter::GetSingle(Converter::GetBytes(1.5f)));
  EXPECT_EQ(u'x', Converter::GetChar(Converter::GetBytes(u'x')));
  EXPECT_EQ("h\xC3\xA9", Converter::GetString(Converter::GetBytes(std::string_view("h\xC3\xA9"))));
  // From offset 2 only 3 of the 5 bytes remain, one short of an int32.
  EXPECT_THROW(Converter::GetInt32(b, 2), QuarnFrameworkException);
  EXPECT_THROW(Converter::GetInt16(b, 99), QuarnFrameworkException);
}

TEST(Converter, UnitConversionsNeedTheDpi) {
  Converter::SetScreenDpi(0);
  try {
    Converter::GetInchesFromPixels(10);
    FAIL();
  } catch (const QuarnFrameworkException& e) {
    EXPECT_STREQ("You must set screen DPI first.", e.what());
  }
  Converter::SetScreenDpi(96);
  EXPECT_FLOAT_EQ(1.0f, Converter::GetInchesFromPixels(96));
  // 96 pixels at 96 DPI are 1 inch, which is 2.54 cm.
  EXPECT_FLOAT_EQ(2.54f, Converter::GetCentimetersFromPixels(96));
  EXPECT_FLOAT_EQ(96.0f, Converter::GetPixelsFromInches(1));
  EXPECT_NEAR(96.0f, Converter::GetPixelsFromCentimeters(2.54f), 1e-3);
  Converter::SetScreenDpi(0);
}

TEST(Encryption, XorsTheRequestedPrefix) {
  std::vector<uint8_t> bytes = {1, 2, 3, 4, 5};
  std::vector<uint8_t> code = {0xF0, 0x0F};
  // The two-byte code repeats, so a length of 3 uses F0, 0F, F0 and leaves 4 and 5 as they were.
  EXPECT_EQ((std::vector<uint8_t>{1 ^ 0xF0, 2 ^ 0x0F, 3 ^ 0xF0, 4, 5}),
            Encryption::GetXorBytes(bytes, code, 3));
  // A length of 0 covers the whole input.
  EXPECT_EQ((std::vector<uint8_t>{1 ^ 0xF0, 2 ^ 0x0F, 3 ^ 0xF0, 4 ^ 0x0F, 5 ^ 0xF0}),
            Encryption::GetXorBytes(bytes, code, 0));
  // A length beyond the 5 bytes is accepted and gives the same result as the quick form.
  EXPECT_EQ(Encryption::GetXorBytes(bytes, code, 99), Encryption::GetQuickXorBytes(bytes, code));
  EXPECT_THROW(Encryption::GetXorBytes(bytes, {}, 3), QuarnFrameworkException);
}

}  // namespace
