// Counter-turning, the two-finger switch and the view-volume test.
#include "maps/world/SetTerrain.h"

#include <algorithm>
#include <cmath>

#include "host/input/TouchInput.h"
#include "host/math/Quaternion.h"
#include "host/object/Transform.h"
#include "host/object/TypeRegistry.h"

// Holds three independent helpers for map objects. Turn sets the object's local y angle to the
// negative of its parent's, so a parent at 30 degrees gives -30, and leaves x and z alone. The
// finger switch sets its target's enabled state anew each frame from the touch count.
// IsVisibleFrom carries a box's eight corners into camera space and compares them with the view
// volume.
void SetTerrain::Turn() {
  host::Transform* t = TransformPtr();
  host::Transform* parent = t ? t->ParentPtr() : nullptr;
  if (!isUpdatey || !parent) return;
  const host::Vector3 own = t->GetLocalEulerAngles();
  t->SetLocalEulerAngles({own.x, -parent->GetLocalEulerAngles().y, own.z});
}

void SetTerrain::DeclareFields(host::FieldBuilder<SetTerrain>& f) {
  f.Field("isUpdatey", &SetTerrain::isUpdatey);
}

void DoubleFingersDis::Update() {
  if (host::Object::IsNull(obj)) return;
  obj->SetEnabled(host::TouchInput::touchCount() < 2);
}

bool SceneObjSetActive::IsVisibleFrom(const host::Renderer& renderer, const host::Camera& camera) {
  const host::Bounds b = renderer.GetBounds();
  const host::Transform* t = camera.TransformPtr();
  if (!t) return false;
  // Test the box in the camera's own space against the view volume's six planes.
  const host::Quaternion inv = host::Quaternion::Inverse(t->GetRotation());
  const host::Vector3 c = b.center, e = b.extents;
  const float w = static_cast<float>(camera.PixelWidth()),
              h = static_cast<float>(camera.PixelHeight());
  // A height of zero would divide by zero, so the view then counts as square.
  const float aspect = h > 0 ? w / h : 1;
  // Half the vertical angle in radians: a 60 degree view gives tan 30, about 0.577, so at depth 10
  // the view reaches 5.77 up and down.
  const float tanHalf =
      camera.orthographic ? 0 : std::tan(camera.fieldOfView * 0.5f * 3.14159265358979f / 180.0f);
  float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f, minZ = 1e30f, maxZ = -1e30f;
  bool anyInside = false;
  for (int i = 0; i < 8; ++i) {
    // The three low bits of i pick the signs, so i = 5 is the corner at +x, -y, +z.
    const host::Vector3 corner{c.x + ((i & 1) ? e.x : -e.x), c.y + ((i & 2) ? e.y : -e.y),
                               c.z + ((i & 4) ? e.z : -e.z)};
    const host::Vector3 d = inv * (corner - t->GetPosition());
    const float halfH = camera.orthographic ? camera.orthographicSize : tanHalf * d.z;
    const float halfW = halfH * aspect;
    // Scales the offset so that -1 to 1 spans the view at that depth; a zero half size counts as
    // centred and avoids the division.
    const float nx = halfW != 0 ? d.x / halfW : 0, ny = halfH != 0 ? d.y / halfH : 0;
    minX = std::min(minX, nx), maxX = std::max(maxX, nx);
    minY = std::min(minY, ny), maxY = std::max(maxY, ny);
    minZ = std::min(minZ, d.z), maxZ = std::max(maxZ, d.z);
    anyInside |= d.z >= camera.nearClipPlane && d.z <= camera.farClipPlane && std::fabs(nx) <= 1 &&
                 std::fabs(ny) <= 1;
  }
  if (anyInside) return true;
  // No corner inside: the box still meets the volume when it spans it on every axis.
  return maxZ >= camera.nearClipPlane && minZ <= camera.farClipPlane && maxX >= -1 && minX <= 1 &&
         maxY >= -1 && minY <= 1;
}
