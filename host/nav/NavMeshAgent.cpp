// Agent path following on the walkable-rectangle mesh.
#include "host/nav/NavMeshAgent.h"

#include <cmath>

#include "host/object/Time.h"
#include "host/object/Transform.h"
#include "host/object/TypeRegistry.h"

namespace host {

// Walks an object along the corners NavMesh plans. SetDestination plans from the transform's
// current position and stores the corners still to reach, and Update uses them up from the front.
// ResetPath and a successful Warp drop them, which ends the walk.
bool NavMeshAgent::CalculatePath(Vector3 target, NavMeshPath& path) const {
  Transform* t = TransformPtr();
  if (!t) return false;
  return NavMesh::CalculatePath(t->GetPosition(), target, NavMesh::AllAreas, path);
}

bool NavMeshAgent::SetDestination(Vector3 target) {
  // Stored before planning, so GetDestination returns the latest target even when no path to it
  // was found.
  m_destination = target;
  NavMeshPath path;
  if (!CalculatePath(target, path) || path.corners.empty()) {
    m_path.clear();
    return false;
  }
  // The first corner is the start, where the agent already stands, so it is left out.
  m_path.assign(path.corners.begin() + 1, path.corners.end());
  return true;
}

void NavMeshAgent::ResetPath() {
  m_path.clear();
}

bool NavMeshAgent::Warp(Vector3 position) {
  Transform* t = TransformPtr();
  if (!t || !NavMesh::IsWalkable(position)) return false;
  t->SetPosition(position);
  m_path.clear();
  return true;
}

void NavMeshAgent::Update() {
  Transform* t = TransformPtr();
  if (!t || isStopped || m_path.empty() || !(speed > 0)) return;
  float step = speed * Time::DeltaTime();
  Vector3 p = t->GetPosition();
  while (step > 0 && !m_path.empty()) {
    const float d = Vector3::Distance(p, m_path.front());
    if (d <= step) {
      p = m_path.front();
      m_path.erase(m_path.begin());
      // What is left of the step carries on past the corner: with a step of 5 and a corner 2 away,
      // the agent goes 3 further towards the next one.
      step -= d;
    } else {
      p = Vector3::MoveTowards(p, m_path.front(), step);
      step = 0;
    }
  }
  t->SetPosition(p);
}

void NavMeshAgent::DeclareFields(FieldBuilder<NavMeshAgent>& f) {
  f.Field("speed", &NavMeshAgent::speed).Field("isStopped", &NavMeshAgent::isStopped);
}

void RegisterNavTypes() {
  // The types declare and register themselves (HOST_CLASS); callers keep this entry point.
}

}  // namespace host
