/*
 * Derives world boxes for colliders, moves the character controller and keeps the rigid body's
 * state. Boxes are computed on each call from the object's current position and the shape's own
 * fields, so a moved object needs no refresh, and rotation and scale play no part. Move and
 * MovePosition write straight to the Transform, while AddForce changes only the stored velocity.
 * Inputs that are not finite are turned away before they reach a position, a velocity or a mass.
 */
#include "host/physics/Colliders.h"

#include <algorithm>
#include <cmath>

#include "host/object/Time.h"
#include "host/object/Transform.h"
#include "host/object/TypeRegistry.h"

namespace host {
namespace {

// A component without a transform counts as standing at the origin, so the bounds methods need no
// null check of their own.
Vector3 Position(const Component& c) {
  const Transform* t = c.TransformPtr();
  return t ? t->GetPosition() : Vector3();
}

bool Finite(Vector3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

std::shared_ptr<Rigidbody> Collider::GetAttachedRigidbody() const {
  return GetComponentInParent<Rigidbody>(true);
}

Bounds Collider::GetBounds() const {
  return Bounds(Position(*this), {0, 0, 0});
}

void Collider::DeclareFields(FieldBuilder<Collider>& f) {
  f.Field("isTrigger", &Collider::isTrigger);
}

void MeshCollider::DeclareFields(FieldBuilder<MeshCollider>& f) {
  f.Field("convex", &MeshCollider::convex).Field("sharedMesh", &MeshCollider::sharedMesh);
}

Bounds SphereCollider::GetBounds() const {
  // The sign of the radius is ignored: 0.5 and -0.5 both give a cube with sides of 1.
  float d = std::fabs(radius) * 2;
  return Bounds(Position(*this) + center, {d, d, d});
}

void SphereCollider::DeclareFields(FieldBuilder<SphereCollider>& f) {
  f.Field("center", &SphereCollider::center).Field("radius", &SphereCollider::radius);
}

Bounds CapsuleCollider::GetBounds() const {
  float d = std::fabs(radius) * 2;
  // The height includes the round ends, so it is never less than the diameter. Radius 0.5, height
  // 2 and direction 1 give {1, 2, 1}; height 0.4 gives a unit cube. A direction outside 0 to 2
  // also leaves the cube.
  float h = std::max(std::fabs(height), d);
  Vector3 size{d, d, d};
  if (direction == 0) size.x = h;
  if (direction == 1) size.y = h;
  if (direction == 2) size.z = h;
  return Bounds(Position(*this) + center, size);
}

void CapsuleCollider::DeclareFields(FieldBuilder<CapsuleCollider>& f) {
  f.Field("center", &CapsuleCollider::center)
      .Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height)
      .Field("direction", &CapsuleCollider::direction);
}

int32_t CharacterController::Move(Vector3 motion) {
  Transform* t = TransformPtr();
  // A NaN added to the position would stay there through every later addition, so such a motion is
  // dropped whole.
  if (!t || !Finite(motion)) return 0;
  float dt = Time::DeltaTime();
  // Recorded before the minimum distance test, so a motion too short to apply still shows as
  // velocity. A motion of 0.1 in a 0.02 second frame reads as 5; a frame of no time gives zero
  // instead of a division by zero.
  m_velocity = dt > 0 ? motion * (1 / dt) : Vector3();
  if (motion.Magnitude() >= minMoveDistance) t->SetPosition(t->GetPosition() + motion);
  return 0;
}

bool CharacterController::SimpleMove(Vector3 speed) {
  // Move divides by the same delta time, so GetVelocity then returns the speed given here, up to
  // rounding.
  Move(speed * Time::DeltaTime());
  return IsGrounded();
}

void CharacterController::DeclareFields(FieldBuilder<CharacterController>& f) {
  f.Field("center", &CharacterController::center)
      .Field("radius", &CharacterController::radius)
      .Field("height", &CharacterController::height)
      .Field("slopeLimit", &CharacterController::slopeLimit)
      .Field("stepOffset", &CharacterController::stepOffset)
      .Field("skinWidth", &CharacterController::skinWidth)
      .Field("minMoveDistance", &CharacterController::minMoveDistance);
}

void Rigidbody::SetMass(float mass) {
  // A mass that is not finite leaves the old one in place; zero and negative values become the
  // small floor.
  if (std::isfinite(mass)) m_mass = std::max(mass, 1e-7f);
}

void Rigidbody::AddForce(Vector3 force) {
  if (isKinematic || !Finite(force)) return;
  // With a fixed step of 0.02, a force of 10 on a mass of 2 adds 0.1 to the velocity.
  velocity = velocity + force * (Time::FixedDeltaTime() / m_mass);
  m_sleeping = false;
}

void Rigidbody::MovePosition(Vector3 position) {
  Transform* t = TransformPtr();
  if (t && Finite(position)) t->SetPosition(position);
}

void Rigidbody::DeclareFields(FieldBuilder<Rigidbody>& f) {
  // Mass goes through its accessors, so a value written by field name gets the same limits as one
  // set from code.
  f.Property("mass", &Rigidbody::GetMass, &Rigidbody::SetMass)
      .Field("drag", &Rigidbody::drag)
      .Field("angularDrag", &Rigidbody::angularDrag)
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("isKinematic", &Rigidbody::isKinematic);
}

}  // namespace host
