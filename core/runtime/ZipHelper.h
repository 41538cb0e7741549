// The default zip helper: GZip decompression over zlib.
#pragma once

#include <cstddef>

#include "core/UtilityHelpers.h"

namespace HostQuarnFramework::Runtime {

class ZipHelper : public QuarnFramework::Utility::Zip::IZipHelper {
 public:
  // Inflated content beyond this many bytes is refused: the input comes from content files.
  static constexpr size_t kDefaultMaxOutputBytes = size_t{256} << 20;

  explicit ZipHelper(size_t maxOutputBytes = kDefaultMaxOutputBytes)
      : m_maxOutputBytes(maxOutputBytes) {}

  // Not provided: logs the fatal framework message and returns nothing.
  std::vector<uint8_t> Compress(std::span<const uint8_t> bytes) override;
  // One GZip stream inflated whole; an empty input gives an empty result. Corrupt, truncated or
  // oversized input raises QuarnFrameworkException naming the problem.
  std::vector<uint8_t> Decompress(std::span<const uint8_t> bytes) override;

 private:
  size_t m_maxOutputBytes;
};

}  // namespace HostQuarnFramework::Runtime
