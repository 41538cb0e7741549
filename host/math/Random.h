// Seedable pseudo-random numbers with the engine's range rules.
#pragma once

#include <cstdint>

namespace host {

// xorshift128+; one shared stream like the engine's, and separate instances for tests.
class Random {
 public:
  explicit Random(uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }
  void Seed(uint64_t seed);
  // Float in [min, max], both ends included; a > b is tolerated (the range is swapped).
  float Range(float min, float max);
  // Int in [min, max); min when the range is empty.
  int Range(int min, int max);
  // Float in [0, 1].
  float Value();
  uint64_t Next();

  static Random& Shared();

 private:
  uint64_t m_s0 = 0, m_s1 = 0;
};

}  // namespace host
