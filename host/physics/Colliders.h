// The collider kinds besides the box, the character controller and the rigid body, kept as
// state: ray casts test box colliders only.
#pragma once

#include <cstdint>
#include <memory>

#include "host/math/Vector3.h"
#include "host/physics/Collider.h"

namespace host {

class MeshCollider final : public Collider {
  HOST_CLASS(MeshCollider, Collider, "HostEngine.MeshCollider")

 public:
  bool convex = false;
  std::shared_ptr<Object> sharedMesh;
  static void DeclareFields(FieldBuilder<MeshCollider>& f);
};

class SphereCollider final : public Collider {
  HOST_CLASS(SphereCollider, Collider, "HostEngine.SphereCollider")

 public:
  Vector3 center;
  float radius = 0.5f;
  Bounds GetBounds() const override;
  static void DeclareFields(FieldBuilder<SphereCollider>& f);
};

class CapsuleCollider final : public Collider {
  HOST_CLASS(CapsuleCollider, Collider, "HostEngine.CapsuleCollider")

 public:
  Vector3 center;
  float radius = 0.5f;
  float height = 2;
  int32_t direction = 1;  // the axis the height runs along: 0 x, 1 y, 2 z
  Bounds GetBounds() const override;
  static void DeclareFields(FieldBuilder<CapsuleCollider>& f);
};

// Moves its object by what a script asks, with no obstacles to stop it headless.
class CharacterController final : public Collider {
  HOST_CLASS(CharacterController, Collider, "HostEngine.CharacterController")

 public:
  Vector3 center;
  float radius = 0.5f;
  float height = 2;
  float slopeLimit = 45;
  float stepOffset = 0.3f;
  float skinWidth = 0.08f;
  float minMoveDistance = 0.001f;
  // Moves by motion (world units); returns the sides that touched something (none here).
  int32_t Move(Vector3 motion);
  // Moves by speed for one frame of scaled time; true when grounded.
  bool SimpleMove(Vector3 speed);
  Vector3 GetVelocity() const { return m_velocity; }
  bool IsGrounded() const { return false; }
  static void DeclareFields(FieldBuilder<CharacterController>& f);

 private:
  Vector3 m_velocity;
};

class Rigidbody final : public Component {
  HOST_CLASS(Rigidbody, Component, "HostEngine.Rigidbody")

 public:
  Vector3 velocity;
  Vector3 angularVelocity;
  float drag = 0;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  float GetMass() const { return m_mass; }
  // A mass must stay positive and finite: forces divide by it.
  void SetMass(float mass);
  // A continuous force over one fixed step: velocity changes by force / mass * step. A
  // kinematic body ignores forces.
  void AddForce(Vector3 force);
  // Places the body (and its object) at once.
  void MovePosition(Vector3 position);
  void Sleep() { m_sleeping = true; }
  void WakeUp() { m_sleeping = false; }
  bool IsSleeping() const { return m_sleeping; }
  static void DeclareFields(FieldBuilder<Rigidbody>& f);

 private:
  float m_mass = 1;
  bool m_sleeping = false;
};

}  // namespace host
