// The system's own CRC-32 table and MD5 through the crypto library.
#include "core/UtilityVerifier.h"

#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace QuarnFramework::Utility {

namespace {

// Computes CRC-32 values through a 256-entry table and MD5 digests through OpenSSL. Each table
// entry holds the effect of eight single-bit steps on one byte value, so HashCore needs one lookup
// per byte. The running hash stays uninverted between HashCore calls and is inverted only when
// read, which lets a file fed in blocks give the same result as one buffer.
std::array<uint32_t, 256> BuildTable(uint32_t polynomial) {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ polynomial : c >> 1;
    table[n] = c;
  }
  return table;
}

// Built on first use and kept until the program ends, so pointers to it stay valid; C++ makes this
// initialisation thread-safe.
const std::array<uint32_t, 256>& DefaultTable() {
  static const std::array<uint32_t, 256> table = BuildTable(Verifier::Crc32::DefaultPolynomial);
  return table;
}

}  // namespace

Verifier::Crc32::Crc32() : m_Seed(DefaultSeed), m_Table(&DefaultTable()), m_Hash(DefaultSeed) {}

Verifier::Crc32::Crc32(uint32_t polynomial, uint32_t seed) : m_Seed(seed), m_Hash(seed) {
  if (polynomial == DefaultPolynomial) {
    m_Table = &DefaultTable();
  } else {
    m_OwnTable = BuildTable(polynomial);
    m_Table = &m_OwnTable;
  }
}

void Verifier::Crc32::HashCore(std::span<const uint8_t> bytes) {
  const auto& table = *m_Table;
  uint32_t hash = m_Hash;
  // The low byte picks the entry and the other 24 bits move down. From 0xFFFFFFFF, byte 0 picks
  // entry 0xFF and leaves 0x2DFD1072, which Value inverts to 0xD202EF8D.
  for (uint8_t b : bytes) hash = table[(hash ^ b) & 0xFF] ^ (hash >> 8);
  m_Hash = hash;
}

std::array<uint8_t, 4> Verifier::Crc32::HashFinal() const {
  // Reading leaves m_Hash unchanged, so more bytes can still be added afterwards.
  uint32_t value = Value();
  return {static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
          static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
}

std::array<uint8_t, 4> Verifier::GetCrc32(std::span<const uint8_t> bytes) {
  Crc32 crc;
  crc.HashCore(bytes);
  return crc.HashFinal();
}

std::optional<std::array<uint8_t, 4>> Verifier::GetCrc32(const std::string& fileName) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(fileName, ec)) return std::nullopt;
  std::ifstream in(fileName, std::ios::binary);
  if (!in) return std::nullopt;
  Crc32 crc;
  std::vector<uint8_t> block(size_t{64} * 1024);
  while (in) {
    in.read(reinterpret_cast<char*>(block.data()), static_cast<std::streamsize>(block.size()));
    // The last, short read sets the fail state but still delivers bytes, so they are hashed before
    // the loop condition is tested again. A 100 KiB file arrives as 64 and then 36 KiB.
    std::streamsize got = in.gcount();
    if (got > 0) crc.HashCore(std::span<const uint8_t>(block.data(), static_cast<size_t>(got)));
  }
  // Reaching the end sets only eof and fail; bad means a real read error, and a partial CRC must
  // not be returned.
  if (in.bad()) return std::nullopt;
  return crc.HashFinal();
}

std::string Verifier::GetMD5(std::span<const uint8_t> bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
  static const char* kHex = "0123456789abcdef";
  std::string text;
  text.reserve(static_cast<size_t>(length) * 2);
  for (unsigned int i = 0; i < length; ++i) {
    // The high half comes first, so byte 0x0A becomes "0a".
    text += kHex[digest[i] >> 4];
    text += kHex[digest[i] & 0xF];
  }
  return text;
}

}  // namespace QuarnFramework::Utility
