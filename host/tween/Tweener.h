// Tweens of one value, by the kind of value they drive. The typed classes carry no members of
// their own: they tell scripts (and the binding) what a tween animates.
#pragma once

#include "host/math/Color.h"
#include "host/math/Vector3.h"
#include "host/tween/Tween.h"

namespace host {

class Tweener : public Tween {
  HOST_CLASS(Tweener, Tween, "HostTween.Tweening.Tweener")

 public:
  using Tween::Tween;
};

class FloatTweener : public Tweener {
  HOST_CLASS(FloatTweener, Tweener, "HostTween.Tweening.Core.FloatTweener")

 public:
  using Tweener::Tweener;
};

class ColorTweener : public Tweener {
  HOST_CLASS(ColorTweener, Tweener, "HostTween.Tweening.Core.ColorTweener")

 public:
  using Tweener::Tweener;
};

class Vector3Tweener : public Tweener {
  HOST_CLASS(Vector3Tweener, Tweener, "HostTween.Tweening.Core.Vector3Tweener")

 public:
  using Tweener::Tweener;
};

// A rotation driven through Euler angles.
class RotationTweener : public Tweener {
  HOST_CLASS(RotationTweener, Tweener, "HostTween.Tweening.Core.RotationTweener")

 public:
  using Tweener::Tweener;
};

template <class V>
struct TweenerFor {
  using type = Tweener;
};
template <>
struct TweenerFor<float> {
  using type = FloatTweener;
};
template <>
struct TweenerFor<Color> {
  using type = ColorTweener;
};
template <>
struct TweenerFor<Vector3> {
  using type = Vector3Tweener;
};

}  // namespace host
