// Two-component single-precision vector.
#pragma once

#include <cmath>

#include "host/math/Vector3.h"

namespace host {

// Value type for 2D arithmetic, interpolation and angles. Operations return new vectors, except
// the compound assignments, Normalize and the mutable index operator, which change the object.
// Lengths derive from SqrMagnitude, and several methods compare squared lengths first to avoid a
// square root. Equality is approximate, while scalar clamping and degree conversion come from
// Mathf.
struct Vector2 {
  float x = 0, y = 0;

  static constexpr float kEpsilon = 1e-5f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  // The engine converts freely between 2D and 3D vectors, dropping or zeroing z.
  constexpr explicit Vector2(Vector3 v) : x(v.x), y(v.y) {}
  constexpr explicit operator Vector3() const { return {x, y, 0}; }

  static constexpr Vector2 Zero() { return {0, 0}; }
  static constexpr Vector2 One() { return {1, 1}; }
  static constexpr Vector2 Up() { return {0, 1}; }
  static constexpr Vector2 Down() { return {0, -1}; }
  static constexpr Vector2 Left() { return {-1, 0}; }
  static constexpr Vector2 Right() { return {1, 0}; }

  // Every index other than 0 selects y; there is no range check.
  constexpr float operator[](int i) const { return i == 0 ? x : y; }
  float& operator[](int i) { return i == 0 ? x : y; }

  float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  Vector2 Normalized() const {
    float m = Magnitude();
    // Vectors no longer than kEpsilon become zero, which avoids dividing by a vanishing length.
    // Callers must therefore allow for a result that is not of unit length.
    return m > kEpsilon ? Vector2(x / m, y / m) : Zero();
  }
  void Normalize() { *this = Normalized(); }

  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
  friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
  friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
  friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
  friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
  Vector2& operator+=(Vector2 b) { return *this = *this + b; }
  Vector2& operator-=(Vector2 b) { return *this = *this - b; }
  Vector2& operator*=(float d) { return *this = *this * d; }
  Vector2& operator/=(float d) { return *this = *this / d; }
  // Being tolerant, this is not transitive: a may equal b and b equal c while a differs from c.
  // That makes it unsuitable as a key comparison for hashing.
  friend bool operator==(Vector2 a, Vector2 b) {
    return (a - b).SqrMagnitude() < kEpsilon * kEpsilon;
  }
  friend bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
  static Vector2 Min(Vector2 a, Vector2 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y)}; }
  static Vector2 Max(Vector2 a, Vector2 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y)}; }
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
    Vector2 d = target - current;
    float sq = d.SqrMagnitude();
    // The sq == 0 test prevents 0 / 0 below, and the other stops the step from overshooting. A
    // negative maxDelta skips the arrival test and moves away from target. From (0, 0) towards (3,
    // 4) with maxDelta 2, 25 > 4, so the result is (0.6, 0.8) * 2 = (1.2, 1.6).
    if (sq == 0 || (maxDelta >= 0 && sq <= maxDelta * maxDelta)) return target;
    return current + d / std::sqrt(sq) * maxDelta;
  }
  static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
    float sq = v.SqrMagnitude();
    if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
    return v;
  }
  static float Angle(Vector2 from, Vector2 to) {
    float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denom < Vector3::kEpsilonNormalSqrt) return 0;
    // Rounding can push the quotient slightly past 1, where acos would return NaN.
    float dot = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::kRad2Deg;
  }
  // Positive when to lies counter-clockwise of from.
  static float SignedAngle(Vector2 from, Vector2 to) {
    float s = from.x * to.y - from.y * to.x;
    // Parallel and opposite vectors have s = 0 and take the positive branch, so opposite ones give
    // 180 and not -180.
    return s < 0 ? -Angle(from, to) : Angle(from, to);
  }
  static Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
  // Needs a unit normal. For dir (1, -1) and normal (0, 1) the dot product is -1, so (0, 2) is
  // added and the result is (1, 1).
  static Vector2 Reflect(Vector2 dir, Vector2 normal) {
    return dir - 2.0f * Dot(normal, dir) * normal;
  }
};

}  // namespace host
