// Four-component single-precision vector.
#pragma once

#include <cmath>

#include "host/math/Vector3.h"

namespace host {

// Holds four floats and does its arithmetic on copies, so no arithmetic operator changes its
// operands. Normalizing and equality both rest on SqrMagnitude, the first through Magnitude, and
// share kEpsilon as their tolerance.
struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;

  static constexpr float kEpsilon = 1e-5f;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_ = 0, float w_ = 0) : x(x_), y(y_), z(z_), w(w_) {}
  constexpr explicit Vector4(Vector3 v, float w_ = 0) : x(v.x), y(v.y), z(v.z), w(w_) {}
  constexpr explicit operator Vector3() const { return {x, y, z}; }

  static constexpr Vector4 Zero() { return {0, 0, 0, 0}; }
  static constexpr Vector4 One() { return {1, 1, 1, 1}; }

  // There is no range check: any index other than 0, 1 or 2 selects w.
  constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

  float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  Vector4 Normalized() const {
    float m = Magnitude();
    // A length at or below 1e-5 gives the zero vector instead of a division by almost nothing. A
    // NaN length fails the comparison and gives zero as well.
    return m > kEpsilon ? *this / m : Zero();
  }

  friend constexpr Vector4 operator+(Vector4 a, Vector4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
  }
  friend constexpr Vector4 operator-(Vector4 a, Vector4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
  }
  friend constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
  friend constexpr Vector4 operator*(Vector4 a, float d) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
  }
  friend constexpr Vector4 operator*(float d, Vector4 a) { return a * d; }
  friend constexpr Vector4 operator/(Vector4 a, float d) {
    return {a.x / d, a.y / d, a.z / d, a.w / d};
  }
  // Equal means closer than 1e-5, compared as squares to save the root. Such equality is not
  // transitive, and a vector with a NaN component is unequal even to itself.
  friend bool operator==(Vector4 a, Vector4 b) {
    return (a - b).SqrMagnitude() < kEpsilon * kEpsilon;
  }
  friend bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }

  static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static Vector4 Lerp(Vector4 a, Vector4 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
  static Vector4 Scale(Vector4 a, Vector4 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }
};

}  // namespace host
