// Byte XOR of the framework toolbox.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace QuarnFramework::Utility {

class Encryption {
 public:
  static constexpr int QuickEncryptLength = 220;

  // A copy whose first length bytes (all of them when length < 1 or beyond the end) are XORed
  // with code repeated; an empty code raises "Code length is invalid.".
  static std::vector<uint8_t> GetXorBytes(std::span<const uint8_t> bytes,
                                          std::span<const uint8_t> code, int length);
  static std::vector<uint8_t> GetQuickXorBytes(std::span<const uint8_t> bytes,
                                               std::span<const uint8_t> code) {
    return GetXorBytes(bytes, code, QuickEncryptLength);
  }
};

}  // namespace QuarnFramework::Utility
