// The framework's one shared pseudo-random generator.
#pragma once

#include <cstdint>
#include <span>

namespace QuarnFramework::Utility {

class Random {
 public:
  // Restarts the shared sequence; tests use it for repeatable draws.
  static void SetSeed(uint32_t seed);
  // A value in [0, 2^31 - 1).
  static int32_t GetRandom();
  // A value in [0, maxValue); 0 when maxValue <= 0.
  static int32_t GetRandom(int32_t maxValue);
  // A value in [minValue, maxValue); minValue when the range is empty.
  static int32_t GetRandom(int32_t minValue, int32_t maxValue);
  // A value in [0, 1).
  static double GetRandomDouble();
  static void GetRandomBytes(std::span<uint8_t> buffer);
};

}  // namespace QuarnFramework::Utility
