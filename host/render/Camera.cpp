// Cameras as state: projection, the mapping between world and screen points, and the view
// frustum test of boxes.
#include "host/render/Camera.h"

#include <cmath>

#include "host/object/Transform.h"
#include "host/object/TypeRegistry.h"

namespace host {

float Camera::GetAspect() const {
  return pixelHeight > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight) : 1;
}

Matrix4x4 Camera::GetProjectionMatrix() const {
  if (orthographic) {
    const float h = orthographicSize, w = orthographicSize * GetAspect();
    return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return Matrix4x4::Perspective(fieldOfView, GetAspect(), nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::GetWorldToCameraMatrix() const {
  auto* tr = TransformPtr();
  Matrix4x4 world = tr ? Matrix4x4::TRS(tr->GetPosition(), tr->GetRotation(), Vector3::One())
                       : Matrix4x4::Identity();
  // Camera space looks down -z, the projection's convention.
  return Matrix4x4::Scale({1, 1, -1}) * world.Inverse();
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Matrix4x4 view = GetWorldToCameraMatrix();
  const Vector3 eye = view.MultiplyPoint3x4(world);
  Vector4 clip = GetProjectionMatrix() * Vector4(eye.x, eye.y, eye.z, 1);
  if (clip.w == 0) clip.w = 1e-6f;
  const float nx = clip.x / clip.w, ny = clip.y / clip.w;
  return {(nx + 1) * 0.5f * static_cast<float>(pixelWidth),
          (ny + 1) * 0.5f * static_cast<float>(pixelHeight), -eye.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const float nx = pixelWidth > 0 ? screen.x / static_cast<float>(pixelWidth) * 2 - 1 : 0;
  const float ny = pixelHeight > 0 ? screen.y / static_cast<float>(pixelHeight) * 2 - 1 : 0;
  const float depth = screen.z;
  Vector3 eye;
  if (orthographic) {
    eye = {nx * orthographicSize * GetAspect(), ny * orthographicSize, -depth};
  } else {
    const float halfH = std::tan(fieldOfView * 0.5f * 3.14159265f / 180.0f) * depth;
    eye = {nx * halfH * GetAspect(), ny * halfH, -depth};
  }
  return GetWorldToCameraMatrix().Inverse().MultiplyPoint3x4(eye);
}

std::array<Plane, 6> Camera::CalculateFrustumPlanes() const {
  const Matrix4x4 m = GetProjectionMatrix() * GetWorldToCameraMatrix();
  const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
  auto make = [](Vector4 v) {
    Plane p{{v.x, v.y, v.z}, v.w};
    const float len = p.normal.Magnitude();
    if (len > 0) {
      p.normal = p.normal * (1 / len);
      p.distance /= len;
    }
    return p;
  };
  return {make(r3 + r0), make(r3 - r0), make(r3 + r1), make(r3 - r1), make(r3 + r2), make(r3 - r2)};
}

bool Camera::TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& box) {
  const Vector3 mn = box.Min(), mx = box.Max();
  for (const Plane& p : planes) {
    // The box corner farthest along the plane's inward normal.
    const Vector3 far{p.normal.x >= 0 ? mx.x : mn.x, p.normal.y >= 0 ? mx.y : mn.y,
                      p.normal.z >= 0 ? mx.z : mn.z};
    if (p.GetDistanceToPoint(far) < 0) return false;
  }
  return true;
}

void Camera::DeclareFields(FieldBuilder<Camera>& f) {
  f.Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize);
}

void RegisterCameraType() {
  static const bool done = [] {
    TypeRegistry::Instance().RegisterComponent<Camera, Behaviour>();
    return true;
  }();
  (void)done;
}

}  // namespace host
