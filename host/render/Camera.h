// Cameras as state with real projections between world space and screen pixels.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "host/math/Bounds.h"
#include "host/math/Matrix4x4.h"
#include "host/math/Vector3.h"
#include "host/object/Component.h"
#include "host/render/Material.h"

namespace host {

// A plane n . p + d = 0 whose normal points into the frustum.
struct Plane {
  Vector3 normal;
  float distance = 0;
  float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
};

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// Components on a camera's object that take part in its renders, in the engine's order.
class CameraRenderHooks {
 public:
  virtual ~CameraRenderHooks() = default;
  virtual void OnPreCull() {}
  virtual void OnPreRender() {}
  virtual void OnPostRender() {}
};

class Camera final : public Behaviour {
  HOST_CLASS(Camera, Behaviour, "HostEngine.Camera")

 public:
  float fieldOfView = 60;  // vertical, degrees
  bool orthographic = false;
  float orthographicSize = 5;  // half the view height in world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  int32_t cullingMask = -1;
  std::shared_ptr<RenderTexture> targetTexture;

  // Size of what the camera draws into: its target texture, else the screen.
  int PixelWidth() const;
  int PixelHeight() const;

  // (x, y) in pixels from the bottom left, z the distance in front of the camera.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // The inverse: the point at screen (x, y) that lies z in front of the camera.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;

  CameraClearFlags clearFlags = CameraClearFlags::Skybox;

  // The projection from the camera's settings, until one is set explicitly.
  Matrix4x4 GetProjectionMatrix() const;
  void SetProjectionMatrix(const Matrix4x4& m) { m_projection = m, m_customProjection = true; }
  void ResetProjectionMatrix() { m_customProjection = false; }
  void ResetWorldToCameraMatrix() { m_customView = false; }
  bool HasCustomProjection() const { return m_customProjection; }

  // One render: the hooks of the object's components run around it; nothing is drawn, the
  // render is counted together with the target it went to.
  void Render();
  int RenderCount() const { return m_renders; }
  const std::shared_ptr<RenderTexture>& LastRenderTarget() const { return m_lastTarget; }
  // Whether the last render ran with inverted back-face culling.
  bool LastRenderInverted() const { return m_lastInverted; }

  float GetAspect() const;
  // World to camera space; camera space looks down -z, the projection's convention.
  Matrix4x4 GetWorldToCameraMatrix() const;
  // Left, right, bottom, top, near, far.
  std::array<Plane, 6> CalculateFrustumPlanes() const;
  static bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& box);

  static void DeclareFields(FieldBuilder<Camera>& f);

 private:
  Matrix4x4 m_projection = Matrix4x4::Identity();
  bool m_customProjection = false;
  bool m_customView = false;
  int m_renders = 0;
  std::shared_ptr<RenderTexture> m_lastTarget;
  bool m_lastInverted = false;
};

// Registers the render types, the camera among them (once; later calls do nothing).
void RegisterCameraType();

}  // namespace host
