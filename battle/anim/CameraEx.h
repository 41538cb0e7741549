// Visibility of a line renderer to a camera.
#pragma once

#include <memory>

#include "host/render/Camera.h"
#include "host/render/TrailRenderer.h"

class CameraEx {
 public:
  // True when the renderer's box meets the camera's view frustum; false without either.
  static bool IsObjectVisible(const std::shared_ptr<host::Camera>& camera,
                              const std::shared_ptr<host::LineRenderer>& renderer);
};
