// Cameras as state: projection, the mapping between world and screen points, and the view
// frustum test of boxes.
#pragma once

#include <array>

#include "host/math/Bounds.h"
#include "host/math/Matrix4x4.h"
#include "host/math/Vector3.h"
#include "host/math/Vector4.h"
#include "host/object/Component.h"

namespace host {

// A plane n . p + d = 0 whose normal points into the frustum.
struct Plane {
  Vector3 normal;
  float distance = 0;
  float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
};

// Looks along its transform's forward axis, the engine's way: screen x grows to the right,
// y upwards, and a screen point's z is its depth in front of the camera.
class Camera final : public Behaviour {
  KVL_HOST_TYPE("HostEngine.Camera")

 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  bool orthographic = false;
  float orthographicSize = 5;  // half the view's height
  // Size of the output this camera renders to.
  int pixelWidth = 1280;
  int pixelHeight = 720;

  float GetAspect() const;
  Matrix4x4 GetProjectionMatrix() const;
  Matrix4x4 GetWorldToCameraMatrix() const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // Left, right, bottom, top, near, far.
  std::array<Plane, 6> CalculateFrustumPlanes() const;
  static bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& box);

  static void DeclareFields(FieldBuilder<Camera>& f);
};

// Registers the camera type (once; later calls do nothing).
void RegisterCameraType();

}  // namespace host
