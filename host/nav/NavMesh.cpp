// Walkable-rectangle navigation queries.
#include "host/nav/NavMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace host {

namespace {

// Answers navigation queries over rectangles held in one process-wide list, which each search
// scans from front to back. SamplePosition and FindClosestEdge choose the rectangle whose clamped
// point lies nearest, and IsWalkable is a sample with a tiny radius. CalculatePath joins two
// walkable points directly, unless a planner is set, which then takes over the walkability
// decision too. No lock guards the list or the planner.
struct Area {
  float minX, minZ, maxX, maxZ;
  Vector3 Clamp(Vector3 p) const {
    return {std::clamp(p.x, minX, maxX), 0, std::clamp(p.z, minZ, maxZ)};
  }
  // The nearest point on the rectangle's border.
  Vector3 Edge(Vector3 p) const {
    // Clamping first puts an outside point on the border, where one gap is 0. Inside, the smallest
    // gap wins: in a rectangle 0..10 by 0..4, the point (3, 0, 1) has gaps 3, 7, 1 and 3 and goes
    // to (3, 0, 0).
    Vector3 c = Clamp(p);
    const float dl = c.x - minX, dr = maxX - c.x, db = c.z - minZ, dt = maxZ - c.z;
    const float m = std::min({dl, dr, db, dt});
    if (m == dl) return {minX, 0, c.z};
    if (m == dr) return {maxX, 0, c.z};
    if (m == db) return {c.x, 0, minZ};
    return {c.x, 0, maxZ};
  }
};

std::vector<Area>& Areas() {
  static std::vector<Area> areas;
  return areas;
}

NavMesh::Planner& CurrentPlanner() {
  static NavMesh::Planner planner;
  return planner;
}

bool Finite(Vector3 p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

}  // namespace

void NavMesh::AddArea(float minX, float minZ, float maxX, float maxZ) {
  // Sorting the corners lets callers pass them in either order and keeps min <= max, which
  // std::clamp requires.
  Areas().push_back(
      {std::min(minX, maxX), std::min(minZ, maxZ), std::max(minX, maxX), std::max(minZ, maxZ)});
}

void NavMesh::Clear() {
  Areas().clear();
  CurrentPlanner() = nullptr;
}

void NavMesh::SetPlanner(Planner planner) {
  CurrentPlanner() = std::move(planner);
}

bool NavMesh::SamplePosition(Vector3 p, NavMeshHit& hit, float maxDistance, int) {
  hit = {};
  if (!Finite(p)) return false;
  float best = std::numeric_limits<float>::infinity();
  for (const Area& a : Areas()) {
    Vector3 c = a.Clamp(p);
    // The clamped point has height 0, so height counts: a point 2 above a rectangle is 2 away from
    // it.
    float d = Vector3::Distance(c, p);
    if (d < best) {
      best = d;
      hit.position = c;
    }
  }
  // Written as a negation so that a NaN maxDistance fails. On failure hit.position may already be
  // filled, so callers must go by the result or hit.hit.
  if (!(best <= maxDistance)) return false;
  hit.distance = best;
  hit.hit = true;
  return true;
}

bool NavMesh::FindClosestEdge(Vector3 p, NavMeshHit& hit, int) {
  hit = {};
  if (!Finite(p) || Areas().empty()) return false;
  const Area* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (const Area& a : Areas()) {
    float d = Vector3::Distance(a.Clamp(p), p);
    if (d < best) {
      best = d;
      nearest = &a;
    }
  }
  hit.position = nearest->Edge(p);
  hit.distance = Vector3::Distance(hit.position, p);
  hit.hit = true;
  return true;
}

bool NavMesh::IsWalkable(Vector3 p) {
  NavMeshHit h;
  return SamplePosition(p, h, 0.01f, AllAreas);
}

bool NavMesh::CalculatePath(Vector3 start, Vector3 end, int, NavMeshPath& path) {
  path.corners.clear();
  if (CurrentPlanner()) return CurrentPlanner()(start, end, path.corners);
  if (!IsWalkable(start) || !IsWalkable(end)) return false;
  path.corners = {start, end};
  return true;
}

}  // namespace host
