// Hex coordinate conversions, distances and walks against hand-worked values.
#include "maps/hex/CubeCoord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <unordered_set>
#include <vector>

using WorldMap::CubeCoord;

namespace WorldMap {
// GoogleTest finds this by argument-dependent lookup, so it has to be in the namespace of
// CubeCoord; failures then show coordinates instead of raw bytes.
void PrintTo(CubeCoord c, std::ostream* os) {
  *os << c.ToString();
}
}  // namespace WorldMap

namespace {

// Collects the visited cells in order. stopAt counts from 1, and the callback returns false on
// that cell, which is still recorded. The default of -1 equals no size, so the walk runs to its
// end.
std::vector<CubeCoord> Walk(bool spiral, CubeCoord centre, int radius, int stopAt = -1) {
  std::vector<CubeCoord> seen;
  CubeCoord::process_t cb = [&](CubeCoord c) {
    seen.push_back(c);
    return static_cast<int>(seen.size()) != stopAt;
  };
  spiral ? centre.Spiral(radius, cb) : centre.Ring(radius, cb);
  return seen;
}

}  // namespace

TEST(CubeCoord, ComponentsAndText) {
  CubeCoord c(3, -2);
  EXPECT_EQ(c.x(), 3);
  EXPECT_EQ(c.z(), -2);
  // The three components add up to 0, so y follows from the others: -3 + 2 = -1.
  EXPECT_EQ(c.y(), -1);
  EXPECT_EQ(CubeCoord(0, -1).ToString(), "0,-1");
  EXPECT_EQ(CubeCoord().ToString(), "0,0");
  EXPECT_EQ(CubeCoord::Size, 1);
}

TEST(CubeCoord, ToPointTable) {
  struct Row {
    CubeCoord c;
    // x is sqrt(3) * (q + r / 2) and z is 1.5 * r. For (3, -1) that gives 1.7320508 * 2.5 =
    // 4.330127 and -1.5.
    float x, z;
  } rows[] = {{{1, 0}, 1.7320508f, 0}, {{0, 1}, 0.8660254f, 1.5f}, {{3, -1}, 4.330127f, -1.5f}};
  for (const Row& row : rows) {
    host::Vector3 p = row.c.ToPoint();
    EXPECT_FLOAT_EQ(p.x, row.x) << row.c.ToString();
    EXPECT_EQ(p.y, 0.0f);
    EXPECT_FLOAT_EQ(p.z, row.z) << row.c.ToString();
  }
}

TEST(CubeCoord, NeighbourOffsetsMatchWorldOffsets) {
  const float xs[] = {1.7320508f, 0.8660254f, -0.8660254f, -1.7320508f, -0.8660254f, 0.8660254f};
  const float zs[] = {0, -1.5f, -1.5f, 0, 1.5f, 1.5f};
  for (int i = 0; i < 6; ++i) {
    host::Vector3 p = CubeCoord::Direction(i).ToPoint();
    EXPECT_FLOAT_EQ(p.x, xs[i]) << i;
    EXPECT_FLOAT_EQ(p.z, zs[i]) << i;
    // Neighbor starts from its argument and not from the object it is called on, which is why a
    // default cell can be used.
    EXPECT_EQ(CubeCoord().Neighbor(CubeCoord(5, 5), i), CubeCoord(5, 5) + CubeCoord::direction[i]);
  }
}

TEST(CubeCoord, FromPointRoundTripsEveryCentre) {
  // The uneven steps sample a wide range of cells without walking all four million.
  for (int q = -1000; q <= 1000; q += 7)
    for (int r = -1000; r <= 1000; r += 3) {
      CubeCoord c(q, r);
      ASSERT_EQ(CubeCoord(c.ToPoint()), c) << c.ToString();
    }
  EXPECT_EQ(CubeCoord(host::Vector3(0, 5, 0)), CubeCoord(0, 0));
}

TEST(CubeCoord, NonFinitePointsGiveWholeCells) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (host::Vector3 p :
       {host::Vector3(nan, 0, nan), host::Vector3(inf, 0, -inf), host::Vector3(3e38f, 0, 3e38f)}) {
    // Converting a NaN or a value outside the range of int is undefined in C++, so such points
    // need handling before the cast. Only the NaN result is pinned down; for the others any cell
    // will do.
    CubeCoord c(p);  // must not trap or hit undefined conversions
    (void)c.ToString();
  }
  EXPECT_EQ(CubeCoord(host::Vector3(nan, 0, nan)), CubeCoord(0, 0));
}

TEST(CubeCoord, RoundHalvesToEvenAndTiesFavourR) {
  struct Row {
    float qf, rf;
    // When the rounded parts do not add up to 0, the one with the largest error is recomputed. For
    // (0.4, 0.4) the third part is -0.8, so rounding gives 0, 0, -1; the first two are equally far
    // off, r is the one changed, and the result is (0, 1).
    CubeCoord want;
  } rows[] = {{0.5f, 0.5f, {0, 1}},  {2.5f, 0, {2, 0}},     {-1.5f, 0, {-2, 0}},
              {-0.5f, 0, {0, 0}},    {1.5f, 0, {2, 0}},     {0.4f, 0.4f, {0, 1}},
              {1.2f, -0.1f, {1, 0}}, {-2.6f, 1.3f, {-2, 1}}};
  for (const Row& row : rows) {
    CubeCoord c;
    c.round(row.qf, row.rf);
    EXPECT_EQ(c, row.want) << row.qf << "," << row.rf;
  }
}

TEST(CubeCoord, RectRoundTripsWithNegativeRows) {
  // Both values are shifted by the argument. For (1, -1) and 2, y is -1 + 2 = 1 and x is 1 + 0 + 2
  // = 3, as half of row -1 is cut to 0. For (0, -3) and 3, x is 0 - 1 + 3 = 2.
  EXPECT_EQ(CubeCoord(1, -1).ToRect(2).x, 3);
  EXPECT_EQ(CubeCoord(1, -1).ToRect(2).y, 1);
  EXPECT_EQ(CubeCoord(0, -3).ToRect(3).x, 2);
  EXPECT_EQ(CubeCoord(0, -3).ToRect(3).y, 0);
  for (int q = -5; q <= 5; ++q)
    for (int r = -5; r <= 5; ++r) {
      // Starts from a cell outside the tested range, so a FromRect that left a part unwritten
      // would show.
      CubeCoord back(99, 99);
      back.FromRect(5, CubeCoord(q, r).ToRect(5));
      EXPECT_EQ(back, CubeCoord(q, r));
    }
}

TEST(CubeCoord, Distances) {
  // Distance counts steps between cells, here the largest of 2, 1 and 1. Distance3D is the
  // straight line measured in centre spacings: 3 / sqrt(3) = sqrt(3).
  EXPECT_EQ(CubeCoord(0, 0).Distance(CubeCoord(2, -1)), 2.0f);
  EXPECT_FLOAT_EQ(CubeCoord(0, 0).Distance3D(CubeCoord(2, -1)), std::sqrt(3.0f));
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(CubeCoord().Distance(CubeCoord::direction[i]), 1.0f);
    EXPECT_FLOAT_EQ(CubeCoord().Distance3D(CubeCoord::direction[i]), 1.0f);
  }
}

TEST(CubeCoord, GridCountTable) {
  const int radius[] = {-3, 0, 1, 2, 3, 30};
  // A radius n holds 1 + 3n(n + 1) cells, so 30 gives 1 + 3 * 30 * 31 = 2791. The formula would
  // give 19 for -3, so negative radii need their own rule: they count as 0.
  const int want[] = {1, 1, 7, 19, 37, 2791};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(CubeCoord::GridCount(radius[i]), want[i]) << radius[i];
}

TEST(CubeCoord, DirectionOutOfRangeThrows) {
  EXPECT_THROW(CubeCoord::Direction(6), std::out_of_range);
  EXPECT_THROW(CubeCoord::Direction(-1), std::out_of_range);
  EXPECT_THROW(CubeCoord().Neighbor(CubeCoord(), 6), std::out_of_range);
}

TEST(CubeCoord, MovementOrderAndClearing) {
  CubeCoord c(4, -2);
  // Filled with three foreign cells, to show that Movement replaces the content and does not
  // append.
  std::vector<CubeCoord> list(3, CubeCoord(9, 9));
  CubeCoord::Movement(c, &list, 1);
  // Cells come row by row with rising z, and with rising x within a row.
  const CubeCoord rel[] = {{0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}};
  ASSERT_EQ(list.size(), 7u);
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(list[i], c + rel[i]) << i;

  for (int n = 0; n <= 6; ++n) {
    CubeCoord::Movement(c, &list, n);
    ASSERT_EQ(static_cast<int>(list.size()), CubeCoord::GridCount(n));
    std::unordered_set<CubeCoord> unique(list.begin(), list.end());
    EXPECT_EQ(unique.size(), list.size());
    for (CubeCoord x : list) EXPECT_LE(x.Distance(c), static_cast<float>(n));
  }
  // A negative radius empties the list, although GridCount gives 1 for it; the two must not be
  // taken as equal there.
  CubeCoord::Movement(c, &list, -1);
  EXPECT_TRUE(list.empty());
  EXPECT_THROW(CubeCoord::Movement(c, nullptr, 1), std::invalid_argument);
}

TEST(CubeCoord, RingOrderAndEarlyStop) {
  // The walk sets out from the corner at direction 4 but reports it last, after going all the way
  // round. This is also why the ring of radius 3 ends at three times that direction.
  const CubeCoord want[] = {{0, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}};
  std::vector<CubeCoord> seen = Walk(false, CubeCoord(), 1);
  ASSERT_EQ(seen.size(), 6u);
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(seen[i], want[i]) << i;

  EXPECT_EQ(Walk(false, CubeCoord(), 3).size(), 18u);
  EXPECT_EQ(Walk(false, CubeCoord(), 3).back(), CubeCoord() + CubeCoord::direction[4] * 3);
  EXPECT_EQ(Walk(false, CubeCoord(), 1, 3).size(), 3u);
  EXPECT_EQ(Walk(true, CubeCoord(), 2, 3).size(), 3u);
  int calls = 0;
  // Returning false on the third cell stops the walk, and Ring and Spiral pass that on as their
  // own result. The counter is set back between the two because both use the same callback.
  auto stopThird = [&](CubeCoord) { return ++calls != 3; };
  EXPECT_FALSE(CubeCoord().Ring(1, stopThird));
  calls = 0;
  EXPECT_FALSE(CubeCoord().Spiral(2, stopThird));
  // Radius 0 has no cell to visit, so the empty callback is not needed and is accepted.
  EXPECT_TRUE(CubeCoord().Ring(0, nullptr));
  EXPECT_THROW(CubeCoord().Ring(1, nullptr), std::invalid_argument);
}

TEST(CubeCoord, SpiralSkipsCentre) {
  CubeCoord c(2, 3);
  std::vector<CubeCoord> seen = Walk(true, c, 2);
  // Rings 1 and 2 hold 6 + 12 = 18 cells, one less than GridCount(2), as the centre is left out.
  EXPECT_EQ(seen.size(), 18u);
  for (CubeCoord x : seen) EXPECT_NE(x, c);
  EXPECT_TRUE(Walk(true, c, 0).empty());
}

TEST(CubeCoord, WrapAroundMirrors) {
  std::vector<CubeCoord> around(7);
  CubeCoord().WrapAround(1, around);
  // Slot 0 is the centre and the other six are the centres of neighbouring copies of the map. For
  // radius n each lies 2n + 1 steps away, here 3, so the copies adjoin without overlapping.
  const CubeCoord want[] = {{0, 0}, {3, -2}, {2, 1}, {-1, 3}, {-3, 2}, {-2, -1}, {1, -3}};
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(around[i], want[i]) << i;
  for (size_t i = 1; i < 7; ++i) EXPECT_EQ(around[i].Distance(around[0]), 3.0f);
  // Seven slots are needed, and a shorter vector is refused instead of being grown.
  std::vector<CubeCoord> small(6);
  EXPECT_THROW(CubeCoord().WrapAround(1, small), std::out_of_range);
}

TEST(CubeCoord, OperatorsAndHashKey) {
  EXPECT_EQ(CubeCoord(1, 2) + CubeCoord(3, -4), CubeCoord(4, -2));
  EXPECT_EQ(CubeCoord(1, 2) - CubeCoord(3, -4), CubeCoord(-2, 6));
  EXPECT_EQ(CubeCoord(1, -2) * 3, CubeCoord(3, -6));
  // Equal cells collapse into one, while swapping the components gives a different cell.
  std::unordered_set<CubeCoord> set{CubeCoord(1, 2), CubeCoord(1, 2), CubeCoord(2, 1)};
  EXPECT_EQ(set.size(), 2u);
}
