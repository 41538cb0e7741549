// Byte XOR of the framework toolbox.
#include "core/UtilityEncryption.h"

#include "core/QuarnFrameworkException.h"

namespace QuarnFramework::Utility {

// Returns a copy of the input with its leading bytes XORed; a second call with the same code and
// length restores the original, because XOR undoes itself.
std::vector<uint8_t> Encryption::GetXorBytes(std::span<const uint8_t> bytes,
                                             std::span<const uint8_t> code, int length) {
  if (code.empty()) throw QuarnFrameworkException("Code length is invalid.");
  std::vector<uint8_t> result(bytes.begin(), bytes.end());
  size_t n = (length < 1 || static_cast<size_t>(length) > result.size())
                 ? result.size()
                 : static_cast<size_t>(length);
  // With a 3-byte code, byte 4 is XORed with code[1].
  for (size_t i = 0; i < n; ++i) result[i] ^= code[i % code.size()];
  return result;
}

}  // namespace QuarnFramework::Utility
