/*
 * Pins down the numeric edge behaviour of the scalar math helpers and the random generator:
 * saturation, NaN, ties in rounding, wrapped angles and zero time steps. The expected values are
 * constants or are worked out by hand in the test.
 */
#include "host/math/Mathf.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "host/math/Random.h"

namespace {

using host::Mathf;
using host::SaturatingCast;

TEST(Mathf, SaturatingCastClampsAndMapsNaNToZero) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(SaturatingCast<int32_t>(nan), 0);
  EXPECT_EQ(SaturatingCast<int32_t>(inf), INT32_MAX);
  EXPECT_EQ(SaturatingCast<int32_t>(-inf), INT32_MIN);
  EXPECT_EQ(SaturatingCast<int32_t>(3e9f), INT32_MAX);
  EXPECT_EQ(SaturatingCast<int32_t>(-3e9f), INT32_MIN);
  EXPECT_EQ(SaturatingCast<int32_t>(-2.9f), -2);  // truncates like a cast
  EXPECT_EQ(SaturatingCast<uint8_t>(-1.0), 0);
  EXPECT_EQ(SaturatingCast<uint8_t>(300.0), 255);
  EXPECT_EQ(SaturatingCast<int64_t>(1e30), INT64_MAX);
  // The literal 2^53 + 1 has no double of its own and becomes 2^53 before the call, so the even
  // neighbour is the right answer.
  EXPECT_EQ(SaturatingCast<int64_t>(9007199254740993.0), 9007199254740992LL);
}

// Ties go to the even neighbour, so 1.5 and 2.5 both give 2. NaN gives 0, as in SaturatingCast.
TEST(Mathf, RoundsHalfToEven) {
  struct Row {
    float in;
    int out;
  } rows[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.4f, 2}, {2.6f, 3}};
  for (const auto& r : rows) EXPECT_EQ(Mathf::RoundToInt(r.in), r.out) << r.in;
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(0.1f), 1);
  EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(Mathf, ScalarHelpers) {
  EXPECT_FLOAT_EQ(Mathf::Clamp(5.f, 0.f, 1.f), 1.f);
  EXPECT_FLOAT_EQ(Mathf::Lerp(0.f, 10.f, 1.5f), 10.f);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0.f, 10.f, 1.5f), 15.f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.f, 20.f, 15.f), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.f, 10.f, 3.f), 3.f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(9.f, 10.f, 3.f), 10.f);
  // The difference is wrapped to the shorter way round: 10 - 350 = -340 becomes 20.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.f, 10.f), 20.f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.f, 350.f), -20.f);
  EXPECT_FLOAT_EQ(Mathf::Repeat(-1.f, 360.f), 359.f);
  // The value climbs to the length 2 and turns back, so 3 lands on 1.
  EXPECT_FLOAT_EQ(Mathf::PingPong(3.f, 2.f), 1.f);
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
  EXPECT_FLOAT_EQ(Mathf::Sign(0.f), 1.f);
}

TEST(Mathf, SmoothDampApproachesWithoutOvershootAndIgnoresZeroDelta) {
  // The velocity is passed by reference and carries the motion from one call to the next, so it
  // must persist across the loop. 200 steps of 0.02 cover 4 seconds, long against the smooth time
  // of 0.3.
  float v = 0;
  float x = 0;
  for (int i = 0; i < 200; ++i) {
    x = Mathf::SmoothDamp(x, 10.f, v, 0.3f, 0.02f);
    ASSERT_LE(x, 10.f);
  }
  EXPECT_NEAR(x, 10.f, 1e-3f);
  float v2 = 1.5f;
  // With no time elapsed, both the position and the caller's velocity must stay as they were.
  EXPECT_FLOAT_EQ(Mathf::SmoothDamp(4.f, 10.f, v2, 0.3f, 0.f), 4.f);
  EXPECT_FLOAT_EQ(v2, 1.5f);
  // One step of the critically damped formula by hand: omega = 2/0.5 = 4, x = 0.4.
  float v3 = 0;
  // The polynomial stands in for exp(x), with 0.16 and 0.064 as x squared and x cubed, so e is
  // about 0.6703. temp is -4, which puts the new position near 10 - 14 * 0.6703 = 0.616 and the
  // velocity near 16 * 0.6703 = 10.7.
  const float e = 1.0f / (1.0f + 0.4f + 0.48f * 0.16f + 0.235f * 0.064f);
  const float temp = (0 + 4.0f * -10.0f) * 0.1f;
  EXPECT_NEAR(Mathf::SmoothDamp(0.f, 10.f, v3, 0.5f, 0.1f), 10.f + (-10.f + temp) * e, 1e-5f);
  EXPECT_NEAR(v3, (0 - 4.0f * temp) * e, 1e-5f);
}

TEST(Mathf, GammaLinearRoundTrip) {
  EXPECT_NEAR(Mathf::GammaToLinearSpace(0.5f), 0.21404f, 1e-4f);
  EXPECT_NEAR(Mathf::LinearToGammaSpace(Mathf::GammaToLinearSpace(0.7f)), 0.7f, 1e-5f);
}

TEST(Mathf, PerlinNoiseIsDeterministicAndInRange) {
  for (float x = -5; x < 5; x += 0.37f) {
    float n = Mathf::PerlinNoise(x, x * 0.5f);
    EXPECT_GE(n, 0.f);
    EXPECT_LE(n, 1.f);
    EXPECT_EQ(n, Mathf::PerlinNoise(x, x * 0.5f));
  }
  EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3.f, 4.f), 0.5f);  // lattice points are 0 before the shift
}

TEST(Random, RangesFollowTheEngineRules) {
  // Equal seeds must give equal sequences.
  host::Random a(42), b(42);
  for (int i = 0; i < 1000; ++i) {
    int n = a.Range(3, 7);
    EXPECT_GE(n, 3);
    EXPECT_LT(n, 7);
    EXPECT_EQ(n, b.Range(3, 7));
    float f = a.Range(5.f, 2.f);  // reversed bounds are accepted
    // Drawn and dropped to keep b in step with a; without it the next integer comparison would use
    // different points of the sequence.
    b.Range(5.f, 2.f);
    EXPECT_GE(f, 2.f);
    EXPECT_LE(f, 5.f);
  }
  EXPECT_EQ(a.Range(4, 4), 4);
  EXPECT_EQ(a.Range(5, 1), 5);
}

}  // namespace
