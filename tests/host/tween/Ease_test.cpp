/*
 * Checks the easing curves as pure functions from progress to eased value, and the table that
 * turns script numbers into Ease values. The curves are tested at both ends, at hand-computed
 * points between them, and with progress outside 0 to 1. The numbering matters because scripts
 * pass plain integers, so reordering the enum would silently change their curves.
 */
#include "host/tween/Ease.h"

#include <gtest/gtest.h>

namespace {

using host::Ease;
using host::Evaluate;

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  // InOutFlash is number 35, the last one walked here; a curve added after it needs a new upper
  // bound.
  for (int n = 0; n <= static_cast<int>(Ease::InOutFlash); ++n) {
    Ease e = host::EaseFromNumber(n);
    EXPECT_NEAR(Evaluate(e, 0), 0, 1e-5) << n;
    EXPECT_NEAR(Evaluate(e, 1), 1, 1e-5) << n;
  }
}

struct Row {
  Ease ease;
  float t;
  float expected;
};

TEST(Ease, MidpointsOfPennerCurves) {
  const Row rows[] = {
      {Ease::Linear, 0.25f, 0.25f},        {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutQuint, 0.5f, 0.96875f},    {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InSine, 0.5f, 0.29289322f},   {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InBack, 0.5f, -0.0876975f},   {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InCirc, 0.5f, 0.1339746f},    {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InOutQuart, 0.25f, 0.03125f}, {Ease::Unset, 0.5f, 0.75f},
  };
  // The expected values come from the formulas: InOutQuart at 0.25 is 8 * 0.25^4 = 0.03125, and
  // OutQuint at 0.5 is 1 - 0.5^5 = 0.96875. Unset gives the same 0.75 as OutQuad, and the Back
  // curves leave the 0 to 1 range on purpose.
  for (const auto& r : rows)
    EXPECT_NEAR(Evaluate(r.ease, r.t), r.expected, 1e-5) << static_cast<int>(r.ease);
}

TEST(Ease, NumbersFollowTheScriptTable) {
  EXPECT_EQ(host::EaseFromNumber(1), Ease::Linear);
  EXPECT_EQ(host::EaseFromNumber(4), Ease::InOutSine);
  EXPECT_EQ(host::EaseFromNumber(15), Ease::OutQuint);
  EXPECT_EQ(host::EaseFromNumber(27), Ease::OutBack);
  EXPECT_EQ(host::EaseFromNumber(35), Ease::InOutFlash);
  EXPECT_EQ(host::EaseFromNumber(99), host::kDefaultEase);
  EXPECT_EQ(host::EaseFromNumber(-1), host::kDefaultEase);
}

TEST(Ease, OutOfRangeAndNaNProgressIsClamped) {
  EXPECT_EQ(Evaluate(Ease::Linear, -3), 0);
  EXPECT_EQ(Evaluate(Ease::Linear, 7), 1);
  // NaN compares false with everything, so simple range checks can let it through; here it has to
  // count as 0.
  EXPECT_EQ(Evaluate(Ease::OutQuad, std::numeric_limits<float>::quiet_NaN()), 0);
}

}  // namespace
