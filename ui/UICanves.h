// Screen and canvas adapters: the UI root's scaler and screen size for the rest of the
// system, a shift for very wide screens, opaque-pixel hit tests, a canvas/sprite holder and
// the per-frame rain time of the shaders.
#pragma once

#include <memory>

#include "host/math/Vector2.h"
#include "host/object/RectTransform.h"
#include "host/object/ScriptComponent.h"
#include "host/render/Renderer.h"
#include "host/ui/Canvas.h"
#include "host/ui/Graphic.h"

class UICanves : public host::ScriptComponent {
  HOST_CLASS(UICanves, host::ScriptComponent, "UICanves")

 public:
  static inline std::shared_ptr<host::CanvasScaler> mCanvasScaler;
  static inline int Canvaswidth = 0;
  static inline int Canvasheight = 0;

 protected:
  void Awake() override;
};

class UIScreen : public host::ScriptComponent {
  HOST_CLASS(UIScreen, host::ScriptComponent, "UIScreen")

 public:
  bool test = false;
  host::Vector2 Index;
  std::shared_ptr<host::RectTransform> tran;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Apply();
  float ScreenIndex = 2;
  host::Vector2 old;
};

class UIIrregularIcon : public host::ScriptComponent {
  HOST_CLASS(UIIrregularIcon, host::ScriptComponent, "UIIrregularIcon")

 protected:
  void Start() override;

 private:
  std::shared_ptr<host::Image> sImage;
};

class UICanvasListSort : public host::Behaviour {
  HOST_CLASS(UICanvasListSort, host::Behaviour, "UICanvasListSort")

 public:
  std::shared_ptr<host::Canvas> can;
  std::shared_ptr<host::SpriteRenderer> spr;
};

class VorrShader : public host::ScriptComponent {
  HOST_CLASS(VorrShader, host::ScriptComponent, "VorrShader")

 public:
  VorrShader();

 protected:
  void Update() override;

 private:
  int id;
};
