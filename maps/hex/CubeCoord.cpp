// Hex cell conversions and walks; the float steps are kept in the order the map data was made with.
#include "maps/hex/CubeCoord.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "host/math/Mathf.h"
#include "util/HexMath.h"

namespace WorldMap {

// Does the arithmetic of axial cells: world conversions go through KVL::Hex, ToRect and FromRect
// shift cells into row and column form, and Ring, Spiral and Movement list the cells around a
// centre. The order of this table matters, because each entry is one sixth of a turn from the next
// and Ring relies on that to close its loop.
const std::array<CubeCoord, 6> CubeCoord::direction = {CubeCoord(1, 0),  CubeCoord(1, -1),
                                                       CubeCoord(0, -1), CubeCoord(-1, 0),
                                                       CubeCoord(-1, 1), CubeCoord(0, 1)};

namespace {

KVL::Hex::Axial Plain(CubeCoord c) {
  return {c.q, c.r};
}

}  // namespace

std::string CubeCoord::ToString() const {
  return std::to_string(q) + "," + std::to_string(r);
}

host::Vector3 CubeCoord::ToPoint() const {
  return KVL::Hex::ToPoint(Plain(*this));
}

void CubeCoord::FromPoint(host::Vector3 point) {
  KVL::Hex::Axial c = KVL::Hex::FromPoint(point);
  q = c.q;
  r = c.r;
}

void CubeCoord::round(float qf, float rf) {
  KVL::Hex::Axial c = KVL::Hex::Round(qf, rf);
  q = c.q;
  r = c.r;
}

host::Vector2 CubeCoord::ToRect(int32_t radius) const {
  // The sums are 64-bit so they cannot overflow. With radius 10 the cell (2, 3) gives x = 2 + 1 +
  // 10 = 13 and y = 13.
  int64_t x = int64_t{q} + r / 2 + radius;
  int64_t y = int64_t{r} + radius;
  return {static_cast<float>(x), static_cast<float>(y)};
}

void CubeCoord::FromRect(int32_t radius, host::Vector2 rect) {
  // The row comes first because the column needs it: (13, 13) with radius 10 gives r = 3, then q =
  // 13 - 10 - 1 = 2. Halving truncates towards zero as in ToRect, so negative rows convert back
  // too.
  int32_t rr = Wrap(U(host::SaturatingCast<int32_t>(rect.y)) - U(radius));
  int32_t qq = Wrap(U(host::SaturatingCast<int32_t>(rect.x)) - U(radius) - U(rr / 2));
  q = qq;
  r = rr;
}

float CubeCoord::Distance(CubeCoord b) const {
  int64_t d = std::llabs(int64_t{q} - b.q) + std::llabs(int64_t{r} - b.r) +
              std::llabs((int64_t{b.q} + b.r) - (int64_t{q} + r));
  // The sum is always even, so nothing is lost: from (0, 0) to (2, -1) it is 2 + 1 + 1 = 4, which
  // gives 2.
  const int64_t half = d / 2;
  return static_cast<float>(half);
}

float CubeCoord::Distance3D(CubeCoord b) const {
  return KVL::Hex::Distance3D(Plain(*this), Plain(b));
}

// The result depends on the argument a and not on this cell.
CubeCoord CubeCoord::Neighbor(CubeCoord a, int32_t i) const {
  return a + Direction(i);
}

bool CubeCoord::Ring(int32_t radius, const process_t& cb) const {
  // Starts on the corner that the last side ends on, so that corner is visited last and each cell
  // once. A radius of 0 or less visits nothing and returns true, even without a callback.
  CubeCoord cur = *this + direction[4] * radius;
  for (int side = 0; side < 6; ++side) {
    for (int32_t k = 0; k < radius; ++k) {
      cur = cur + direction[side];
      if (!cb) throw std::invalid_argument("CubeCoord.Ring: the callback is missing");
      if (!cb(cur)) return false;
    }
  }
  return true;
}

// Goes outwards from ring 1 and leaves out the centre: radius 2 visits 6 + 12 = 18 cells.
bool CubeCoord::Spiral(int32_t radius, const process_t& cb) const {
  for (int32_t k = 1; k <= radius; ++k)
    if (!Ring(k, cb)) return false;
  return true;
}

void CubeCoord::WrapAround(int32_t radius, std::span<CubeCoord> around) const {
  if (around.size() < 7)
    throw std::out_of_range("CubeCoord.WrapAround: the array holds fewer than 7 entries");
  const int32_t R = radius;
  // The six offsets are the centres at which hexagons of this radius fit around this one without
  // gap or overlap. For radius 1 the first is (3, -2), which is 2R + 1 = 3 cells away.
  const int32_t M = Wrap(2u * U(R) + 1u);
  const int32_t R1 = Wrap(U(R) + 1u);
  around[0] = *this;
  around[1] = *this + CubeCoord(M, -R1);
  around[2] = *this + CubeCoord(R1, R);
  around[3] = *this + CubeCoord(-R, M);
  around[4] = *this + CubeCoord(-M, R1);
  around[5] = *this + CubeCoord(-R1, -R);
  around[6] = *this + CubeCoord(R, -M);
}

int32_t CubeCoord::GridCount(int32_t radius) {
  if (radius <= 0) return 1;
  // 1 + 6 + 12 + ... + 6R in wrapping arithmetic equals 1 + 3R(R+1) modulo 2^32.
  uint32_t R = U(radius);
  // Counts the centre as well: radius 2 gives 1 + 3 * 2 * 3 = 19, the number of cells Movement
  // lists.
  return Wrap(1u + 3u * R * (R + 1u));
}

CubeCoord CubeCoord::Direction(int32_t i) {
  if (i < 0 || i > 5)
    throw std::out_of_range("CubeCoord.Direction: index " + std::to_string(i) +
                            " is outside 0 to 5");
  return direction[static_cast<size_t>(i)];
}

void CubeCoord::Movement(CubeCoord coord, std::vector<CubeCoord>* list, int32_t N) {
  if (list == nullptr) throw std::invalid_argument("CubeCoord.Movement: the list is missing");
  list->clear();
  if (N < 0) return;
  const int64_t n = N;
  // The dq limits keep dq + dr within the radius, so N = 1 gives rows of 2, 3 and 2 cells. The
  // counters are 64-bit so that the loops end even for the largest N.
  for (int64_t dr = -n; dr <= 0; ++dr)
    for (int64_t dq = -n - dr; dq <= n; ++dq)
      list->push_back(coord + CubeCoord(static_cast<int32_t>(dq), static_cast<int32_t>(dr)));
  for (int64_t dr = 1; dr <= n; ++dr)
    for (int64_t dq = -n; dq <= n - dr; ++dq)
      list->push_back(coord + CubeCoord(static_cast<int32_t>(dq), static_cast<int32_t>(dr)));
}

}  // namespace WorldMap
