// Small timed behaviours of scene and window objects: delayed reveal, trail reset and the
// pulsing hint markers.
#pragma once

#include <memory>

#include "host/object/ScriptComponent.h"
#include "host/render/TrailRenderer.h"

// Hides its object and everything below it on start and shows them again after a delay.
class Delay : public host::ScriptComponent {
  HOST_CLASS(Delay, host::ScriptComponent, "Delay")

 public:
  float delayTime = 1;
  static void DeclareFields(host::FieldBuilder<Delay>& f);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetTreeActive(bool active);
};

// A reused object must not draw a streak from where it was before.
class TrailDelay : public host::ScriptComponent {
  HOST_CLASS(TrailDelay, host::ScriptComponent, "TrailDelay")

 public:
  std::shared_ptr<host::TrailRenderer> self;

 protected:
  void OnEnable() override;
};

// Bobs a marker up and down every 2 s.
class arrowBeating : public host::ScriptComponent {
  HOST_CLASS(arrowBeating, host::ScriptComponent, "arrowBeating")

 public:
  std::shared_ptr<host::GameObject> obj;
  float curY = 0;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Beat();
};

// Shakes a box about its view axis every 3 s while it is enabled.
class boxBeating : public host::ScriptComponent {
  HOST_CLASS(boxBeating, host::ScriptComponent, "boxBeating")

 public:
  std::shared_ptr<host::GameObject> obj;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Begin();
  void Shake();
};

// Pauses the running tweens of an object (they drive its transform).
void PauseTweensOf(const host::GameObject& go);
