// The shared generator, guarded so that any thread may draw from it.
#include "core/UtilityRandom.h"

#include <mutex>
#include <random>

namespace QuarnFramework::Utility {

namespace {

// Hands out random integers, doubles and bytes from one Mersenne Twister engine shared by all
// callers. Draws and reseeding lock this mutex before touching the engine, so threads take turns
// on a single sequence. The bounded integer overloads answer an empty range themselves and
// otherwise go through Draw.
std::mutex s_mutex;
std::mt19937& Generator() {
  static std::mt19937 generator;  // the generator's default seed
  return generator;
}

// The distribution includes both ends, hence maxValue - 1: Draw(0, 6) yields 0 to 5. Callers must
// ensure minValue < maxValue and must not already hold s_mutex, which is not recursive.
int64_t Draw(int64_t minValue, int64_t maxValue) {
  std::lock_guard lock(s_mutex);
  return std::uniform_int_distribution<int64_t>(minValue, maxValue - 1)(Generator());
}

}  // namespace

void Random::SetSeed(uint32_t seed) {
  std::lock_guard lock(s_mutex);
  Generator().seed(seed);
}

int32_t Random::GetRandom() {
  return static_cast<int32_t>(Draw(0, INT32_MAX));
}

int32_t Random::GetRandom(int32_t maxValue) {
  return maxValue <= 0 ? 0 : static_cast<int32_t>(Draw(0, maxValue));
}

int32_t Random::GetRandom(int32_t minValue, int32_t maxValue) {
  return maxValue <= minValue ? minValue : static_cast<int32_t>(Draw(minValue, maxValue));
}

double Random::GetRandomDouble() {
  std::lock_guard lock(s_mutex);
  return std::uniform_real_distribution<double>(0.0, 1.0)(Generator());
}

// One lock covers the whole buffer, so its bytes are consecutive draws.
void Random::GetRandomBytes(std::span<uint8_t> buffer) {
  std::lock_guard lock(s_mutex);
  std::uniform_int_distribution<int> byte(0, 255);
  for (auto& b : buffer) b = static_cast<uint8_t>(byte(Generator()));
}

}  // namespace QuarnFramework::Utility
