// Three-component single-precision vector; left-handed, y up, z forward.
#pragma once

#include <cmath>

#include "host/math/Mathf.h"

namespace host {

// Value type for 3D arithmetic, products, projections and angles, on which the 2D vector,
// quaternion and matrix code builds. Most operations are inline and return new vectors; SmoothDamp
// is defined out of line and also updates a caller's velocity. Length tests guard normalising,
// projecting and measuring angles against near-zero input, but the division operators have no such
// guard. Angles are in degrees.
struct Vector3 {
  float x = 0, y = 0, z = 0;

  // Vectors closer than this are equal, as the engine's == does.
  static constexpr float kEpsilon = 1e-5f;
  // Compared with the product of two lengths, so it is far smaller than kEpsilon. Two vectors of
  // length 1e-6 have product 1e-12 and still get an angle, although Normalized would turn each
  // into zero.
  static constexpr float kEpsilonNormalSqrt = 1e-15f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}

  static constexpr Vector3 Zero() { return {0, 0, 0}; }
  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Up() { return {0, 1, 0}; }
  static constexpr Vector3 Down() { return {0, -1, 0}; }
  static constexpr Vector3 Left() { return {-1, 0, 0}; }
  static constexpr Vector3 Right() { return {1, 0, 0}; }
  static constexpr Vector3 Forward() { return {0, 0, 1}; }
  static constexpr Vector3 Back() { return {0, 0, -1}; }

  // Indices other than 0 and 1 all select z, with no range check.
  constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

  float SqrMagnitude() const { return x * x + y * y + z * z; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  Vector3 Normalized() const {
    float m = Magnitude();
    // A zero result marks a vector too short to have a direction; the quaternion code tests for it
    // and falls back to the identity.
    return m > kEpsilon ? Vector3(x / m, y / m, z / m) : Zero();
  }
  void Normalize() { *this = Normalized(); }

  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
  }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
  }
  friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
  friend constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
  friend constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
  friend constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
  Vector3& operator+=(Vector3 b) { return *this = *this + b; }
  Vector3& operator-=(Vector3 b) { return *this = *this - b; }
  Vector3& operator*=(float d) { return *this = *this * d; }
  Vector3& operator/=(float d) { return *this = *this / d; }
  // Compares squared distance with squared tolerance, which saves a square root. The tolerance is
  // absolute, so two tiny vectors pointing in different directions can be equal.
  friend bool operator==(Vector3 a, Vector3 b) {
    return (a - b).SqrMagnitude() < kEpsilon * kEpsilon;
  }
  friend bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }

  static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Order matters, since swapping a and b negates the result. Cross(Right(), Up()) is Forward(),
  // and parallel inputs give zero.
  static Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  // No clamping, so t outside [0, 1] extrapolates: from 0 to 10 in one component, t = 1.5 gives
  // 15.
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static Vector3 Min(Vector3 a, Vector3 b) {
    return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)};
  }
  static Vector3 Max(Vector3 a, Vector3 b) {
    return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)};
  }
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float sq = d.SqrMagnitude();
    // Returns target itself on arrival, so repeated steps end exactly there and the division below
    // never sees a zero length.
    if (sq == 0 || (maxDelta >= 0 && sq <= maxDelta * maxDelta)) return target;
    return current + d / std::sqrt(sq) * maxDelta;
  }
  static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    float sq = v.SqrMagnitude();
    // Compares squares so that vectors within the limit need no square root. The default infinite
    // speed in SmoothDamp makes the limit infinite, the test false and v unchanged.
    if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
    return v;
  }
  // Unsigned angle in degrees, 0 when either vector is (near) zero.
  static float Angle(Vector3 from, Vector3 to) {
    float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denom < kEpsilonNormalSqrt) return 0;
    float dot = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::kRad2Deg;
  }
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    float angle = Angle(from, to);
    // Only the sign of the dot product is used, so axis need not be of unit length. From Right()
    // to Up() the cross product is Forward(), so axis Forward() gives 90 and Back() gives -90. An
    // axis perpendicular to the cross product gives the positive angle.
    float s = Dot(axis, Cross(from, to));
    return s < 0 ? -angle : angle;
  }
  static Vector3 Project(Vector3 v, Vector3 onNormal) {
    float sq = Dot(onNormal, onNormal);
    if (sq < Mathf::kEpsilon) return Zero();
    // Dividing by the squared length lets onNormal have any length above the threshold. For v (3,
    // 4, 0) and onNormal (2, 0, 0) the factor is 6 / 4 = 1.5 and the result (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sq);
  }
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    // Removes the part along the normal; when planeNormal is near zero, Project returns zero and v
    // comes back unchanged.
    return v - Project(v, planeNormal);
  }
  // Expects a unit normal, as the dot product is not divided by its squared length; either sign of
  // normal gives the same result.
  static Vector3 Reflect(Vector3 dir, Vector3 normal) {
    return dir - 2.0f * Dot(normal, dir) * normal;
  }
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float deltaTime, float maxSpeed = Mathf::kInfinity);
};

}  // namespace host
