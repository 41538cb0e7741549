// Size of the output in pixels, a setting the host's caller fixes (never 0).
#pragma once

namespace host {

struct Screen {
  static int Width();
  static int Height();
  // Sizes below 1 are refused with a warning.
  static void SetResolution(int width, int height);
};

}  // namespace host
