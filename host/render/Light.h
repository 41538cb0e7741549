// Lights as state: nothing is lit headless, scripts and content read and set what a light is.
#pragma once

#include <cstdint>

#include "host/math/Color.h"
#include "host/object/Component.h"

namespace host {

enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };

class Light final : public Behaviour {
  HOST_CLASS(Light, Behaviour, "HostEngine.Light")

 public:
  LightType type = LightType::Point;
  Color color = Color::White();
  float intensity = 1;
  float range = 10;
  float spotAngle = 30;
  float shadowStrength = 1;
  int32_t cullingMask = -1;
  static void DeclareFields(FieldBuilder<Light>& f);
};

}  // namespace host
