// Ray and plane intersection for UI rectangles.
#include "host/ui/RectTransformUtility.h"

#include <cmath>

#include "host/math/Quaternion.h"

namespace host {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(
    const std::shared_ptr<RectTransform>& rect, Vector2 screenPoint,
    const std::shared_ptr<Object>& /*camera*/, Vector3& worldPoint) {
  if (Object::IsNull(rect)) return false;
  Vector3 normal = rect->GetRotation() * Vector3::Forward();
  Vector3 origin{screenPoint.x, screenPoint.y, 0};
  Vector3 dir{0, 0, 1};
  float denom = Vector3::Dot(dir, normal);
  // A value near zero means the rectangle is seen edge-on, and the division below would give a
  // huge or undefined distance.
  if (std::fabs(denom) < 1e-6f) return false;
  // Distance along the ray to the plane. For an unrotated rectangle at z = 5, denom is 1 and t is
  // 5, so screen point (30, 40) gives (30, 40, 5).
  float t = Vector3::Dot(rect->GetPosition() - origin, normal) / denom;
  // Catches positions that are not finite; worldPoint is written only on success.
  if (!std::isfinite(t)) return false;
  worldPoint = origin + dir * t;
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(
    const std::shared_ptr<RectTransform>& rect, Vector2 screenPoint,
    const std::shared_ptr<Object>& camera, Vector2& localPoint) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  // Going to local space removes the rectangle's position, rotation and scale, so the result can
  // be compared with GetRect even when the rectangle is turned.
  Vector3 local = rect->InverseTransformPoint(world);
  localPoint = {local.x, local.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const std::shared_ptr<RectTransform>& rect,
                                                        Vector2 screenPoint) {
  Vector2 local;
  // A missing or edge-on rectangle contains no point.
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, nullptr, local)) return false;
  return rect->GetRect().Contains(local);
}

}  // namespace host
