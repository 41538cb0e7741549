// Renderer-wide drawing switches.
#pragma once

namespace host {

struct GL {
  // Front faces are culled instead of back faces, for mirrored projections.
  static inline bool invertCulling = false;
};

}  // namespace host
