// Cameras as state with real projections between world space and screen pixels.
#pragma once

#include <cstdint>
#include <memory>

#include "host/math/Vector3.h"
#include "host/object/Component.h"
#include "host/render/Material.h"

namespace host {

class Camera final : public Behaviour {
  KVL_HOST_TYPE("HostEngine.Camera")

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

  static void DeclareFields(FieldBuilder<Camera>& f);
};

}  // namespace host
