/*
 * Queries a mesh made of one flat area for nearest points, borders and paths. The mesh functions
 * are static, so the fixture rebuilds the area before a test and clears it afterwards to keep
 * tests independent.
 */
#include "host/nav/NavMesh.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using host::NavMesh;
using host::NavMeshHit;
using host::Vector3;

class NavMeshTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NavMesh::Clear();
    // Covers x from 0 to 10 and z from -10 to 0.
    NavMesh::AddArea(0, -10, 10, 0);
  }
  void TearDown() override { NavMesh::Clear(); }
};

TEST_F(NavMeshTest, SampleFindsTheNearestWalkablePointWithinTheDistance) {
  struct Row {
    Vector3 p;
    float max;
    bool found;
    Vector3 at;
  };
  // From x = 12 the nearest walkable point is 2 away, so a limit of 100 finds it and 1.5 does not.
  // A NaN coordinate must fail even with a generous limit.
  for (const Row& r :
       {Row{{5, 0, -5}, 0.1f, true, {5, 0, -5}}, Row{{12, 0, -5}, 100, true, {10, 0, -5}},
        Row{{12, 0, -5}, 1.5f, false, {}}, Row{{NAN, 0, 0}, 100, false, {}}}) {
    NavMeshHit hit;
    EXPECT_EQ(r.found, NavMesh::SamplePosition(r.p, hit, r.max, NavMesh::AllAreas));
    if (r.found) {
      EXPECT_EQ(r.at, hit.position);
    }
  }
}

TEST_F(NavMeshTest, ClosestEdgeIsOnTheBorderOfTheNearestArea) {
  NavMeshHit hit;
  // The point is 1 from the side x = 0 and at least 5 from the others.
  ASSERT_TRUE(NavMesh::FindClosestEdge({1, 0, -5}, hit, NavMesh::AllAreas));
  EXPECT_EQ(Vector3(0, 0, -5), hit.position);
  ASSERT_TRUE(NavMesh::FindClosestEdge({5, 0, 3}, hit, NavMesh::AllAreas));
  EXPECT_EQ(Vector3(5, 0, 0), hit.position);
  NavMesh::Clear();
  EXPECT_FALSE(NavMesh::FindClosestEdge({5, 0, 3}, hit, NavMesh::AllAreas));
}

TEST_F(NavMeshTest, PathsAreStraightBetweenWalkablePointsOrPlanned) {
  host::NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({1, 0, -1}, {9, 0, -9}, NavMesh::AllAreas, path));
  EXPECT_EQ(2u, path.corners.size());
  EXPECT_FALSE(NavMesh::CalculatePath({1, 0, -1}, {20, 0, -9}, NavMesh::AllAreas, path));
  // An installed planner supplies the corners instead of the straight line; this one adds a bend
  // at the start's x and the goal's z.
  NavMesh::SetPlanner([](Vector3 a, Vector3 b, std::vector<Vector3>& c) {
    c = {a, {a.x, 0, b.z}, b};
    return true;
  });
  ASSERT_TRUE(NavMesh::CalculatePath({1, 0, -1}, {9, 0, -9}, NavMesh::AllAreas, path));
  EXPECT_EQ(Vector3(1, 0, -9), path.corners[1]);
}

}  // namespace
