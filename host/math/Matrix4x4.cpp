// Matrix maths for transforms and camera projections.
#include "host/math/Matrix4x4.h"

#include <cmath>

namespace host {

// Builds affine and projection matrices, composes and inverts them, and applies them to points and
// vectors. Builders start from a zeroed matrix, Identity or Rotate and overwrite only the entries
// they need. Code that indexes m directly relies on column-major storage, so m[12] to m[14] hold
// the translation in column 3, while Get and Set take the row first. In a product the right-hand
// matrix acts first. Determinant and Inverse share one cofactor routine.
Matrix4x4 Matrix4x4::Identity() {
  Matrix4x4 r;
  r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1;
  return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
  Matrix4x4 r = Identity();
  r.m[12] = t.x;
  r.m[13] = t.y;
  r.m[14] = t.z;
  return r;
}

// Expects a unit quaternion: q is not normalised here, and another length would distort the
// result. For a quarter turn about z, z = w = 0.7071, so entry (0, 0) is 1 - 2 * 0.5 = 0 and entry
// (1, 0) is 2 * 0.5 = 1, which sends the x axis to y.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
  const float x = q.x, y = q.y, z = q.z, w = q.w;
  Matrix4x4 r = Identity();
  r.Set(0, 0, 1 - 2 * (y * y + z * z));
  r.Set(0, 1, 2 * (x * y - w * z));
  r.Set(0, 2, 2 * (x * z + w * y));
  r.Set(1, 0, 2 * (x * y + w * z));
  r.Set(1, 1, 1 - 2 * (x * x + z * z));
  r.Set(1, 2, 2 * (y * z - w * x));
  r.Set(2, 0, 2 * (x * z - w * y));
  r.Set(2, 1, 2 * (y * z + w * x));
  r.Set(2, 2, 1 - 2 * (x * x + y * y));
  return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
  Matrix4x4 r;
  r.m[0] = s.x;
  r.m[5] = s.y;
  r.m[10] = s.z;
  // Keeps w at 1 for points; with 0 here a translation applied afterwards would have no effect.
  r.m[15] = 1;
  return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
  Matrix4x4 r = Rotate(q);
  // Scaling the columns of the rotation equals multiplying by a scale matrix on the right, so
  // scale acts before rotation without a full matrix product. Translation is written afterwards
  // and is neither scaled nor rotated.
  for (int row = 0; row < 3; ++row) {
    r.Set(row, 0, r.Get(row, 0) * s.x);
    r.Set(row, 1, r.Get(row, 1) * s.y);
    r.Set(row, 2, r.Get(row, 2) * s.z);
  }
  r.m[12] = t.x;
  r.m[13] = t.y;
  r.m[14] = t.z;
  return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
  Matrix4x4 r;
  const float f = 1.0f / std::tan(fovDeg * Mathf::kDeg2Rad * 0.5f);
  r.Set(0, 0, f / aspect);
  r.Set(1, 1, f);
  // With zNear 1 and zFar 3 the two depth entries are -2 and -3. A point at z = -1 gets depth 2 -
  // 3 = -1 and w = 1, giving -1; one at z = -3 gets 6 - 3 = 3 and w = 3, giving 1.
  r.Set(2, 2, (zFar + zNear) / (zNear - zFar));
  r.Set(2, 3, 2 * zFar * zNear / (zNear - zFar));
  // Puts -z into w, so the divide by w shrinks distant points; the view looks down negative z.
  // Entry (3, 3) must stay 0, which is why r starts zeroed and not as Identity.
  r.Set(3, 2, -1);
  return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
  Matrix4x4 r = Identity();
  r.Set(0, 0, 2 / (right - left));
  r.Set(1, 1, 2 / (top - bottom));
  r.Set(2, 2, -2 / (zFar - zNear));
  // The offsets centre the box on the origin. With left 0 and right 10 the x scale is 0.2 and the
  // offset -1, so 0 maps to -1 and 10 to 1.
  r.Set(0, 3, -(right + left) / (right - left));
  r.Set(1, 3, -(top + bottom) / (top - bottom));
  r.Set(2, 3, -(zFar + zNear) / (zFar - zNear));
  return r;
}

Matrix4x4 Matrix4x4::Transpose() const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) r.Set(row, col, Get(col, row));
  return r;
}

namespace {

// Cofactor expansion; returns the adjugate (transposed cofactors) and the determinant.
float Adjugate(const std::array<float, 16>& a, std::array<float, 16>& inv) {
  // The flat-index formula suits either storage order, because inverting a transpose gives the
  // transpose of the inverse. The arrays a and inv must not be the same one, since a is still read
  // while inv is being filled.
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
           a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
            a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
           a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // Multiplies column 0 of the matrix by row 0 of the adjugate, so it must follow the assignments
  // above.
  return a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
}

}  // namespace

float Matrix4x4::Determinant() const {
  std::array<float, 16> inv;
  return Adjugate(m, inv);
}

Matrix4x4 Matrix4x4::Inverse() const {
  Matrix4x4 r;
  const float det = Adjugate(m, r.m);
  // Tested before dividing, so no infinities or NaNs spread from a bad determinant. The comparison
  // is with exactly 0, so a uniform scale of 0.01, with determinant 0.000001, still inverts.
  if (det == 0 || !std::isfinite(det)) return Zero();
  for (float& v : r.m) v /= det;
  return r;
}

bool Matrix4x4::IsIdentity() const {
  // Compares elements exactly, so a product that differs from the identity only by rounding gives
  // false.
  return *this == Identity();
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  Vector4 r = *this * Vector4(p, 1);
  // A point with w = 0 has no finite image, so its undivided coordinates are returned.
  if (r.w == 0) return {r.x, r.y, r.z};
  return {r.x / r.w, r.y / r.w, r.z / r.w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  return {Get(0, 0) * p.x + Get(0, 1) * p.y + Get(0, 2) * p.z + Get(0, 3),
          Get(1, 0) * p.x + Get(1, 1) * p.y + Get(1, 2) * p.z + Get(1, 3),
          Get(2, 0) * p.x + Get(2, 1) * p.y + Get(2, 2) * p.z + Get(2, 3)};
}

// Leaves out column 3, so directions and offsets turn and scale but do not move.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return {Get(0, 0) * v.x + Get(0, 1) * v.y + Get(0, 2) * v.z,
          Get(1, 0) * v.x + Get(1, 1) * v.y + Get(1, 2) * v.z,
          Get(2, 0) * v.x + Get(2, 1) * v.y + Get(2, 2) * v.z};
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
  Vector4 r;
  for (int row = 0; row < 4; ++row)
    r[row] = Get(row, 0) * v.x + Get(row, 1) * v.y + Get(row, 2) * v.z + Get(row, 3) * v.w;
  return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
  // The separate result keeps both operands intact while they are read, so a = a * b works.
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += Get(row, k) * o.Get(k, col);
      r.Set(row, col, s);
    }
  return r;
}

}  // namespace host
