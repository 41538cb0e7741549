#include "host/math/Quaternion.h"

#include <gtest/gtest.h>

namespace {

using host::Quaternion;
using host::Vector3;

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Quaternion, EulerRotatesAsZThenXThenYLeftHanded) {
  struct Row {
    Vector3 euler, in, out;
  } rows[] = {
      {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},  // positive pitch looks down
      {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},
      {{0, 0, 90}, Vector3::Right(), Vector3::Up()},
      {{0, 90, 0}, Vector3::Right(), Vector3::Back()},
      // Z first, then X, then Y: right -> up -> forward (pitch 90 turns up to forward) -> right.
      {{90, 90, 90}, Vector3::Right(), Vector3::Right()},
      {{0, 180, 0}, {1, 2, 3}, {-1, 2, -3}},
  };
  for (const auto& r : rows) ExpectNear(Quaternion::Euler(r.euler) * r.in, r.out);
  // The product order itself.
  Quaternion composed =
      Quaternion::Euler(0, 30, 0) * Quaternion::Euler(20, 0, 0) * Quaternion::Euler(0, 0, 10);
  EXPECT_TRUE(composed == Quaternion::Euler(20, 30, 10));
}

TEST(Quaternion, EulerAnglesRoundTrip) {
  const Vector3 cases[] = {{10, 20, 30}, {0, 270, 0}, {45, 135, 300},
                           {350, 5, 10}, {89, 10, 0}, {0, 0, 0}};
  for (Vector3 e : cases) {
    Vector3 back = Quaternion::Euler(e).EulerAngles();
    ExpectNear(back, e, 2e-3f);
    EXPECT_TRUE(Quaternion::Euler(back) == Quaternion::Euler(e));
  }
  // Out-of-range angles come back in [0, 360).
  ExpectNear(Quaternion::Euler(0, -90, 0).EulerAngles(), {0, 270, 0});
  // Straight down: the rotation still round-trips even though the angles change form.
  Quaternion down = Quaternion::Euler(90, 30, 20);
  EXPECT_TRUE(Quaternion::Euler(down.EulerAngles()) == down);
}

TEST(Quaternion, LookRotationAndFromTo) {
  EXPECT_TRUE(Quaternion::LookRotation(Vector3::Right()) == Quaternion::Euler(0, 90, 0));
  EXPECT_TRUE(Quaternion::LookRotation(Vector3::Down()) == Quaternion::Euler(90, 0, 0));
  EXPECT_TRUE(Quaternion::LookRotation(Vector3::Zero()) == Quaternion::Identity());
  ExpectNear(Quaternion::LookRotation({1, 0, 1}) * Vector3::Forward(),
             Vector3(1, 0, 1).Normalized());
  // Up parallel to forward still gives a rotation that looks along forward.
  ExpectNear(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up());
  ExpectNear(Quaternion::FromToRotation({1, 0, 0}, {0, 0, 1}) * Vector3(1, 0, 0), {0, 0, 1});
  ExpectNear(Quaternion::FromToRotation({1, 0, 0}, {-1, 0, 0}) * Vector3(1, 0, 0), {-1, 0, 0});
}

TEST(Quaternion, AngleSlerpLerpInverse) {
  Quaternion a = Quaternion::Euler(0, 10, 0), b = Quaternion::Euler(0, 100, 0);
  EXPECT_NEAR(Quaternion::Angle(a, b), 90, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(a, a), 0, 1e-6f);
  EXPECT_TRUE(Quaternion::Slerp(a, b, 0.5f) == Quaternion::Euler(0, 55, 0));
  EXPECT_TRUE(Quaternion::Slerp(a, b, 2.0f) == b);  // clamped
  EXPECT_TRUE(Quaternion::Lerp(a, b, 0) == a);
  EXPECT_TRUE(Quaternion::Inverse(b) * b == Quaternion::Identity());
  EXPECT_TRUE(Quaternion::AngleAxis(90, Vector3::Up()) == Quaternion::Euler(0, 90, 0));
  EXPECT_TRUE(Quaternion::RotateTowards(a, b, 30) == Quaternion::Euler(0, 40, 0));
  // q and -q are the same rotation.
  EXPECT_TRUE(a == Quaternion(-a.x, -a.y, -a.z, -a.w));
}

}  // namespace
