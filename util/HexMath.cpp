// The float steps are kept in the order the map data was made with, so cells and distances match
// the content bit for bit.
#include "util/HexMath.h"

#include <cmath>

#include "host/math/Mathf.h"

namespace KVL::Hex {

namespace {

// Nearest whole number, halves to the even neighbour, whatever rounding mode is current.
double RoundHalfEven(double v) {
  double whole = std::trunc(v);
  double frac = v - whole;
  if (frac == 0.5) return std::fmod(whole, 2.0) == 0 ? whole : whole + 1;
  if (frac == -0.5) return std::fmod(whole, 2.0) == 0 ? whole : whole - 1;
  return v >= 0 ? std::floor(v + 0.5) : std::ceil(v - 0.5);
}

// A float product stored before use, so no fused multiply-add merges it into the sum.
float Product(float a, float b) {
  volatile float p = a * b;
  return p;
}

}  // namespace

host::Vector3 ToPoint(Axial c) {
  float a = Product(1.7320508f, static_cast<float>(c.q));
  float b = Product(0.8660254f, static_cast<float>(c.r));
  return {a + b, 0.0f, Product(1.5f, static_cast<float>(c.r))};
}

Axial FromPoint(host::Vector3 point) {
  float qf = Product(0.57735026f, point.x) + Product(-0.33333334f, point.z);
  float rf = Product(0.6666667f, point.z);
  return Round(qf, rf);
}

Axial Round(float qf, float rf) {
  float sf = -qf - rf;
  double rq = RoundHalfEven(qf), rs = RoundHalfEven(sf), rr = RoundHalfEven(rf);
  double dq = std::fabs(rq - qf), ds = std::fabs(rs - sf), dr = std::fabs(rr - rf);
  if (dq > ds && dq > dr) {
    rq = -rs - rr;
  } else if (ds > dr) {
    // s is the component that is off, and it is not stored.
  } else {
    rr = -rq - rs;
  }
  return {host::SaturatingCast<int32_t>(rq), host::SaturatingCast<int32_t>(rr)};
}

float Distance3D(Axial a, Axial b) {
  float dq = static_cast<float>(int64_t{a.q} - b.q);
  float dr = static_cast<float>(int64_t{a.r} - b.r);
  return std::sqrt((Product(dq, dq) + Product(dr, dr)) + Product(dq, dr));
}

}  // namespace KVL::Hex
