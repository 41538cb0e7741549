// What every collider shares: trigger or solid, and the rigid body that moves it.
#pragma once

#include <memory>

#include "host/math/Bounds.h"
#include "host/object/Component.h"

namespace host {

class Rigidbody;

class Collider : public Behaviour {
  HOST_CLASS(Collider, Behaviour, "HostEngine.Collider")
  // Abstract in meaning: content adds one of the concrete kinds.
  using NotCreatableByName = Collider;

 public:
  bool isTrigger = false;
  // The rigid body on the collider's object or the nearest one above it; null when none.
  std::shared_ptr<Rigidbody> GetAttachedRigidbody() const;
  // World box around the collider; the object's position for kinds without a shape of their own.
  virtual Bounds GetBounds() const;
  static void DeclareFields(FieldBuilder<Collider>& f);
};

}  // namespace host
