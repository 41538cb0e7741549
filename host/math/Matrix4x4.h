// 4x4 single-precision matrix, column-major, acting on column vectors (M * v).
#pragma once

#include <array>

#include "host/math/Quaternion.h"
#include "host/math/Vector3.h"
#include "host/math/Vector4.h"

namespace host {

struct Matrix4x4 {
  // m[column * 4 + row]
  std::array<float, 16> m{};

  static Matrix4x4 Identity();
  static Matrix4x4 Zero() { return {}; }
  static Matrix4x4 Translate(Vector3 t);
  static Matrix4x4 Rotate(Quaternion q);
  static Matrix4x4 Scale(Vector3 s);
  // Translation * rotation * scale.
  static Matrix4x4 TRS(Vector3 t, Quaternion q, Vector3 s);
  // Clip-space projections mapping depth to [-1, 1]; fov is vertical, in degrees.
  static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

  float Get(int row, int column) const { return m[column * 4 + row]; }
  void Set(int row, int column, float v) { m[column * 4 + row] = v; }
  Vector4 GetColumn(int c) const {
    return {m[static_cast<size_t>(c) * 4], m[c * 4 + 1], m[c * 4 + 2], m[c * 4 + 3]};
  }
  Vector4 GetRow(int r) const { return {m[r], m[4 + r], m[8 + r], m[12 + r]}; }

  Matrix4x4 Transpose() const;
  float Determinant() const;
  // The zero matrix when this one is singular.
  Matrix4x4 Inverse() const;
  bool IsIdentity() const;

  // Full projective transform with the divide by w.
  Vector3 MultiplyPoint(Vector3 p) const;
  // Affine transform, ignoring the projective row.
  Vector3 MultiplyPoint3x4(Vector3 p) const;
  Vector3 MultiplyVector(Vector3 v) const;
  Vector4 operator*(Vector4 v) const;
  Matrix4x4 operator*(const Matrix4x4& o) const;
  friend bool operator==(const Matrix4x4& a, const Matrix4x4& b) = default;
};

}  // namespace host
