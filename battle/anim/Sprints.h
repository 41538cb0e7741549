// Endless or one-shot motions of an object set up in the editor: an alpha or scale pulse and
// ping-pong moves, turns and scale pops.
#pragma once

#include <memory>

#include "host/math/Vector3.h"
#include "host/object/RectTransform.h"
#include "host/object/ScriptComponent.h"
#include "host/render/Renderer.h"
#include "host/ui/Graphic.h"
#include "host/ui/Text.h"

// Pulses the alpha of a sprite, image or text (types 1, 2, 4) or the scale of a rectangle
// (type 3) between min and max, resting freeloop seconds at the low end.
class SprintA : public host::ScriptComponent {
  HOST_CLASS(SprintA, host::ScriptComponent, "SprintA")

 public:
  float min = 0;
  float max = 0;
  float speed = 0;
  std::shared_ptr<host::SpriteRenderer> sSpriteRenderer;
  std::shared_ptr<host::Image> sImage;
  std::shared_ptr<host::Text> sText;
  std::shared_ptr<host::RectTransform> sRectTransform;
  int type = 0;
  bool isup = false;
  int freeloop = 0;
  float doloop = 0;

  void Step(float dt);
  static void DeclareFields(host::FieldBuilder<SprintA>& f);

 protected:
  void Start() override;
  void Update() override;

 private:
  float Value() const;
  void Add(float amount);
};

// Moves between its place and its place plus AddVector3, there and back for ever.
class SprintP : public host::ScriptComponent {
  HOST_CLASS(SprintP, host::ScriptComponent, "SprintP")

 public:
  host::Vector3 FromVector3;
  host::Vector3 ToVector3;
  host::Vector3 AddVector3;
  float speed = 0;
  static void DeclareFields(host::FieldBuilder<SprintP>& f);

 protected:
  void Start() override;
};

// Turns from its starting angles to ToVector3 again and again.
class SprintR : public host::ScriptComponent {
  HOST_CLASS(SprintR, host::ScriptComponent, "SprintR")

 public:
  host::Vector3 FromVector3;
  host::Vector3 ToVector3;
  float speed = 0;
  static void DeclareFields(host::FieldBuilder<SprintR>& f);

 protected:
  void Start() override;
};

// Pops its scale to ToVector3 and back once each time it is enabled.
class SprintSByOnEnable : public host::ScriptComponent {
  HOST_CLASS(SprintSByOnEnable, host::ScriptComponent, "SprintSByOnEnable")

 public:
  host::Vector3 FromVector3;
  host::Vector3 ToVector3;
  host::Vector3 AddVector3;
  float speed = 0;
  static void DeclareFields(host::FieldBuilder<SprintSByOnEnable>& f);

 protected:
  void OnEnable() override;
};
