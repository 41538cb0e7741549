// An agent that walks its object along navigation-mesh paths at a fixed speed.
#pragma once

#include "host/nav/NavMesh.h"
#include "host/object/ScriptComponent.h"

namespace host {

class NavMeshAgent : public ScriptComponent {
  HOST_CLASS(NavMeshAgent, ScriptComponent, "HostEngine.AI.NavMeshAgent")

 public:
  float speed = 3.5f;
  bool isStopped = false;

  bool CalculatePath(Vector3 target, NavMeshPath& path) const;
  // Plans to target and starts walking; false (and no path) when there is no way.
  bool SetDestination(Vector3 target);
  Vector3 GetDestination() const { return m_destination; }
  void ResetPath();
  bool HasPath() const { return !m_path.empty(); }
  // Moves the object onto a walkable point; false leaves it where it is.
  bool Warp(Vector3 position);

  static void DeclareFields(FieldBuilder<NavMeshAgent>& f);

 protected:
  void Update() override;

 private:
  std::vector<Vector3> m_path;  // corners still to reach
  Vector3 m_destination;
};

void RegisterNavTypes();

}  // namespace host
