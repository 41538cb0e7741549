// The output size setting.
#include "host/system/Screen.h"

#include <fmt/format.h>

#include "host/system/Log.h"

namespace host {
namespace {
// Keeps the output size in two globals, 1920x1080 until SetResolution replaces both together; if
// either side is below 1, neither changes.
int g_width = 1920;
int g_height = 1080;
}  // namespace

int Screen::Width() {
  return g_width;
}
int Screen::Height() {
  return g_height;
}

void Screen::SetResolution(int width, int height) {
  if (width < 1 || height < 1) {
    Log::Warning(fmt::format("Screen resolution {}x{} refused.", width, height));
    return;
  }
  g_width = width;
  g_height = height;
}

}  // namespace host
