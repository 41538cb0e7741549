// Scene-wide lighting settings.
#pragma once

#include "host/math/Color.h"

namespace host {

struct RenderSettings {
  static inline Color ambientLight = Color(0.212f, 0.227f, 0.259f, 1);
};

}  // namespace host
