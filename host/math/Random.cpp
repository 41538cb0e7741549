// Pseudo-random stream.
#include "host/math/Random.h"

namespace host {

namespace {
// Seedable generator: SplitMix expands one seed into the two state words that Next advances, and
// Value and both Range overloads draw from Next.
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(uint64_t seed) {
  m_s0 = SplitMix(seed);
  m_s1 = SplitMix(seed);
  // An all-zero state would make Next return 0 for ever.
  if (m_s0 == 0 && m_s1 == 0) m_s1 = 1;
}

uint64_t Random::Next() {
  uint64_t s1 = m_s0;
  const uint64_t s0 = m_s1;
  m_s0 = s0;
  s1 ^= s1 << 23;
  m_s1 = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
  return m_s1 + s0;
}

float Random::Value() {
  // 24 random bits over 2^24 - 1 so that both 0 and 1 can come out.
  return static_cast<float>(Next() >> 40) / 16777215.0f;
}

float Random::Range(float min, float max) {
  if (min > max) {
    float t = min;
    min = max;
    max = t;
  }
  return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
  // An empty range returns without drawing, so the stream does not advance.
  if (max <= min) return min;
  // Widened because max - min can overflow int. Range(3, 7) has span 4, giving 3 to 6.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

Random& Random::Shared() {
  static Random r;
  return r;
}

}  // namespace host
