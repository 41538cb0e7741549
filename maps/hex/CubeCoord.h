// Axial coordinate of one pointy-top cell of the 3D hex map, with world conversions and walks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "host/lua/Delegate.h"
#include "host/math/Vector2.h"
#include "host/math/Vector3.h"

namespace WorldMap {

// Integer arithmetic wraps on overflow, as the scripts' host did; bad indices, short arrays and
// missing callbacks or lists throw std::out_of_range / std::invalid_argument.
struct CubeCoord {
  // Visitor of Ring and Spiral; false stops the walk.
  struct process_tTag;
  using process_t = host::lua::Delegate<process_tTag, bool(CubeCoord)>;

  static constexpr int32_t Size = 1;

  int32_t q = 0;
  int32_t r = 0;

  constexpr CubeCoord() = default;
  constexpr CubeCoord(int32_t qq, int32_t rr) : q(qq), r(rr) {}
  explicit CubeCoord(host::Vector3 point) { FromPoint(point); }

  constexpr int32_t x() const { return q; }
  constexpr int32_t z() const { return r; }
  constexpr int32_t y() const { return static_cast<int32_t>(0u - (U(q) + U(r))); }

  static const std::array<CubeCoord, 6> direction;

  std::string ToString() const;
  host::Vector3 ToPoint() const;
  // The cell that contains the point; Y is ignored, non-finite input saturates.
  void FromPoint(host::Vector3 point);
  // Cube rounding of fractional axial coordinates, halves to even.
  void round(float qf, float rf);
  host::Vector2 ToRect(int32_t radius) const;
  void FromRect(int32_t radius, host::Vector2 rect);
  float Distance(CubeCoord b) const;
  float Distance3D(CubeCoord b) const;
  CubeCoord Neighbor(CubeCoord a, int32_t i) const;
  bool Ring(int32_t radius, const process_t& cb) const;
  bool Spiral(int32_t radius, const process_t& cb) const;
  void WrapAround(int32_t radius, std::span<CubeCoord> around) const;

  static int32_t GridCount(int32_t radius);
  static CubeCoord Direction(int32_t i);
  static void Movement(CubeCoord coord, std::vector<CubeCoord>* list, int32_t N);

  friend constexpr CubeCoord operator+(CubeCoord a, CubeCoord b) {
    return {Wrap(U(a.q) + U(b.q)), Wrap(U(a.r) + U(b.r))};
  }
  friend constexpr CubeCoord operator-(CubeCoord a, CubeCoord b) {
    return {Wrap(U(a.q) - U(b.q)), Wrap(U(a.r) - U(b.r))};
  }
  friend constexpr CubeCoord operator*(CubeCoord a, int32_t n) {
    return {Wrap(U(a.q) * U(n)), Wrap(U(a.r) * U(n))};
  }
  friend constexpr bool operator==(CubeCoord a, CubeCoord b) = default;

 private:
  static constexpr uint32_t U(int32_t v) { return static_cast<uint32_t>(v); }
  static constexpr int32_t Wrap(uint32_t v) { return static_cast<int32_t>(v); }
};

}  // namespace WorldMap

template <>
struct std::hash<WorldMap::CubeCoord> {
  size_t operator()(WorldMap::CubeCoord c) const noexcept {
    uint64_t k =
        (static_cast<uint64_t>(static_cast<uint32_t>(c.q)) << 32) | static_cast<uint32_t>(c.r);
    k ^= k >> 33;
    k *= 0xff51afd7ed558ccdULL;
    k ^= k >> 33;
    return static_cast<size_t>(k);
  }
};
