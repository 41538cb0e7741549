/*
 * Checks the vector, bounds and rectangle types on small inputs whose results can be worked out by
 * hand. It also fixes their boundary rules, which differ: bounds include their faces, while a
 * rectangle leaves out its far edges.
 */
#include "host/math/Vector3.h"

#include <gtest/gtest.h>

#include "host/math/Bounds.h"
#include "host/math/Rect.h"
#include "host/math/Vector2.h"
#include "host/math/VectorInt.h"

namespace {

using host::Vector2;
using host::Vector3;

TEST(Vector3, ProductsAnglesAndProjections) {
  EXPECT_TRUE(Vector3::Cross(Vector3::Right(), Vector3::Up()) == Vector3::Forward());
  EXPECT_FLOAT_EQ(Vector3::Dot({1, 2, 3}, {4, 5, 6}), 32);
  EXPECT_FLOAT_EQ(Vector3::Angle({1, 0, 0}, {0, 1, 0}), 90);
  EXPECT_FLOAT_EQ(Vector3::Angle({0, 0, 0}, {0, 1, 0}), 0);  // zero vector guard
  // The cross product of the two inputs is (0, -1, 0), opposite to the axis, hence the minus sign.
  EXPECT_FLOAT_EQ(Vector3::SignedAngle({1, 0, 0}, {0, 0, 1}, Vector3::Up()), -90);
  // The target vector has length 2, so the result is right only if its squared length is divided
  // out: 2 / 4 * 2 = 1.
  EXPECT_TRUE(Vector3::Project({1, 1, 0}, {2, 0, 0}) == Vector3(1, 0, 0));
  EXPECT_TRUE(Vector3::ProjectOnPlane({1, 1, 0}, Vector3::Up()) == Vector3(1, 0, 0));
  EXPECT_TRUE(Vector3::Reflect({1, -1, 0}, Vector3::Up()) == Vector3(1, 1, 0));
  EXPECT_TRUE(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 4) == Vector3(4, 0, 0));
  EXPECT_TRUE(Vector3(0, 0, 0).Normalized() == Vector3::Zero());
  EXPECT_FLOAT_EQ(Vector3(3, 4, 0).Magnitude(), 5);
}

TEST(Vector3, EqualityToleratesTinyDifferences) {
  // A difference of about 1e-6 counts as equal and 1e-4 does not, so the tolerance lies between
  // them.
  EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000001f));
  EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1, 2, 3.0001f));
}

TEST(Vector2, BasicsAndConversions) {
  EXPECT_FLOAT_EQ(Vector2::SignedAngle({1, 0}, {0, 1}), 90);
  EXPECT_TRUE(static_cast<Vector3>(Vector2(1, 2)) == Vector3(1, 2, 0));
  EXPECT_TRUE(Vector2(Vector3(1, 2, 3)) == Vector2(1, 2));
  // Both components are ties and go to the even neighbour, 2.
  EXPECT_EQ(host::Vector2Int::RoundToInt({1.5f, 2.5f}), host::Vector2Int(2, 2));
}

TEST(Bounds, ClosedIntervalsAndEncapsulate) {
  // The arguments are centre and full size: a spans -1 to 1 and b spans 1 to 3 on x, so they share
  // the face x = 1.
  host::Bounds a({0, 0, 0}, {2, 2, 2});
  host::Bounds b({2, 0, 0}, {2, 2, 2});
  EXPECT_TRUE(a.Intersects(b));  // touching faces intersect
  EXPECT_TRUE(a.Contains({1, 1, 1}));
  EXPECT_FALSE(a.Contains({1.01f, 0, 0}));
  a.Encapsulate(Vector3(5, 0, 0));
  EXPECT_TRUE(a.Max() == Vector3(5, 1, 1));
  EXPECT_TRUE(a.Min() == Vector3(-1, -1, -1));
}

TEST(Rect, ContainsIsHalfOpen) {
  host::Rect r(0, 0, 10, 5);
  EXPECT_TRUE(r.Contains({0, 0}));
  EXPECT_FALSE(r.Contains({10, 2}));
  EXPECT_TRUE(r.Overlaps(host::Rect(9, 4, 5, 5)));
  // The second rectangle starts at x = 10, where r ends; a shared edge is no overlap.
  EXPECT_FALSE(r.Overlaps(host::Rect(10, 0, 5, 5)));
  EXPECT_TRUE(r.Center() == Vector2(5, 2.5f));
}

}  // namespace
