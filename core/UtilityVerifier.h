// Checksums of the framework toolbox: the system's own CRC-32 and MD5 text digests.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace QuarnFramework::Utility {

class Verifier {
 public:
  // CRC-32 as a streaming hash (reflected polynomial, seed, final inversion).
  class Crc32 {
   public:
    static constexpr uint32_t DefaultPolynomial = 0xEDB88320u;
    static constexpr uint32_t DefaultSeed = 0xFFFFFFFFu;

    Crc32();
    Crc32(uint32_t polynomial, uint32_t seed);

    void Initialize() { m_Hash = m_Seed; }
    void HashCore(std::span<const uint8_t> bytes);
    // The CRC, most significant byte first.
    std::array<uint8_t, 4> HashFinal() const;
    uint32_t Value() const { return ~m_Hash; }

   private:
    uint32_t m_Seed;
    const std::array<uint32_t, 256>* m_Table;
    std::array<uint32_t, 256> m_OwnTable{};
    uint32_t m_Hash;
  };

  // Four bytes, most significant first. Returned by value: no caller can change another's.
  static std::array<uint8_t, 4> GetCrc32(std::span<const uint8_t> bytes);
  // The CRC of a file's contents, read in blocks; nullopt when the file is missing or unreadable,
  // so a missing file is never mistaken for an empty one.
  static std::optional<std::array<uint8_t, 4>> GetCrc32(const std::string& fileName);
  // 32 lower-case hexadecimal digits.
  static std::string GetMD5(std::span<const uint8_t> bytes);
};

}  // namespace QuarnFramework::Utility
