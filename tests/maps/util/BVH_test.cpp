// Build shape, query order and overlap rules of the bounding-volume hierarchy.
#include "maps/util/BVH.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <thread>
#include <vector>

using host::Bounds;
using host::Vector3;
using Tree = BVH<int>;

namespace {

// A widget-style entry: size 1 x 0 x 1 on the ground.
Tree::Entry At(float x, float z, int id) {
  return {Bounds(Vector3(x, 0, z), Vector3(1, 0, 1)), id};
}

// Returns the ids in the order the tree visits them, which the build tests use to read the tree's
// shape.
std::vector<int> CullAll(const Tree& t, Bounds cam) {
  std::vector<int> out;
  t.Cull(cam, out);
  return out;
}

// Wide enough for any finite entry here, but its height covers just -1 to 1, as the entries lie at
// y = 0.
const Bounds kEverything(Vector3(0, 0, 0), Vector3(1e6f, 2, 1e6f));

}  // namespace

TEST(BVH, FourEntriesFormOneLeafInListOrder) {
  Tree t;
  int boxes = 0;
  t.DrawHook = [&](const Bounds&, host::Color) { ++boxes; };
  t.Make({At(9, 0, 0), At(1, 0, 1), At(5, 0, 2), At(3, 0, 3)});
  // Levels 0 to 10 are asked for, yet one box is drawn: the root is itself a leaf.
  t.DebugDraw(0, 10);
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(CullAll(t, kEverything), (std::vector<int>{0, 1, 2, 3}));
}

TEST(BVH, FiveEntriesWideInXSortByXAndSplitTwoThree) {
  Tree t;
  std::vector<Bounds> level1;
  t.DrawHook = [&](const Bounds& b, host::Color c) {
    if (c.r == 1 || c.b == 1) level1.push_back(b);
  };
  // The centres spread 40 in x and 1 in z, so x is the sort axis. Sorted ids are 3, 1, 4, 2, 0,
  // split into {3, 1} and {4, 2, 0}. With half a unit added on both sides, the boxes span -0.5 to
  // 10.5 and 19.5 to 40.5.
  t.Make({At(40, 0, 0), At(10, 1, 1), At(30, 0, 2), At(0, 1, 3), At(20, 0, 4)});
  t.DebugDraw(1, 1);
  EXPECT_EQ(CullAll(t, kEverything), (std::vector<int>{3, 1, 4, 2, 0}));
  ASSERT_EQ(level1.size(), 2u);
  EXPECT_FLOAT_EQ(level1[0].Min().x, -0.5f);
  EXPECT_FLOAT_EQ(level1[0].Max().x, 10.5f);
  EXPECT_FLOAT_EQ(level1[1].Min().x, 19.5f);
  EXPECT_FLOAT_EQ(level1[1].Max().x, 40.5f);
}

TEST(BVH, EqualSpreadSplitsAlongZ) {
  Tree t;
  // Spread 4 in x and in z: the z order wins.
  t.Make({At(0, 4, 0), At(4, 0, 1), At(1, 3, 2), At(3, 1, 3), At(2, 2, 4)});
  // Sorting by x would have given 0, 2, 4, 3, 1 instead, so the order tells the axes apart.
  EXPECT_EQ(CullAll(t, kEverything), (std::vector<int>{1, 3, 4, 2, 0}));
}

TEST(BVH, OverlapIsClosedAndIncludesHeight) {
  Tree t;
  t.Make({At(1, 2, 7)});
  // Entry spans x 0.5..1.5, z 1.5..2.5; this box touches it at x = 1.5.
  EXPECT_EQ(CullAll(t, Bounds(Vector3(2, 0, 2), Vector3(1, 1, 1))), std::vector<int>{7});
  // This box begins at x = 1.6, just past the entry's edge at 1.5.
  EXPECT_TRUE(CullAll(t, Bounds(Vector3(2.1f, 0, 2), Vector3(1, 1, 1))).empty());
  // It covers the entry in x and z but spans y 4.5 to 5.5, above the ground.
  EXPECT_TRUE(CullAll(t, Bounds(Vector3(1, 5, 2), Vector3(4, 1, 4))).empty());
}

TEST(BVH, CullBeforeMakeLeavesListAlone) {
  Tree t;
  std::vector<int> out{1, 2, 3};
  t.Cull(kEverything, out);
  EXPECT_EQ(out, (std::vector<int>{1, 2, 3}));
  // An empty build still counts as a build: from here on Cull replaces the list's contents,
  // whereas before it left them untouched.
  t.Make({});
  t.Cull(kEverything, out);
  EXPECT_TRUE(out.empty());
}

TEST(BVH, MatchesBruteForceOverRandomWidgets) {
  std::mt19937 rng(42);
  std::uniform_real_distribution<float> pos(-500, 500);
  std::vector<Tree::Entry> entries;
  for (int i = 0; i < 5000; ++i) entries.push_back(At(pos(rng), pos(rng), i));
  // The brute-force pass reads its own copy, so it does not depend on what the build does with the
  // list.
  const std::vector<Tree::Entry> copy = entries;
  Tree t;
  t.Make(entries);
  for (int k = 0; k < 50; ++k) {
    Bounds cam(Vector3(pos(rng), 0, pos(rng)), Vector3(60, 2, 60));
    std::vector<int> got = CullAll(t, cam);
    std::vector<int> want;
    for (const auto& e : copy)
      if (cam.Intersects(e.bounds)) want.push_back(e.obj);
    // The tree returns ids in its own order while the wanted list is ascending, so sort before
    // comparing.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, want);
  }
}

// Comparing with NaN breaks the strict weak ordering std::sort relies on, which is undefined
// behaviour, so the build must order such centres consistently.
TEST(BVH, NonFiniteCentresKeepTheSortSound) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  std::vector<Tree::Entry> entries;
  for (int i = 0; i < 200; ++i)
    entries.push_back(At(i % 3 == 0 ? nan : (i % 7 == 0 ? inf : static_cast<float>(i)),
                         static_cast<float>(i % 5), i));
  Tree t;
  t.Make(entries);
  std::vector<int> got = CullAll(t, Bounds(Vector3(50, 0, 2), Vector3(4, 1, 10)));
  std::sort(got.begin(), got.end());
  std::vector<int> want;
  // The camera spans x 48 to 52. Of these ids, 48 and 51 have a NaN centre and 49 an infinite one,
  // leaving 50 and 52.
  for (int i = 48; i <= 52; ++i)
    if (i % 3 != 0 && i % 7 != 0) want.push_back(i);
  EXPECT_EQ(got, want);
}

TEST(BVH, StoppedBuildKeepsThePreviousTree) {
  Tree t;
  t.Make({At(0, 0, 1)});
  std::stop_source stop;
  // The stop is requested before the build starts, so the build gives up and returns false. The
  // new ids begin at 100 and cannot be mistaken for the old entry.
  stop.request_stop();
  std::vector<Tree::Entry> many;
  for (int i = 0; i < 100; ++i) many.push_back(At(static_cast<float>(i), 0, 100 + i));
  EXPECT_FALSE(t.Make(many, stop.get_token()));
  EXPECT_EQ(CullAll(t, kEverything), std::vector<int>{1});
}

TEST(BVH, BuildOnWorkerThenCullOnCaller) {
  Tree t;
  std::vector<Tree::Entry> many;
  for (int i = 0; i < 1000; ++i) many.push_back(At(static_cast<float>(i), 0, i));
  std::thread worker([&] { t.Make(std::move(many)); });
  // Joining orders the worker's writes before the cull below, so the tree needs no lock here.
  worker.join();
  // The camera spans 9.5 to 10.5; entries 9 and 11 merely touch it and still count.
  EXPECT_EQ(CullAll(t, Bounds(Vector3(10, 0, 0), Vector3(1, 1, 1))), (std::vector<int>{9, 10, 11}));
}
