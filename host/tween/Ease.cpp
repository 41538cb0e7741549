// Penner's easing equations over normalised time.
#include "host/tween/Ease.h"

#include <cmath>

namespace host {
namespace {

// Maps a clamped time to eased progress, one closed formula per curve, with no state between
// calls. EaseFromNumber turns a script's number into an Ease, and Evaluate picks the formula,
// leaving bounce and elastic curves to the helpers. Out forms are the In curve mirrored, 1 - in(1
// - t); InOut forms join two half-size copies that meet at 0.5.
constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2;

float OutBounce(float t) {
  // Four parabolas of equal steepness, since 7.5625 is 2.75 squared. Each later one is centred in
  // its own span and raised so that neighbours meet at 1: at t = 2/2.75 the second gives 0.25 +
  // 0.75.
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

float Elastic(float t, float amplitude, float period, int kind) {
  // The ends are returned exactly because the decaying sine is not exactly 0 at the start.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // kind is 0 for In, 1 for Out and 2 for InOut.
  if (period == 0) period = kind == 2 ? 0.45f : 0.3f;
  // Below 1 the asin argument would exceed 1 and give NaN.
  float a = amplitude < 1 ? 1 : amplitude;
  // This phase shift makes the wave end on target: at u = 0 the sine is 1/a, and a times that is
  // 1.
  float s = period / (2 * kPi) * std::asin(1 / a);
  auto in = [&](float u) {
    u -= 1;
    return -(a * std::pow(2.0f, 10 * u) * std::sin((u - s) * (2 * kPi) / period));
  };
  if (kind == 0) return in(t);
  if (kind == 1) return 1 - in(1 - t);
  if (t < 0.5f) return in(2 * t) / 2;
  return 1 - in(2 - 2 * t) / 2;
}

}  // namespace

Ease EaseFromNumber(int number) {
  // The last valid number is 35, so -1 and 36 both give OutQuad. 0 passes through as Unset, which
  // Evaluate resolves to the same curve.
  if (number < 0 || number > static_cast<int>(Ease::InOutFlash)) return kDefaultEase;
  return static_cast<Ease>(number);
}

float Evaluate(Ease ease, float t, float overshoot, float period) {
  if (!(t > 0)) t = 0;  // NaN lands at the start
  if (t > 1) t = 1;
  const float s = overshoot;
  switch (ease) {
    case Ease::Unset:
      return Evaluate(kDefaultEase, t, overshoot, period);
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine:
      return std::sin(t * kHalfPi);
    case Ease::InOutSine:
      return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return -t * (t - 2);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      float u = t - 1;
      return u * u * u + 1;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4 * t * t * t;
      float u = 2 * t - 2;
      return 0.5f * u * u * u + 1;
    }
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart: {
      float u = t - 1;
      return 1 - u * u * u * u;
    }
    case Ease::InOutQuart: {
      if (t < 0.5f) return 8 * t * t * t * t;
      float u = t - 1;
      return 1 - 8 * u * u * u * u;
    }
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::OutQuint: {
      float u = t - 1;
      return u * u * u * u * u + 1;
    }
    case Ease::InOutQuint: {
      if (t < 0.5f) return 16 * t * t * t * t * t;
      float u = 2 * t - 2;
      return 0.5f * u * u * u * u * u + 1;
    }
    case Ease::InExpo:
      // Without the test the curve would start at 2^-10, about 0.001, instead of 0; OutExpo and
      // InOutExpo guard their ends for the same reason.
      return t == 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo:
      return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      if (t == 0 || t == 1) return t;
      if (t < 0.5f) return 0.5f * std::pow(2.0f, 20 * t - 10);
      return 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: {
      float u = t - 1;
      return std::sqrt(1 - u * u);
    }
    case Ease::InOutCirc: {
      if (t < 0.5f) return 0.5f * (1 - std::sqrt(1 - 4 * t * t));
      float u = 2 * t - 2;
      return 0.5f * (std::sqrt(1 - u * u) + 1);
    }
    case Ease::InElastic:
      return Elastic(t, overshoot, period, 0);
    case Ease::OutElastic:
      return Elastic(t, overshoot, period, 1);
    case Ease::InOutElastic:
      return Elastic(t, overshoot, period, 2);
    case Ease::InBack:
      // Goes negative before rising: with the default overshoot, t = 0.5 gives 0.25 * (1.35079 -
      // 1.70158), about -0.088.
      return t * t * ((s + 1) * t - s);
    case Ease::OutBack: {
      float u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutBack: {
      float s2 = s * 1.525f;
      if (t < 0.5f) {
        float u = 2 * t;
        return 0.5f * (u * u * ((s2 + 1) * u - s2));
      }
      float u = 2 * t - 2;
      return 0.5f * (u * u * ((s2 + 1) * u + s2) + 2);
    }
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    // The flash family has no equation of its own here: each follows the matching quad curve,
    // so scripts that pick one still get a well-behaved, monotone movement.
    case Ease::Flash:
      return t;
    case Ease::InFlash:
      return t * t;
    case Ease::OutFlash:
      return -t * (t - 2);
    case Ease::InOutFlash:
      return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
  }
  // Reached only by a value outside the enum, which then moves linearly.
  return t;
}

}  // namespace host
