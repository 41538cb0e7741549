// Integer vectors (grid cells, tile coordinates).
#pragma once

#include <cmath>
#include <cstdlib>

#include "host/math/Vector2.h"
#include "host/math/Vector3.h"

namespace host {

// Integer cells in two and three dimensions, with exact arithmetic and exact comparison. They turn
// into float vectors implicitly, while the way back goes through a named rounding function, so the
// caller picks the rounding. Distances subtract first and then take the magnitude of the
// difference.
struct Vector2Int {
  int x = 0, y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
  // A float holds every integer exactly only up to 16777216 in size; larger coordinates may be
  // rounded here.
  constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

  static constexpr Vector2Int Zero() { return {0, 0}; }
  static constexpr Vector2Int One() { return {1, 1}; }

  friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) {
    return {a.x + b.x, a.y + b.y};
  }
  friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) {
    return {a.x - b.x, a.y - b.y};
  }
  friend constexpr Vector2Int operator*(Vector2Int a, int d) { return {a.x * d, a.y * d}; }
  friend constexpr bool operator==(Vector2Int a, Vector2Int b) = default;

  // The squares are summed as int before the cast, so the sum must fit: components up to 32767 in
  // size do.
  float Magnitude() const { return std::sqrt(static_cast<float>(x * x + y * y)); }
  int SqrMagnitude() const { return x * x + y * y; }
  static float Distance(Vector2Int a, Vector2Int b) { return (a - b).Magnitude(); }
  static Vector2Int RoundToInt(Vector2 v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)};
  }
  // Flooring sends -0.25 to cell -1 where a plain cast would give 0, so cells keep the same width
  // across the origin.
  static Vector2Int FloorToInt(Vector2 v) {
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)};
  }
  static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
};

struct Vector3Int {
  int x = 0, y = 0, z = 0;

  constexpr Vector3Int() = default;
  constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr operator Vector3() const {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
  }

  static constexpr Vector3Int Zero() { return {0, 0, 0}; }
  static constexpr Vector3Int One() { return {1, 1, 1}; }

  friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
  }
  friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
  }
  friend constexpr Vector3Int operator*(Vector3Int a, int d) { return {a.x * d, a.y * d, a.z * d}; }
  friend constexpr bool operator==(Vector3Int a, Vector3Int b) = default;

  // With three squares in the int sum, components up to 26754 in size fit.
  float Magnitude() const { return std::sqrt(static_cast<float>(x * x + y * y + z * z)); }
  // For (1,1,0) and (4,5,0) the difference is (-3,-4,0), its squares sum to 25 and the distance is
  // 5.
  static float Distance(Vector3Int a, Vector3Int b) { return (a - b).Magnitude(); }
  static Vector3Int RoundToInt(Vector3 v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
  }
  static Vector3Int FloorToInt(Vector3 v) {
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
  }
};

}  // namespace host
