// Folding four 128-bit lanes by carry-less multiplication, then a Barrett reduction; the
// constants are powers of x modulo the bit-reflected polynomial 0x1db710641.
#include "host/content/Crc32.h"

#include <zlib.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace host {
namespace {

#if defined(__x86_64__)
// Crc32 hands the whole 16-byte blocks of longer inputs to Fold and leaves the tail, or the entire
// input where folding is unavailable, to zlib. The target attribute enables the special
// instructions for the marked functions alone, so they may run only after CanFold has said yes.
#define KVL_FOLD_TARGET __attribute__((target("pclmul,sse4.1")))

KVL_FOLD_TARGET inline __m128i Load(const uint8_t* at) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// Moves x ahead over the data: each 64-bit half is multiplied by its own half of `key`, and both
// products are XORed onto the block at the new position. The key must therefore match the distance
// moved.
KVL_FOLD_TARGET inline __m128i FoldInto(__m128i x, __m128i key, __m128i next) {
  const __m128i lo = _mm_clmulepi64_si128(x, key, 0x00);
  const __m128i hi = _mm_clmulepi64_si128(x, key, 0x11);
  return _mm_xor_si128(_mm_xor_si128(hi, lo), next);
}

// Takes the register form of the running value (inverted) and at least 64 bytes, a multiple of
// 16; returns the register form.
KVL_FOLD_TARGET uint32_t Fold(const uint8_t* p, size_t n, uint32_t crc) {
  alignas(16) static const uint64_t k1k2[] = {0x0154442bd4, 0x01c6e41596};
  alignas(16) static const uint64_t k3k4[] = {0x01751997d0, 0x00ccaa009e};
  alignas(16) static const uint64_t k5k0[] = {0x0163cd6124, 0x0000000000};
  alignas(16) static const uint64_t poly[] = {0x01db710641, 0x01f7011641};
  __m128i x1 = Load(p), x2 = Load(p + 16), x3 = Load(p + 32), x4 = Load(p + 48);
  // The running value enters by XOR with the first four bytes, which is how a checksum is
  // continued across calls.
  x1 = _mm_xor_si128(x1, _mm_cvtsi32_si128(static_cast<int>(crc)));
  __m128i k = _mm_load_si128(reinterpret_cast<const __m128i*>(k1k2));
  p += 64, n -= 64;
  // Each lane jumps 64 bytes at a time. With n = 96, the first loads use 64 and leave 32, so this
  // loop is skipped and two single-block steps finish.
  for (; n >= 64; p += 64, n -= 64) {
    x1 = FoldInto(x1, k, Load(p));
    x2 = FoldInto(x2, k, Load(p + 16));
    x3 = FoldInto(x3, k, Load(p + 32));
    x4 = FoldInto(x4, k, Load(p + 48));
  }
  // From here the step is 16 bytes, not 64, hence the other key pair. The lanes are merged in data
  // order.
  k = _mm_load_si128(reinterpret_cast<const __m128i*>(k3k4));
  x1 = FoldInto(x1, k, x2);
  x1 = FoldInto(x1, k, x3);
  x1 = FoldInto(x1, k, x4);
  for (; n >= 16; p += 16, n -= 16) x1 = FoldInto(x1, k, Load(p));
  // 128 bits to 64.
  const __m128i mask = _mm_setr_epi32(~0, 0, ~0, 0);
  x2 = _mm_clmulepi64_si128(x1, k, 0x10);
  x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), x2);
  k = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(k5k0));
  x2 = _mm_srli_si128(x1, 4);
  x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, mask), k, 0x00), x2);
  // Barrett reduction to 32 bits.
  k = _mm_load_si128(reinterpret_cast<const __m128i*>(poly));
  x2 = _mm_clmulepi64_si128(_mm_and_si128(x1, mask), k, 0x10);
  x2 = _mm_clmulepi64_si128(_mm_and_si128(x2, mask), k, 0x00);
  x1 = _mm_xor_si128(x1, x2);
  // The remainder ends up in the second 32-bit lane.
  return static_cast<uint32_t>(_mm_extract_epi32(x1, 1));
}

// The processor is asked once and the answer is kept; running Fold without these instructions
// would crash.
bool CanFold() {
  static const bool can = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
  return can;
}
#endif

}  // namespace

uint32_t Crc32(uint32_t crc, const void* data, size_t size) {
  const auto* p = static_cast<const uint8_t*>(data);
#if defined(__x86_64__)
  if (size >= 64 && CanFold()) {
    // Rounds down to a multiple of 16: size 100 gives 96 for Fold and 4 for zlib.
    const size_t whole = size & ~size_t{15};
    // zlib's values are the inverted register, so a start of 0 enters Fold as all ones and the
    // result is inverted back.
    crc = ~Fold(p, whole, ~crc);
    p += whole, size -= whole;
  }
#endif
  return size ? static_cast<uint32_t>(crc32_z(crc, p, size)) : crc;
}

}  // namespace host
