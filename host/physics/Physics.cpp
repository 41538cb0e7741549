// Slab ray tests against the enabled box colliders.
#include "host/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/object/Transform.h"
#include "host/object/TypeRegistry.h"
#include "host/render/Camera.h"

namespace host {

namespace {

// Entry distance of the ray into the box, or a negative value for a miss.
float Enter(const Ray& ray, Vector3 lo, Vector3 hi) {
  // Starting at 0 makes a ray that begins inside the box hit at distance 0 and rules out boxes
  // behind it. From x = -5 along +x, a box from -0.5 to 0.5 narrows the range to 4.5 and 5.5, and
  // 4.5 is returned.
  float tMin = 0, tMax = std::numeric_limits<float>::infinity();
  const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
  const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
  const float l[3] = {lo.x, lo.y, lo.z}, h[3] = {hi.x, hi.y, hi.z};
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this pair of faces never crosses them, and dividing by its component would
    // give infinities or NaN. It only has to start between them, the faces included.
    if (std::fabs(d[i]) < 1e-12f) {
      if (o[i] < l[i] || o[i] > h[i]) return -1;
      continue;
    }
    float a = (l[i] - o[i]) / d[i], b = (h[i] - o[i]) / d[i];
    // A ray running down the axis meets the high face first.
    if (a > b) std::swap(a, b);
    tMin = std::max(tMin, a);
    tMax = std::min(tMax, b);
    if (tMin > tMax) return -1;
  }
  return tMin;
}

}  // namespace

void BoxCollider::DeclareFields(FieldBuilder<BoxCollider>& f) {
  f.Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

Bounds BoxCollider::GetBounds() const {
  const Transform* t = TransformPtr();
  return Bounds((t ? t->GetPosition() : Vector3()) + center, size);
}

void BoxCollider::OnEnable() {
  // The list holds weak pointers, so being registered does not keep a collider alive. Appending is
  // what gives RaycastNonAlloc its enable order.
  Physics::Colliders().push_back(SharedAs<BoxCollider>());
}

void BoxCollider::OnDisable() {
  auto& all = Physics::Colliders();
  all.erase(std::remove_if(all.begin(), all.end(),
                           [this](const std::weak_ptr<BoxCollider>& w) {
                             auto c = w.lock();
                             // Entries whose collider has already gone are swept out along with
                             // this one.
                             return !c || c.get() == this;
                           }),
            all.end());
}

std::vector<std::weak_ptr<BoxCollider>>& Physics::Colliders() {
  // Built on first use, so it is ready whenever the first collider is enabled.
  static std::vector<std::weak_ptr<BoxCollider>> colliders;
  return colliders;
}

int Physics::RaycastNonAlloc(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance) {
  int n = 0;
  for (const auto& w : Colliders()) {
    // The caller's vector is never resized: its size is the limit, and an empty one yields 0 hits.
    if (n >= static_cast<int>(hits.size())) break;
    auto c = w.lock();
    if (Object::IsNull(c) || !c->IsActiveAndEnabled()) continue;
    const Vector3 mid = c->TransformPtr()->GetPosition() + c->center;
    const Vector3 half = c->size * 0.5f;
    const float t = Enter(ray, mid - half, mid + half);
    // The parameter t equals a distance only because the ray's direction has unit length.
    if (t < 0 || t > maxDistance) continue;
    hits[n++] = {c->GetGameObject(), ray.origin + ray.direction * t, t};
  }
  return n;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
  // One slot for each registered collider means the search cannot stop early and miss the nearest
  // hit. At equal distances the collider enabled first wins.
  std::vector<RaycastHit> all(Colliders().size());
  const int n = RaycastNonAlloc(ray, all, maxDistance);
  if (n == 0) return false;
  hit = *std::min_element(
      all.begin(), all.begin() + n,
      [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return true;
}

Ray Physics::ScreenPointToRay(const Camera& camera, Vector3 screen) {
  // The same screen point on the near and far planes gives the line of sight. The ray starts on
  // the near plane, so hit distances count from there and not from the camera.
  const Vector3 a = camera.ScreenToWorldPoint({screen.x, screen.y, camera.nearClipPlane});
  const Vector3 b = camera.ScreenToWorldPoint({screen.x, screen.y, camera.farClipPlane});
  return {a, (b - a).Normalized()};
}

void RegisterPhysicsTypes() {
  // The types declare and register themselves (HOST_CLASS); callers keep this entry point.
}

}  // namespace host
