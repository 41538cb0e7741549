// Graphic rectangles and hit tests.
#include "host/ui/Graphic.h"

#include <algorithm>

#include "host/object/TypeRegistry.h"
#include "host/ui/Canvas.h"

namespace host {

std::shared_ptr<RectTransform> Graphic::GetRectTransform() const {
  // The cast gives null for a plain transform, so callers test the result before using it.
  return std::dynamic_pointer_cast<RectTransform>(GetTransform());
}

std::shared_ptr<Canvas> Graphic::GetCanvas() const {
  // A disabled canvas does not end the climb; the search goes on to the next one above.
  for (GameObject* go = GameObjectPtr(); go; go = go->ParentObject())
    if (auto c = go->GetComponent<Canvas>(); c && c->GetEnabled()) return c;
  return nullptr;
}

bool Graphic::ContainsScreenPoint(Vector2 p) const {
  auto rt = GetRectTransform();
  if (!rt) return false;
  Vector3 c[4];
  rt->GetWorldCorners(c);
  // The test uses the upright box around the four corners, edges included. A 100-unit square
  // turned by 45 degrees is therefore hit across a box about 141 wide, including the empty areas
  // beside its corners.
  float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
  float x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
  float y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
  return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
}

void Graphic::DeclareFields(FieldBuilder<Graphic>& f) {
  f.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

void MaskableGraphic::DeclareFields(FieldBuilder<MaskableGraphic>& f) {
  f.Field("maskable", &MaskableGraphic::maskable);
}

void Image::DeclareFields(FieldBuilder<Image>& f) {
  f.Field("sprite", &Image::sprite)
      .Field("fillAmount", &Image::fillAmount)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold);
}

void RawImage::DeclareFields(FieldBuilder<RawImage>& f) {
  f.Field("texture", &RawImage::texture)
      .Property(
          "uvRect",
          [](const RawImage& r) {
            // The rectangle travels as x, y, width, height in the vector's x, y, z, w; the setter
            // unpacks the same order.
            return Vector4(r.uvRect.x, r.uvRect.y, r.uvRect.width, r.uvRect.height);
          },
          [](RawImage& r, Vector4 v) {
            r.uvRect = Rect{v.x, v.y, v.z, v.w};
          });
}

bool Image::IsRaycastLocationValid(Vector2 screenPoint) const {
  if (alphaHitTestMinimumThreshold <= 0 || !alphaMask) return true;
  const AlphaMask& m = *alphaMask;
  // A mask with no size or too few pixels cannot be sampled, so the whole rectangle takes the hit.
  if (m.width <= 0 || m.height <= 0 ||
      m.alpha.size() < static_cast<size_t>(m.width) * static_cast<size_t>(m.height))
    return true;
  auto rect = GetRectTransform();
  if (!rect) return true;
  // Going through local space makes the sample follow the element's rotation and scale, unlike the
  // upright box of ContainsScreenPoint.
  Vector3 local = rect->InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
  Rect r = rect->GetRect();
  if (r.width <= 0 || r.height <= 0) return false;
  float u = (local.x - r.x) / r.width, v = (local.y - r.y) / r.height;
  // Written as a negated range test so that a NaN coordinate is refused too.
  if (!(u >= 0 && u <= 1 && v >= 0 && v <= 1)) return false;
  // At the far edge u is 1, which on a 64-pixel row gives 64; the minimum brings it back to the
  // last index, 63.
  int px = std::min(m.width - 1, static_cast<int>(u * static_cast<float>(m.width)));
  int py = std::min(m.height - 1, static_cast<int>(v * static_cast<float>(m.height)));
  float a = static_cast<float>(m.alpha[static_cast<size_t>(py) * static_cast<size_t>(m.width) +
                                       static_cast<size_t>(px)]) /
            255.0f;
  // With a threshold of 0.5, an alpha of 128 (0.502) takes the hit and 127 (0.498) lets it
  // through.
  return a >= alphaHitTestMinimumThreshold;
}

}  // namespace host
