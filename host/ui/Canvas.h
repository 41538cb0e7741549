// Canvases (sorting and the screen-space root rectangle), canvas groups and the canvas scaler.
#pragma once

#include <memory>
#include <string>

#include "host/math/Vector2.h"
#include "host/object/Component.h"

namespace host {

class Camera;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas final : public Behaviour {
  HOST_CLASS(Canvas, Behaviour, "HostEngine.Canvas")

 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  // Nested canvases sort with their root unless they override.
  bool overrideSorting = false;
  std::string sortingLayerName = "Default";
  // The camera that draws a camera-space or world-space canvas; overlay canvases ignore it.
  std::shared_ptr<Camera> worldCamera;

  bool IsRootCanvas() const;
  // The outermost enabled canvas above (or this one).
  Canvas* RootCanvas();
  // The order this canvas draws with: its own when root or overriding, else its root's.
  int EffectiveSortingOrder();
  float GetScaleFactor() const { return m_scaleFactor; }
  // Root screen-space canvases cover the screen: world coordinates are screen pixels, the
  // rectangle's size is the screen divided by the scale factor (from a canvas scaler beside).
  void RefreshRootLayout();
  static void DeclareFields(FieldBuilder<Canvas>& f);

 protected:
  void Awake() override;

 private:
  float m_scaleFactor = 1;
};

class CanvasGroup final : public Behaviour {
  HOST_CLASS(CanvasGroup, Behaviour, "HostEngine.CanvasGroup")

 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // Whether the groups on and above go let pointer ray casts / interaction through.
  static bool AllowsRaycasts(const GameObject* go);
  static bool AllowsInteraction(const GameObject* go);
  static void DeclareFields(FieldBuilder<CanvasGroup>& f);
};

class CanvasScaler final : public Behaviour {
  HOST_CLASS(CanvasScaler, Behaviour, "HostEngine.UI.CanvasScaler")

 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
  enum class MatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1;
  Vector2 referenceResolution{800, 600};
  MatchMode screenMatchMode = MatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;

  // The canvas scale for a screen of the given size.
  float ComputeScaleFactor(float screenWidth, float screenHeight) const;
  static void DeclareFields(FieldBuilder<CanvasScaler>& f);
};

}  // namespace host
