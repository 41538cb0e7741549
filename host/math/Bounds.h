// Axis-aligned 3D box given by centre and extents (half size).
#pragma once

#include "host/math/Vector3.h"

namespace host {

// Keeps a box as centre and half size, and derives its corners on demand for the containment,
// overlap and distance tests. Growing to take in a point goes through the corners and back via
// SetMinMax. Extents are expected to be non-negative: a negative one puts Min above Max, and
// Contains then fails for every point.
struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Bounds() = default;
  constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}

  constexpr Vector3 Size() const { return extents * 2.0f; }
  void SetSize(Vector3 s) { extents = s * 0.5f; }
  constexpr Vector3 Min() const { return center - extents; }
  constexpr Vector3 Max() const { return center + extents; }
  void SetMinMax(Vector3 mn, Vector3 mx) {
    extents = (mx - mn) * 0.5f;
    // Uses the extents just computed, so the order matters: corners 2 and 6 give extents 2, then
    // centre 4.
    center = mn + extents;
  }
  // Closed intervals on every axis: touching boxes intersect.
  bool Contains(Vector3 p) const {
    Vector3 mn = Min(), mx = Max();
    return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
  }
  bool Intersects(const Bounds& o) const {
    Vector3 a0 = Min(), a1 = Max(), b0 = o.Min(), b1 = o.Max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z &&
           a1.z >= b0.z;
  }
  void Encapsulate(Vector3 p) { SetMinMax(Vector3::Min(Min(), p), Vector3::Max(Max(), p)); }
  void Encapsulate(const Bounds& b) {
    // Two opposite corners are enough, since each axis grows independently.
    Encapsulate(b.center - b.extents);
    Encapsulate(b.center + b.extents);
  }
  // The amount is added to the full size, so Expand(2) moves each face out by 1.
  void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }
  Vector3 ClosestPoint(Vector3 p) const { return Vector3::Max(Min(), Vector3::Min(Max(), p)); }
  float SqrDistance(Vector3 p) const { return (ClosestPoint(p) - p).SqrMagnitude(); }
  friend bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
  }
};

}  // namespace host
