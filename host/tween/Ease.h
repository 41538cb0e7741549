// Easing curves in the numbering scripts pass (0 Unset, 1 Linear, then In/Out/InOut per family).
#pragma once

namespace host {

enum class Ease : int {
  Unset = 0,
  Linear = 1,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  Flash,
  InFlash,
  OutFlash,
  InOutFlash,
};

// Ease used when a tween names none (and for Unset).
inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr float kDefaultOvershoot = 1.70158f;

// An ease number from scripts; numbers outside the table give the default ease.
Ease EaseFromNumber(int number);

// Eased progress for t in [0, 1] (clamped); Back and Elastic leave [0, 1] in between.
// overshoot is the Back overshoot (and the Elastic amplitude, at least 1); period is the
// Elastic period (0 picks 0.3, or 0.45 for InOut).
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0);

}  // namespace host
