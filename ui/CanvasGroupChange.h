// Moves a canvas group's alpha towards a target at a fixed speed.
#pragma once

#include <memory>

#include "host/object/ScriptComponent.h"
#include "host/ui/Canvas.h"

class CanvasGroupChange : public host::ScriptComponent {
  HOST_CLASS(CanvasGroupChange, host::ScriptComponent, "CanvasGroupChange")

 public:
  std::shared_ptr<host::CanvasGroup> group;
  float MainVelue = 0;
  float Speed = 0;

 protected:
  void Start() override;
  void Update() override;
};
