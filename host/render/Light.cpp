#include "host/render/Light.h"

#include "host/object/TypeRegistry.h"

namespace host {

void Light::DeclareFields(FieldBuilder<Light>& f) {
  // Content names the kind by its number, as the enumeration's values stand.
  f.Property(
       "type", [](const Light& l) { return static_cast<int>(l.type); },
       [](Light& l, int v) {
         if (v >= 0 && v <= 3) l.type = static_cast<LightType>(v);
       })
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("range", &Light::range)
      .Field("spotAngle", &Light::spotAngle)
      .Field("shadowStrength", &Light::shadowStrength)
      .Field("cullingMask", &Light::cullingMask);
}

}  // namespace host
