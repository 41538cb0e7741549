// Colours: floating RGBA in [0, 1] and 8-bit RGBA, converting as the engine does.
#pragma once

#include <cstdint>

#include "host/math/Mathf.h"
#include "host/math/Vector4.h"

namespace host {

// Provides a float colour for arithmetic and a byte colour for compact storage, with implicit
// conversions both ways. Color's operators work on all four channels, alpha included, and do not
// clamp, so intermediate results may leave [0, 1]; clamping happens on conversion to Color32. That
// conversion also rounds, so a trip through bytes can lose precision.
struct Color32;

struct Color {
  float r = 0, g = 0, b = 0, a = 0;

  constexpr Color() = default;
  // Alpha defaults to 1 here, while a default-constructed Color has alpha 0 and is fully
  // transparent.
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  Color(Color32 c);  // NOLINT: implicit like the engine's

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  // Gamma-space colour to linear space (alpha unchanged), and back.
  Color Linear() const;
  Color Gamma() const;
  // The weights add up to 1, so a grey keeps its value; alpha is ignored.
  float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  explicit operator Vector4() const { return {r, g, b, a}; }

  static Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
  // A t outside [0, 1] extrapolates: going from 0.2 to 0.5 with t = 2 gives 0.8.
  static Color LerpUnclamped(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
  }

  friend constexpr Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
  }
  friend constexpr Color operator-(Color x, Color y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
  }
  friend constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
  // Alpha is scaled too: White() * 0.5f has alpha 0.5, so restore it afterwards if only the
  // brightness should change.
  friend constexpr Color operator*(Color x, float d) {
    return {x.r * d, x.g * d, x.b * d, x.a * d};
  }
  friend constexpr Color operator/(Color x, float d) {
    return {x.r / d, x.g / d, x.b / d, x.a / d};
  }
  // Equality is whatever Vector4's operator== decides, so any change there also changes colour
  // comparison.
  friend bool operator==(Color x, Color y) {
    return static_cast<Vector4>(x) == static_cast<Vector4>(y);
  }
  friend bool operator!=(Color x, Color y) { return !(x == y); }
};

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  constexpr Color32() = default;
  constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  // Each channel clamped to [0, 1], scaled to 255 and rounded half to even.
  Color32(Color c);  // NOLINT: implicit like the engine's

  // Compares the bytes exactly, unlike Color, which defers to Vector4.
  friend constexpr bool operator==(Color32 x, Color32 y) = default;
};

}  // namespace host
