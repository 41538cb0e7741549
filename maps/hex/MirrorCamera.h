// Mirrors a camera's image left to right by flipping its projection and the culled faces.
#pragma once

#include <memory>

#include "host/object/ScriptComponent.h"
#include "host/render/Camera.h"

class MirrorCamera : public host::ScriptComponent, public host::CameraRenderHooks {
  HOST_CLASS(MirrorCamera, host::ScriptComponent, "MirrorCamera")

 public:
  bool Horizontal = false;

  void OnPreCull() override;
  void OnPreRender() override;
  void OnPostRender() override;

 protected:
  void Awake() override;

 private:
  std::weak_ptr<host::Camera> m_camera;
};
