// UI elements that show something: the graphic base (colour, ray cast target), image and
// raw image.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/math/Color.h"
#include "host/math/Rect.h"
#include "host/math/Vector2.h"
#include "host/object/Component.h"
#include "host/object/RectTransform.h"
#include "host/render/Material.h"
#include "host/ui/UIBehaviour.h"

namespace host {

class Canvas;

class Graphic : public UIBehaviour {
  HOST_CLASS(Graphic, UIBehaviour, "HostEngine.UI.Graphic")
  // Abstract in meaning: content adds one of the concrete kinds.
  using NotCreatableByName = Graphic;

 public:
  Color color = Color::White();
  std::shared_ptr<Material> material;
  // Only graphics that are ray cast targets can be hit by pointer tests.
  bool raycastTarget = true;

  // The element's rectangle; null when the object has a plain transform.
  std::shared_ptr<RectTransform> GetRectTransform() const;
  // The nearest enabled canvas above (or on) the element; null outside every canvas.
  std::shared_ptr<Canvas> GetCanvas() const;
  // True when screenPoint lies inside the rectangle's world corners (x and y).
  bool ContainsScreenPoint(Vector2 screenPoint) const;
  // Whether a hit inside the rectangle counts; images may refuse their transparent pixels.
  virtual bool IsRaycastLocationValid(Vector2 screenPoint) const {
    (void)screenPoint;
    return true;
  }
  static void DeclareFields(FieldBuilder<Graphic>& f);
};

// The opacity of a sprite's pixels, rows from the bottom, 0 to 255: what the alpha hit test
// samples (nothing is drawn, so pixels exist only where a test or a loader supplies them).
struct AlphaMask {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> alpha;
};

// A graphic that a mask above it can clip.
class MaskableGraphic : public Graphic {
  HOST_CLASS(MaskableGraphic, Graphic, "HostEngine.UI.MaskableGraphic")
  using NotCreatableByName = MaskableGraphic;

 public:
  bool maskable = true;
  static void DeclareFields(FieldBuilder<MaskableGraphic>& f);
};

class Image final : public MaskableGraphic {
  HOST_CLASS(Image, MaskableGraphic, "HostEngine.UI.Image")

 public:
  std::shared_ptr<Object> sprite;
  // Hits on pixels less opaque than this (0 to 1) pass through; 0 takes the whole rectangle.
  float alphaHitTestMinimumThreshold = 0;
  std::shared_ptr<const AlphaMask> alphaMask;
  bool IsRaycastLocationValid(Vector2 screenPoint) const override;
  float fillAmount = 1;
  bool preserveAspect = false;
  static void DeclareFields(FieldBuilder<Image>& f);
};

class RawImage final : public MaskableGraphic {
  HOST_CLASS(RawImage, MaskableGraphic, "HostEngine.UI.RawImage")

 public:
  std::shared_ptr<Object> texture;
  Rect uvRect{0, 0, 1, 1};
  static void DeclareFields(FieldBuilder<RawImage>& f);
};

}  // namespace host
