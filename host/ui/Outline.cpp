/*
 * Keeps an outline's distance within bounds and declares its fields, with effectDistance going
 * through the same bounded setter that code uses.
 */
#include "host/ui/Outline.h"

#include <algorithm>
#include <cmath>

#include "host/object/TypeRegistry.h"

namespace host {

void Outline::SetEffectDistance(Vector2 d) {
  // Clamping would let a NaN through, since comparisons with it are false; an infinity does end at
  // 600 or -600.
  if (std::isnan(d.x) || std::isnan(d.y)) return;
  m_distance = {std::clamp(d.x, -600.f, 600.f), std::clamp(d.y, -600.f, 600.f)};
}

void Outline::DeclareFields(FieldBuilder<Outline>& f) {
  f.Field("effectColor", &Outline::effectColor)
      .Field("useGraphicAlpha", &Outline::useGraphicAlpha)
      .Property("effectDistance", &Outline::GetEffectDistance, &Outline::SetEffectDistance);
}

}  // namespace host
