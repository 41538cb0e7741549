// Single-precision scalar helpers in the engine's conventions (degrees, round half to even).
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace host {

// Converts a floating value to an integer type, saturating at the type's range; NaN gives 0.
// Every float-to-int conversion of outside or computed values goes through here.
template <class Int, class F>
constexpr Int SaturatingCast(F value) {
  static_assert(std::is_integral_v<Int> && std::is_floating_point_v<F>);
  if (value != value) return Int{0};
  // Compare in long double so the bounds of 64-bit types are exact.
  const long double v = static_cast<long double>(value);
  constexpr long double lo = static_cast<long double>(std::numeric_limits<Int>::min());
  constexpr long double hi = static_cast<long double>(std::numeric_limits<Int>::max());
  if (v <= lo) return std::numeric_limits<Int>::min();
  if (v >= hi) return std::numeric_limits<Int>::max();
  return static_cast<Int>(v);
}

struct Mathf {
  static constexpr float kPI = 3.14159265358979f;
  static constexpr float kDeg2Rad = kPI / 180.0f;
  static constexpr float kRad2Deg = 180.0f / kPI;
  static constexpr float kEpsilon = 1.17549435e-38f;  // smallest normal float
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  static float InverseLerp(float a, float b, float v) {
    return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
  }
  static float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
  }
  // Relative comparison with a floor, as the engine's Approximately does.
  static bool Approximately(float a, float b) {
    float scale = std::fmax(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::fmax(1e-6f * scale, kEpsilon * 8.0f);
  }
  // 1 for zero and positive values, -1 for negative ones.
  static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
  static float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
  }
  static float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
  }
  // Shortest signed difference of two angles in degrees, in [-180, 180].
  static float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
  }
  static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
  static float MoveTowardsAngle(float current, float target, float maxDelta) {
    float d = DeltaAngle(current, target);
    if (-maxDelta < d && d < maxDelta) return target;
    return MoveTowards(current, current + d, maxDelta);
  }
  // Round half to even.
  static float Round(float v) { return std::nearbyint(v); }
  static int RoundToInt(float v) { return SaturatingCast<int>(std::nearbyint(v)); }
  static int FloorToInt(float v) { return SaturatingCast<int>(std::floor(v)); }
  static int CeilToInt(float v) { return SaturatingCast<int>(std::ceil(v)); }
  static bool IsPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

  // Critically damped spring towards target. velocity is the caller's state; a maxSpeed of
  // infinity means no cap. dt <= 0 leaves both untouched.
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                          float deltaTime, float maxSpeed = kInfinity);
  static float GammaToLinearSpace(float v);
  static float LinearToGammaSpace(float v);
  // Smooth 2D noise in about [0, 1]; deterministic for given coordinates.
  static float PerlinNoise(float x, float y);
};

}  // namespace host
