// Number conversions from Lua doubles: toward zero, saturating, NaN-safe.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace host::lua {

// Truncates toward zero; NaN gives 0 and values out of range give the nearest bound, where a
// plain cast would be undefined.
template <class I>
I SaturatingCast(double d) {
  static_assert(std::is_integral_v<I>);
  if (std::isnan(d)) return 0;
  constexpr I lo = std::numeric_limits<I>::min();
  constexpr I hi = std::numeric_limits<I>::max();
  if (d <= static_cast<double>(lo)) return lo;
  // hi may round up when converted to double (2^63 for int64), so test with >=.
  if (d >= static_cast<double>(hi)) return hi;
  return static_cast<I>(d);
}

// The nearest float; beyond the float range by more than half a step, the signed infinity.
inline float ToFloat(double d) {
  constexpr double kLimit = static_cast<double>(FLT_MAX) + 0x1p103;  // FLT_MAX + half an ulp
  if (d >= kLimit) return std::numeric_limits<float>::infinity();
  if (d <= -kLimit) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(d);
}

}  // namespace host::lua
