// SHA-1 through OpenSSL EVP, written as 40 lower-case hex digits.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vdb {

class Sha1 {
 public:
  Sha1();
  ~Sha1();
  Sha1(const Sha1&) = delete;
  Sha1& operator=(const Sha1&) = delete;

  void Reset();
  void Update(const void* data, size_t size);
  // Ends the digest and starts a new one.
  std::array<uint8_t, 20> FinalBytes();
  std::string FinalHex();

  // Two lower-case hex digits per byte, in byte order.
  static std::string Hex(const uint8_t* data, size_t size);
  static std::string Of(std::string_view bytes);

 private:
  void* m_ctx;
};

}  // namespace vdb
