// EVP-backed SHA-1.
#include "update/Sha1.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace vdb {

// Streams bytes through one OpenSSL context owned by the object: Update adds data, FinalBytes and
// FinalHex close the digest and begin the next, and Of does it all for one text.
Sha1::Sha1() : m_ctx(EVP_MD_CTX_new()) {
  if (!m_ctx) throw std::bad_alloc();
  Reset();
}

Sha1::~Sha1() {
  EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(m_ctx));
}

void Sha1::Reset() {
  EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(m_ctx), EVP_sha1(), nullptr);
}

void Sha1::Update(const void* data, size_t size) {
  // A null pointer with size 0 never reaches OpenSSL.
  if (size) EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(m_ctx), data, size);
}

std::array<uint8_t, 20> Sha1::FinalBytes() {
  std::array<uint8_t, 20> out{};
  unsigned int len = 0;
  EVP_DigestFinal_ex(static_cast<EVP_MD_CTX*>(m_ctx), out.data(), &len);
  // A finished context takes no more data until it is initialised again.
  Reset();
  return out;
}

std::string Sha1::FinalHex() {
  auto d = FinalBytes();
  return Hex(d.data(), d.size());
}

std::string Sha1::Hex(const uint8_t* data, size_t size) {
  static const char kHex[] = "0123456789abcdef";
  std::string out(size * 2, '0');
  for (size_t i = 0; i < size; ++i) {
    // High half first: 0xa3 becomes "a3".
    out[2 * i] = kHex[data[i] >> 4];
    out[2 * i + 1] = kHex[data[i] & 15];
  }
  return out;
}

std::string Sha1::Of(std::string_view bytes) {
  Sha1 h;
  h.Update(bytes.data(), bytes.size());
  return h.FinalHex();
}

}  // namespace vdb
