// Camera projections: the camera looks along its local +z, y up, pixels from the bottom left.
#include "host/render/Camera.h"

#include <cmath>
#include <vector>

#include "host/math/Quaternion.h"
#include "host/math/Vector4.h"
#include "host/object/GameObject.h"
#include "host/object/Transform.h"
#include "host/object/TypeRegistry.h"
#include "host/render/Blur.h"
#include "host/render/GL.h"
#include "host/render/Renderer.h"
#include "host/system/Screen.h"

namespace host {

namespace {

// Half the view height at distance depth.
float HalfHeight(const Camera& c, float depth) {
  if (c.orthographic) return c.orthographicSize;
  // fieldOfView is the full vertical angle, so half of it goes to tan after conversion to radians.
  // At 60 degrees and depth 10 this gives tan(30°) * 10, about 5.77. A negative depth gives a
  // negative half height.
  return std::tan(c.fieldOfView * 0.5f * 3.14159265358979f / 180.0f) * depth;
}

}  // namespace

// Width and height each fall back to the screen on their own when there is no target or its size
// is not positive.
int Camera::PixelWidth() const {
  return targetTexture && targetTexture->width > 0 ? targetTexture->width : Screen::Width();
}

int Camera::PixelHeight() const {
  return targetTexture && targetTexture->height > 0 ? targetTexture->height : Screen::Height();
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Transform* t = TransformPtr();
  // Undoes position, then rotation, and ignores the object's scale. Without a transform the point
  // counts as already camera-local.
  Vector3 d = t ? Quaternion::Inverse(t->GetRotation()) * (world - t->GetPosition()) : world;
  float w = static_cast<float>(PixelWidth()), h = static_cast<float>(PixelHeight());
  float half = HalfHeight(*this, d.z);
  float aspect = w / h;
  // A perspective camera has no extent at depth 0, so the screen centre is returned instead of
  // dividing by zero.
  if (half == 0) return {w * 0.5f, h * 0.5f, d.z};
  // nx and ny run from -1 to 1 across the view. On a 600 pixel high target, ny = 0 gives y = 300
  // and ny = 1 gives 600. Behind a perspective camera half is negative and mirrors both, so
  // callers must look at the returned z.
  float nx = d.x / (half * aspect), ny = d.y / half;
  return {(nx + 1) * 0.5f * w, (ny + 1) * 0.5f * h, d.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  float w = static_cast<float>(PixelWidth()), h = static_cast<float>(PixelHeight());
  float half = HalfHeight(*this, screen.z);
  float aspect = w / h;
  // Runs the mapping of WorldToScreenPoint backwards, with screen.z as the depth. For a
  // perspective camera at z = 0, half is 0 and every pixel yields the camera's own position.
  Vector3 d{(screen.x / w * 2 - 1) * half * aspect, (screen.y / h * 2 - 1) * half, screen.z};
  const Transform* t = TransformPtr();
  return t ? t->GetPosition() + t->GetRotation() * d : d;
}

void Camera::DeclareFields(FieldBuilder<Camera>& f) {
  f.Field("fieldOfView", &Camera::fieldOfView)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("cullingMask", &Camera::cullingMask);
}

}  // namespace host

namespace host {

Matrix4x4 Camera::GetProjectionMatrix() const {
  // While a custom projection is set, changes to the field of view, clip planes or target size
  // have no effect here until ResetProjectionMatrix.
  if (m_customProjection) return m_projection;
  const float aspect =
      PixelHeight() > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()) : 1;
  if (orthographic)
    return Matrix4x4::Ortho(-orthographicSize * aspect, orthographicSize * aspect,
                            -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
  return Matrix4x4::Perspective(fieldOfView, aspect, nearClipPlane, farClipPlane);
}

void Camera::Render() {
  // The list is complete before the first hook runs, so a component that a hook adds joins from
  // the next render on.
  std::vector<CameraRenderHooks*> hooks;
  if (auto go = GetGameObject())
    for (const auto& c : go->GetComponents<Component>())
      if (auto* h = dynamic_cast<CameraRenderHooks*>(c.get())) hooks.push_back(h);
  for (auto* h : hooks) h->OnPreCull();
  for (auto* h : hooks) h->OnPreRender();
  ++m_renders;
  // Target and culling switch are recorded between the pre-render and post-render hooks, so a hook
  // may set GL::invertCulling before the draw and restore it afterwards, and LastRenderInverted
  // still reports it.
  m_lastTarget = targetTexture;
  m_lastInverted = GL::invertCulling;
  for (auto* h : hooks) h->OnPostRender();
  // Image effects take the finished image, after the post-render hooks as the engine orders it.
  if (auto go = GetGameObject())
    for (const auto& blur : go->GetComponents<Blur>())
      if (blur->IsActiveAndEnabled())
        blur->OnRenderImage(PixelWidth(), PixelHeight(), targetTexture);
}

float Camera::GetAspect() const {
  return PixelHeight() > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight())
                           : 1;
}

Matrix4x4 Camera::GetWorldToCameraMatrix() const {
  auto* tr = TransformPtr();
  // Unit scale keeps a scaled camera object from stretching the view.
  Matrix4x4 world = tr ? Matrix4x4::TRS(tr->GetPosition(), tr->GetRotation(), Vector3::One())
                       : Matrix4x4::Identity();
  // The transform looks along +z but the projection expects -z, so z is negated after the inverse:
  // a point 10 in front of the camera gets z = -10.
  return Matrix4x4::Scale({1, 1, -1}) * world.Inverse();
}

std::array<Plane, 6> Camera::CalculateFrustumPlanes() const {
  // With the combined matrix, the planes taken from its rows are already in world space.
  const Matrix4x4 m = GetProjectionMatrix() * GetWorldToCameraMatrix();
  const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
  auto make = [](Vector4 v) {
    Plane p{{v.x, v.y, v.z}, v.w};
    const float len = p.normal.Magnitude();
    // Unit normals make GetDistanceToPoint return world units. A zero normal stays as it is to
    // avoid dividing by zero.
    if (len > 0) {
      p.normal = p.normal * (1 / len);
      p.distance /= len;
    }
    return p;
  };
  // A point is inside when -w <= x <= w, and likewise for y and z. Row 3 plus row 0 is therefore
  // the left plane and row 3 minus row 0 the right one.
  return {make(r3 + r0), make(r3 - r0), make(r3 + r1), make(r3 - r1), make(r3 + r2), make(r3 - r2)};
}

bool Camera::TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& box) {
  const Vector3 mn = box.Min(), mx = box.Max();
  for (const Plane& p : planes) {
    // The box corner farthest along the plane's inward normal.
    const Vector3 far{p.normal.x >= 0 ? mx.x : mn.x, p.normal.y >= 0 ? mx.y : mn.y,
                      p.normal.z >= 0 ? mx.z : mn.z};
    // If even this corner lies behind one plane, the whole box is outside. Touching counts as
    // inside, and a large box near a frustum edge can pass without overlapping it.
    if (p.GetDistanceToPoint(far) < 0) return false;
  }
  return true;
}

void RegisterCameraType() {
  RegisterRenderTypes();
}

}  // namespace host
