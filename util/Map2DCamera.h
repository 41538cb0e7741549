// Publishes the 2D map camera and its canvas to every map label on its first frame.
#pragma once

#include <memory>

#include "host/object/ScriptComponent.h"
#include "host/object/TypeRegistry.h"
#include "host/render/Camera.h"
#include "host/ui/Canvas.h"

class Map2DCamera : public host::ScriptComponent {
  KVL_HOST_TYPE("Map2DCamera")

 public:
  static inline std::shared_ptr<host::Camera> Cam;
  static inline std::shared_ptr<host::Canvas> canvas;
  std::shared_ptr<host::Camera> cam;
  std::shared_ptr<host::Canvas> canvas_;

  static void DeclareFields(host::FieldBuilder<Map2DCamera>& f) {
    f.Field("cam", &Map2DCamera::cam).Field("canvas", &Map2DCamera::canvas_);
  }

 protected:
  void Update() override {
    Cam = cam;
    canvas = canvas_;
    SetEnabled(false);
  }
};
