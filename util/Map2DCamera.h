// Publishes the 2D map camera and its canvas to every map label on its first frame.
#pragma once

#include <memory>

#include "host/object/ScriptComponent.h"
#include "host/object/TypeRegistry.h"
#include "host/render/Camera.h"
#include "host/ui/Canvas.h"

class Map2DCamera : public host::ScriptComponent {
  HOST_CLASS(Map2DCamera, host::ScriptComponent, "Map2DCamera")

 public:
  static inline std::shared_ptr<host::Camera> Cam;
  static inline std::shared_ptr<host::Canvas> canvas;
  std::shared_ptr<host::Canvas> mCanvas;

  static void DeclareFields(host::FieldBuilder<Map2DCamera>& f) {
    f.Field("mCanvas", &Map2DCamera::mCanvas);
  }

 protected:
  void Update() override {
    Cam = GetComponent<host::Camera>();
    canvas = mCanvas;
    SetEnabled(false);
  }
};
