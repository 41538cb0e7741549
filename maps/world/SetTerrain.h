// Small map components: a counter-turning object, a two-finger scroll switch and a sprite
// holder with a camera visibility test.
#pragma once

#include <memory>

#include "host/object/ScriptComponent.h"
#include "host/render/Camera.h"
#include "host/render/Renderer.h"

// Keeps its object facing one way while the parent turns about the vertical axis.
class SetTerrain : public host::ScriptComponent {
  HOST_CLASS(SetTerrain, host::ScriptComponent, "SetTerrain")

 public:
  bool isUpdatey = false;
  static void DeclareFields(host::FieldBuilder<SetTerrain>& f);

 protected:
  void Awake() override { Turn(); }
  void Update() override { Turn(); }

 private:
  void Turn();
};

// Switches a scroll view off while two or more fingers touch the screen.
class DoubleFingersDis : public host::ScriptComponent {
  HOST_CLASS(DoubleFingersDis, host::ScriptComponent, "DoubleFingersDis")

 public:
  std::shared_ptr<host::Behaviour> obj;

 protected:
  void Update() override;
};

class SceneObjSetActive : public host::ScriptComponent {
  HOST_CLASS(SceneObjSetActive, host::ScriptComponent, "SceneObjSetActive")

 public:
  // Whether the renderer's bounds meet the camera's view volume.
  static bool IsVisibleFrom(const host::Renderer& renderer, const host::Camera& camera);
  const std::shared_ptr<host::SpriteRenderer>& Self() const { return self; }

 protected:
  void Awake() override { self = GetComponent<host::SpriteRenderer>(); }

 private:
  std::shared_ptr<host::SpriteRenderer> self;
};
