/*
 * Checks gzip inflation against data packed by zlib itself, so the helper is not tested against
 * its own output. Round trips cover a single byte, a short text and 200000 bytes, and the second
 * test feeds damaged, foreign and too large input that must throw.
 */
#include "core/runtime/ZipHelper.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

#include "core/QuarnFrameworkException.h"

namespace {

using HostQuarnFramework::Runtime::ZipHelper;
using QuarnFramework::QuarnFrameworkException;

std::vector<uint8_t> GzipWithZlib(const std::string& text) {
  z_stream zs{};
  // Window bits of 15 give the largest window, and adding 16 makes zlib write a gzip wrapper
  // instead of its own.
  deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
  std::vector<uint8_t> out(deflateBound(&zs, text.size()) + 64);
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  zs.avail_in = static_cast<uInt>(text.size());
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  // The bound-sized buffer lets one Z_FINISH call complete the stream.
  EXPECT_EQ(Z_STREAM_END, deflate(&zs, Z_FINISH));
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

TEST(ZipHelper, InflatesWhatZlibDeflated) {
  ZipHelper zip;
  std::string big;
  for (int i = 0; i < 200000; ++i) big += static_cast<char>('a' + (i * 7 + i / 13) % 26);
  for (const std::string& text : {std::string("x"), std::string("tile layer data"), big}) {
    auto packed = GzipWithZlib(text);
    auto unpacked = zip.Decompress(packed);
    EXPECT_EQ(text, std::string(unpacked.begin(), unpacked.end()));
  }
  EXPECT_TRUE(zip.Decompress({}).empty());
}

TEST(ZipHelper, RejectsCorruptTruncatedAndOversizedInput) {
  ZipHelper zip;
  auto packed = GzipWithZlib(std::string(10000, 'q'));
  std::vector<uint8_t> truncated(packed.begin(), packed.begin() + packed.size() / 2);
  EXPECT_THROW(zip.Decompress(truncated), QuarnFrameworkException);
  std::vector<uint8_t> corrupt = packed;
  // zlib's plain gzip header takes 10 bytes, so bytes 12 and 13 lie in the compressed data.
  corrupt[12] ^= 0xFF;
  corrupt[13] ^= 0xFF;
  EXPECT_THROW(zip.Decompress(corrupt), QuarnFrameworkException);
  std::vector<uint8_t> notGzip = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_THROW(zip.Decompress(notGzip), QuarnFrameworkException);
  // The data inflates to 10000 bytes, over this limit of 1000.
  ZipHelper small(1000);
  EXPECT_THROW(small.Decompress(packed), QuarnFrameworkException);
}

}  // namespace
