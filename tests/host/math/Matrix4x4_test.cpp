#include "host/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include "host/math/Color.h"

namespace {

using host::Matrix4x4;
using host::Quaternion;
using host::Vector3;

TEST(Matrix4x4, TrsInverseAndPoints) {
  Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
  // Scale, then rotate, then move: forward * 2 -> right * 2 -> + (1, 2, 3).
  EXPECT_TRUE(m.MultiplyPoint3x4({0, 0, 1}) == Vector3(3, 2, 3));
  EXPECT_TRUE(m.MultiplyVector({0, 0, 1}) == Vector3(2, 0, 0));
  Matrix4x4 inv = m.Inverse();
  EXPECT_TRUE(inv.MultiplyPoint({3, 2, 3}) == Vector3(0, 0, 1));
  Matrix4x4 id = m * inv;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(id.Get(r, c), r == c ? 1 : 0, 1e-5f);
  EXPECT_NEAR(m.Determinant(), 8, 1e-4f);
  EXPECT_TRUE(Matrix4x4::Scale({0, 1, 1}).Inverse() == Matrix4x4::Zero());
}

TEST(Matrix4x4, ProjectionsMapTheFrustumToClipSpace) {
  Matrix4x4 p = Matrix4x4::Perspective(90, 2, 1, 100);
  // Camera space looks down -z: the near plane centre maps to depth -1, the far to +1.
  EXPECT_NEAR(p.MultiplyPoint({0, 0, -1}).z, -1, 1e-5f);
  EXPECT_NEAR(p.MultiplyPoint({0, 0, -100}).z, 1, 1e-4f);
  // At distance 1 with a 90 degree vertical field, y = 1 is the top edge; x spans twice that.
  EXPECT_NEAR(p.MultiplyPoint({0, 1, -1}).y, 1, 1e-5f);
  EXPECT_NEAR(p.MultiplyPoint({2, 0, -1}).x, 1, 1e-5f);
  Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -3, 3, 0.1f, 10);
  EXPECT_TRUE(o.MultiplyPoint({4, 3, -10}) == Vector3(1, 1, 1));
  EXPECT_TRUE(o.MultiplyPoint({-4, -3, -0.1f}) == Vector3(-1, -1, -1));
}

TEST(Color, ConversionsRoundAndClamp) {
  host::Color32 c = host::Color(1.2f, 0.5f, -1, 0.25f);
  EXPECT_EQ(c, host::Color32(255, 128, 0, 64));  // 127.5 rounds to even (128); 63.75 -> 64
  host::Color back = host::Color32(255, 0, 51, 255);
  EXPECT_TRUE(back == host::Color(1, 0, 0.2f, 1));
  EXPECT_NEAR(host::Color(0.5f, 0.5f, 0.5f, 0.3f).Linear().r, 0.21404f, 1e-4f);
  EXPECT_FLOAT_EQ(host::Color(0.5f, 0.5f, 0.5f, 0.3f).Linear().a, 0.3f);
}

}  // namespace
