// Saturating, NaN-safe number conversions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "host/lua/Convert.h"

namespace {

using host::lua::SaturatingCast;
using host::lua::ToFloat;

// Checks each input against four target types at once, since the same number can fit one type and
// saturate in another.
TEST(Convert, IntegersTowardZeroWithinRange) {
  struct Row {
    double in;
    int32_t i32;
    uint8_t u8;
    int64_t i64;
    uint64_t u64;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // 300 fits int32_t but stops at 255 for uint8_t, and negative inputs stop at 0 for the unsigned
  // types. The literal 9223372036854775807.0 rounds to 2^63 as a double, one above INT64_MAX, so
  // int64_t saturates while uint64_t holds 9223372036854775808 exactly.
  const Row rows[] = {
      {2.9, 2, 2, 2, 2},
      {-2.9, -2, 0, -2, 0},
      {300, 300, 255, 300, 300},
      {1e20, INT32_MAX, 255, INT64_MAX, 100000000000000000000.0 > 1.8e19 ? UINT64_MAX : 0},
      {-1e20, INT32_MIN, 0, INT64_MIN, 0},
      {9223372036854775807.0, INT32_MAX, 255, INT64_MAX, 9223372036854775808ull},
      {nan, 0, 0, 0, 0},
      {inf, INT32_MAX, 255, INT64_MAX, UINT64_MAX},
      {-inf, INT32_MIN, 0, INT64_MIN, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.in);
    EXPECT_EQ(SaturatingCast<int32_t>(r.in), r.i32);
    EXPECT_EQ(SaturatingCast<uint8_t>(r.in), r.u8);
    EXPECT_EQ(SaturatingCast<int64_t>(r.in), r.i64);
    EXPECT_EQ(SaturatingCast<uint64_t>(r.in), r.u64);
  }
}

// Unlike the integer casts, values beyond the range become infinity with their sign instead of
// stopping at FLT_MAX, and NaN stays NaN instead of turning into 0.
TEST(Convert, FloatsTakeTheNearestValue) {
  EXPECT_EQ(ToFloat(0.1), 0.1f);
  EXPECT_EQ(ToFloat(static_cast<double>(FLT_MAX)), FLT_MAX);
  EXPECT_EQ(ToFloat(1e39), std::numeric_limits<float>::infinity());
  EXPECT_EQ(ToFloat(-1e39), -std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::isnan(ToFloat(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
