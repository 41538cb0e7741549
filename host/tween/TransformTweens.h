// Tweens of transforms (move, scale, rotate) and of any value reached through a getter and
// a setter. Each registers with the tween manager and returns the tween for chaining.
#pragma once

#include <functional>
#include <memory>

#include "host/math/Color.h"
#include "host/math/Vector3.h"
#include "host/object/Transform.h"
#include "host/tween/Tween.h"
#include "host/tween/TweenManager.h"
#include "host/tween/Tweener.h"

namespace host {

// Fast: each Euler angle takes the shortest way to its end (at most 180 degrees);
// FastBeyond360: the angles are interpolated as given, whole turns included.
enum class RotateMode { Fast = 0, FastBeyond360 = 1 };

// How a path tween orients its target, and how it joins the path's points; the host has no
// path tweens yet, scripts only name the values.
enum class PathMode { Ignore = 0, Full3D = 1, TopDown2D = 2, Sidescroller2D = 3 };
enum class PathType { Linear = 0, CatmullRom = 1 };

// A tween of a value from whatever getter reads when the tween starts to end; lerp mixes
// start and end by the eased progress.
template <class V>
TweenPtr TweenValue(std::weak_ptr<Object> target, std::function<V()> getter,
                    std::function<void(const V&)> setter, V end, float duration,
                    std::function<V(const V&, const V&, float)> lerp) {
  auto start = std::make_shared<V>();
  auto tween = std::make_shared<typename TweenerFor<V>::type>(
      std::move(target), duration, [start, getter] { *start = getter(); },
      [start, end, setter, lerp](float t) { setter(lerp(*start, end, t)); });
  return TweenManager::Instance().Add(std::move(tween));
}

TweenPtr TweenFloat(std::weak_ptr<Object> target, std::function<float()> getter,
                    std::function<void(const float&)> setter, float end, float duration);
TweenPtr TweenVector3(std::weak_ptr<Object> target, std::function<Vector3()> getter,
                      std::function<void(const Vector3&)> setter, Vector3 end, float duration);
// Colours mix every channel, alpha included.
TweenPtr TweenColor(std::weak_ptr<Object> target, std::function<Color()> getter,
                    std::function<void(const Color&)> setter, Color end, float duration);

TweenPtr DOMove(const std::shared_ptr<Transform>& t, Vector3 end, float duration);
TweenPtr DOLocalMove(const std::shared_ptr<Transform>& t, Vector3 end, float duration);
TweenPtr DOLocalMoveY(const std::shared_ptr<Transform>& t, float end, float duration);
TweenPtr DOLocalMoveX(const std::shared_ptr<Transform>& t, float end, float duration);
TweenPtr DOScale(const std::shared_ptr<Transform>& t, Vector3 end, float duration);
TweenPtr DOScale(const std::shared_ptr<Transform>& t, float end, float duration);
// World rotation to the Euler angles end.
TweenPtr DORotate(const std::shared_ptr<Transform>& t, Vector3 end, float duration,
                  RotateMode mode = RotateMode::Fast);
TweenPtr DOLocalRotate(const std::shared_ptr<Transform>& t, Vector3 end, float duration,
                       RotateMode mode = RotateMode::Fast);

// Start and end Euler angles with the end moved by whole turns per the mode.
Vector3 RotationEnd(Vector3 start, Vector3 end, RotateMode mode);

}  // namespace host
