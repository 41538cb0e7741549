// Visibility of a line renderer to a camera.
#include "battle/anim/CameraEx.h"

bool CameraEx::IsObjectVisible(const std::shared_ptr<host::Camera>& camera,
                               const std::shared_ptr<host::LineRenderer>& renderer) {
  if (host::Object::IsNull(camera) || host::Object::IsNull(renderer)) return false;
  return host::Camera::TestPlanesAABB(camera->CalculateFrustumPlanes(), renderer->GetBounds());
}
