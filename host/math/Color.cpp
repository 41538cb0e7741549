// Colour conversions.
#include "host/math/Color.h"

namespace host {

// Converts between byte and float colours and between gamma and linear space, channel by channel,
// with alpha left out of the gamma curves.
Color::Color(Color32 c)
    : r(static_cast<float>(c.r) / 255.0f),
      g(static_cast<float>(c.g) / 255.0f),
      b(static_cast<float>(c.b) / 255.0f),
      a(static_cast<float>(c.a) / 255.0f) {}

Color Color::Linear() const {
  return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g), Mathf::GammaToLinearSpace(b),
          a};
}

Color Color::Gamma() const {
  return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g), Mathf::LinearToGammaSpace(b),
          a};
}

namespace {
uint8_t ToByte(float v) {
  // Clamping first keeps the rounded result within 0..255, so the narrowing cast loses nothing;
  // 0.5 becomes 127.5 and rounds to 128.
  return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f));
}
}  // namespace

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

}  // namespace host
