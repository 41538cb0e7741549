// Scalar helpers that are too long to inline.
#include "host/math/Mathf.h"

namespace host {

// Implements a damped follower, the two gamma curves and 2D gradient noise, all without hidden
// state. SmoothDamp keeps its only memory in the caller's velocity, so the same variable has to be
// passed back on each step. PerlinNoise hashes the corners of the cell around a point through a
// fixed table, then blends their gradients.
float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                        float deltaTime, float maxSpeed) {
  // Written as a negation so that a NaN step also returns early, before velocity is touched.
  if (!(deltaTime > 0.0f)) return current;
  // The floor keeps omega finite when smoothTime is zero or negative.
  smoothTime = std::fmax(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // A polynomial approximation of exp(-x), the decay over this step.
  const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float originalTarget = target;
  float change = current - target;
  const float maxChange = maxSpeed * smoothTime;
  // Limiting the distance limits the speed; an infinite maxSpeed leaves change as it is. The
  // target is then moved to match, which is why the original one was saved above.
  change = Clamp(change, -maxChange, maxChange);
  target = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * e;
  float output = target + (change + temp) * e;
  // Never overshoot the target.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    velocity = (output - originalTarget) / deltaTime;
  }
  return output;
}

float Mathf::GammaToLinearSpace(float v) {
  // The linear segment also takes negative input, which would give NaN in pow with a fractional
  // exponent.
  if (v <= 0.04045f) return v / 12.92f;
  return std::pow((v + 0.055f) / 1.055f, 2.4f);
}

float Mathf::LinearToGammaSpace(float v) {
  if (v <= 0.0031308f) return v * 12.92f;
  return 1.055f * std::pow(v, 1.0f / 2.4f) - 0.055f;
}

namespace {

// Classic gradient noise over a fixed permutation, so results never depend on a seed.
constexpr unsigned char kPerm[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103,
    30,  69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,
    197, 62,  94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174,
    20,  125, 136, 171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231,
    83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143,
    54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196,
    135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124,
    123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,
    182, 189, 28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101,
    155, 167, 43,  172, 9,   129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185,
    112, 104, 218, 246, 97,  228, 251, 34,  242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,
    51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,  181, 199, 106, 157, 184, 84,  204, 176,
    115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114, 67,  29,  24,  72,  243,
    141, 128, 195, 78,  66,  215, 61,  156, 180};

// Eases with zero slope at 0 and 1, so neighbouring cells join without visible creases; 0.5 maps
// to 0.5.
float Fade(float t) {
  return t * t * t * (t * (t * 6 - 15) + 10);
}
float Grad(int hash, float x, float y) {
  switch (hash & 3) {
    case 0:
      return x + y;
    case 1:
      return -x + y;
    case 2:
      return x - y;
    default:
      return -x - y;
  }
}
int P(int i) {
  // The mask wraps sums such as P(xi) + yi + 1, which can exceed 255, back into the table.
  return kPerm[i & 255];
}

}  // namespace

float Mathf::PerlinNoise(float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
  const float fx = std::floor(x), fy = std::floor(y);
  // Masking makes the pattern repeat every 256 units and also maps negative cells into range: -1
  // becomes 255.
  const int xi = static_cast<int>(static_cast<int64_t>(fx) & 255);
  const int yi = static_cast<int>(static_cast<int64_t>(fy) & 255);
  x -= fx;
  y -= fy;
  const float u = Fade(x), v = Fade(y);
  const int aa = P(P(xi) + yi), ab = P(P(xi) + yi + 1);
  const int ba = P(P(xi + 1) + yi), bb = P(P(xi + 1) + yi + 1);
  // Each corner's gradient is evaluated with the offset from that corner, hence the x - 1 and y -
  // 1. At whole coordinates r is 0, so the result is 0.5.
  const float r = LerpUnclamped(LerpUnclamped(Grad(aa, x, y), Grad(ba, x - 1, y), u),
                                LerpUnclamped(Grad(ab, x, y - 1), Grad(bb, x - 1, y - 1), u), v);
  return Clamp01((r + 1.0f) * 0.5f);
}

}  // namespace host
