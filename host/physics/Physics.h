// Ray casts against box colliders, and the camera ray through a screen point.
#pragma once

#include <memory>
#include <vector>

#include "host/math/Vector3.h"
#include "host/object/Component.h"
#include "host/physics/Collider.h"

namespace host {

class Camera;

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length
};

// An axis-aligned box around its object's position (scale is ignored).
class BoxCollider final : public Collider {
  HOST_CLASS(BoxCollider, Collider, "HostEngine.BoxCollider")

 public:
  Vector3 center;
  Vector3 size{1, 1, 1};
  Bounds GetBounds() const override;
  static void DeclareFields(FieldBuilder<BoxCollider>& f);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

struct RaycastHit {
  std::shared_ptr<GameObject> gameObject;  // null for a collider whose object is gone
  Vector3 point;
  float distance = 0;
};

class Physics {
 public:
  // The nearest hit along the ray within maxDistance.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e30f);
  // Hits in collider enable order, at most hits.size() of them; returns how many were stored.
  static int RaycastNonAlloc(const Ray& ray, std::vector<RaycastHit>& hits,
                             float maxDistance = 1e30f);
  static Ray ScreenPointToRay(const Camera& camera, Vector3 screen);

 private:
  friend class BoxCollider;
  static std::vector<std::weak_ptr<BoxCollider>>& Colliders();
};

void RegisterPhysicsTypes();

}  // namespace host
