/*
 * Checks that image sizes and sound lengths are read from the headers of hand-made files, without
 * any pixel or sample being decoded. Broken or unknown data still gives an asset, with a size or
 * length of zero.
 */
#include "host/content/Assets.h"

#include <gtest/gtest.h>

namespace {

// The first 16 bytes are the signature, the header chunk's length 13 and its type; the explicit
// count keeps the zero bytes. Width and height follow, high byte first, and five zeros complete
// the 13.
std::string Png(uint32_t w, uint32_t h) {
  std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (uint32_t v : {w, h})
    for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<char>((v >> s) & 0xff));
  return b + std::string(5, '\0');
}

// Writes the lowest bytes of v, low byte first, as WAVE headers need.
std::string Le(uint32_t v, int bytes) {
  std::string b;
  for (int i = 0; i < bytes; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  return b;
}

TEST(Texture2D, SizeComesFromPngOrJpegHeaders) {
  auto png = host::Texture2D::FromEncodedBytes("icon", Png(64, 32));
  EXPECT_EQ(png->GetWidth(), 64);
  EXPECT_EQ(png->GetHeight(), 32);
  // SOI, an APP0 segment, then a baseline frame of 20x10.
  std::string jpeg("\xff\xd8\xff\xe0\x00\x04\x00\x00\xff\xc0\x00\x0b\x08\x00\x0a\x00\x14", 17);
  auto jpg = host::Texture2D::FromEncodedBytes("photo", jpeg);
  EXPECT_EQ(jpg->GetWidth(), 20);
  EXPECT_EQ(jpg->GetHeight(), 10);
  for (const std::string& broken :
       {std::string("junk"), Png(1, 1).substr(0, 20), std::string("\xff\xd8\xff\xe0\x00\x00", 6)}) {
    auto t = host::Texture2D::FromEncodedBytes("x", broken);
    // The dimensions are unknown, but the bytes are kept.
    EXPECT_EQ(t->GetWidth(), 0);
    EXPECT_EQ(t->GetByteSize(), broken.size());
  }
}

TEST(AudioClip, LengthComesFromWaveHeader) {
  // 2 channels, 8000 Hz, 16-bit: 4 bytes a frame, 16000 data bytes = 0.5 s.
  std::string wav = "RIFF" + Le(0, 4) + "WAVE" + "fmt " + Le(16, 4) + Le(1, 2) + Le(2, 2) +
                    Le(8000, 4) + Le(32000, 4) + Le(4, 2) + Le(16, 2) + "data" + Le(16000, 4) +
                    std::string(16000, '\0');
  auto clip = host::AudioClip::FromEncodedBytes("beep", wav);
  EXPECT_EQ(clip->GetChannels(), 2);
  EXPECT_EQ(clip->GetFrequency(), 8000);
  EXPECT_EQ(clip->GetSamples(), 4000);
  EXPECT_FLOAT_EQ(clip->GetLength(), 0.5f);
  // A data chunk that claims more than the file holds counts only what is there.
  auto cut = host::AudioClip::FromEncodedBytes("cut", wav.substr(0, wav.size() - 8000));
  // The cut leaves 8000 data bytes, which at 4 bytes a frame makes 2000.
  EXPECT_EQ(cut->GetSamples(), 2000);
  EXPECT_EQ(host::AudioClip::FromEncodedBytes("ogg", "OggS....")->GetLength(), 0.0f);
}

}  // namespace
