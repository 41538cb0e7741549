// The outline effect of UI graphics: the graphic drawn again around itself, tinted, at a
// distance on each side.
#pragma once

#include "host/math/Color.h"
#include "host/math/Vector2.h"
#include "host/ui/UIBehaviour.h"

namespace host {

class Outline final : public UIBehaviour {
  HOST_CLASS(Outline, UIBehaviour, "KVL.Outline")

 public:
  Color effectColor{0, 0, 0, 0.5f};
  bool useGraphicAlpha = true;
  Vector2 GetEffectDistance() const { return m_distance; }
  // Each axis within 600 pixels, as the shadow keeps it; a NaN leaves the distance as it was.
  void SetEffectDistance(Vector2 d);
  static void DeclareFields(FieldBuilder<Outline>& f);

 private:
  Vector2 m_distance{1, -1};
};

}  // namespace host
