// Vector operations that are too long to inline.
#include "host/math/Vector3.h"

namespace host {

// Moves current towards target like a damped spring, carrying velocity between calls through the
// reference, so the caller must keep it.
Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float deltaTime, float maxSpeed) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = std::fmax(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Approximates exp(-x); at x = 1 it gives 1 / 2.715, about 0.368.
  const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const Vector3 originalTarget = target;
  Vector3 change = current - target;
  change = ClampMagnitude(change, maxSpeed * smoothTime);
  // Shifts the goal to match the clamped distance; originalTarget keeps the real one for the
  // overshoot test.
  target = current - change;
  const Vector3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * e;
  Vector3 output = target + (change + temp) * e;
  // Stop at the target instead of passing it.
  if (Dot(originalTarget - current, output - originalTarget) > 0) {
    output = originalTarget;
    velocity = Zero();
  }
  return output;
}

}  // namespace host
