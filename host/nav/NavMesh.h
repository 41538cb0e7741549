// The navigation mesh as walkable rectangles of the ground plane, with edge, sample and path
// queries.
#pragma once

#include <functional>
#include <vector>

#include "host/math/Vector3.h"

namespace host {

struct NavMeshHit {
  Vector3 position;
  float distance = 0;
  bool hit = false;
};

struct NavMeshPath {
  std::vector<Vector3> corners;
};

class NavMesh {
 public:
  static constexpr int AllAreas = -1;
  // Plans corners from start to end (both included); false when there is no way.
  using Planner = std::function<bool(Vector3 start, Vector3 end, std::vector<Vector3>& corners)>;

  // A walkable rectangle at height 0 between the two corners on x and z.
  static void AddArea(float minX, float minZ, float maxX, float maxZ);
  static void Clear();
  // Replaces the straight-line planner (null restores it).
  static void SetPlanner(Planner planner);

  // The nearest walkable point within maxDistance of p.
  static bool SamplePosition(Vector3 p, NavMeshHit& hit, float maxDistance, int areaMask);
  // The nearest point on the border of the walkable area nearest to p.
  static bool FindClosestEdge(Vector3 p, NavMeshHit& hit, int areaMask);
  // A path between two walkable points: a straight leg unless a planner is set.
  static bool CalculatePath(Vector3 start, Vector3 end, int areaMask, NavMeshPath& path);
  static bool IsWalkable(Vector3 p);
};

}  // namespace host
