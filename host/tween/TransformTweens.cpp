// Transform tweens and the value-tween shorthands.
#include "host/tween/TransformTweens.h"

#include <cmath>

#include "host/math/Quaternion.h"

namespace host {

// Builds tweens that move, scale and rotate transforms or drive a float, vector or colour, and
// registers each with the tween manager. The move and scale shorthands wrap the transform in a
// getter and a setter and go through TweenValue, while rotations build their own RotationTweener
// because their end depends on the start angles. Start values are read when a tween begins, not
// when it is created. The lambdas hold transforms weakly, so a running tween does not keep its
// target alive.
TweenPtr TweenFloat(std::weak_ptr<Object> target, std::function<float()> getter,
                    std::function<void(const float&)> setter, float end, float duration) {
  // The mix is not clamped, so an ease that overshoots passes the end: from 0 to 10, a progress of
  // 1.1 gives 11.
  return TweenValue<float>(std::move(target), std::move(getter), std::move(setter), end, duration,
                           [](const float& a, const float& b, float t) { return a + (b - a) * t; });
}

TweenPtr TweenVector3(std::weak_ptr<Object> target, std::function<Vector3()> getter,
                      std::function<void(const Vector3&)> setter, Vector3 end, float duration) {
  return TweenValue<Vector3>(
      std::move(target), std::move(getter), std::move(setter), end, duration,
      [](const Vector3& a, const Vector3& b, float t) { return Vector3::LerpUnclamped(a, b, t); });
}

TweenPtr TweenColor(std::weak_ptr<Object> target, std::function<Color()> getter,
                    std::function<void(const Color&)> setter, Color end, float duration) {
  return TweenValue<Color>(
      std::move(target), std::move(getter), std::move(setter), end, duration,
      [](const Color& a, const Color& b, float t) { return Color::LerpUnclamped(a, b, t); });
}

namespace {

// Null transforms give a tween with nothing to drive; it completes like any other.
template <class G, class S>
TweenPtr OnTransform(const std::shared_ptr<Transform>& t, G get, S set, Vector3 end, float d) {
  std::weak_ptr<Transform> w = t;
  return TweenVector3(
      t,
      [w, get] {
        auto p = w.lock();
        // Without a transform the start reads as zero, which does no harm because the setter below
        // then drops the value.
        return p ? get(*p) : Vector3();
      },
      [w, set](const Vector3& v) {
        if (auto p = w.lock()) set(*p, v);
      },
      end, d);
}

// Moves the end by whole turns until it lies within half a turn of the start. From 350 to 10 the
// difference is -340, which becomes 20, so the tween runs from 350 to 370 instead of back through
// 180.
float ShortestEnd(float start, float end) {
  // fmod keeps the sign and stays below a full turn either way, so one correction is enough. A
  // difference of exactly 180 keeps its direction.
  float delta = std::fmod(end - start, 360.0f);
  if (delta > 180) delta -= 360;
  if (delta < -180) delta += 360;
  return start + delta;
}

TweenPtr Rotate(const std::shared_ptr<Transform>& t, Vector3 end, float duration, RotateMode mode,
                bool local) {
  std::weak_ptr<Transform> w = t;
  // The begin lambda fills these and the apply lambda reads them on later steps. Each lambda has
  // its own captures, so the angles must live in shared storage.
  auto from = std::make_shared<Vector3>();
  auto to = std::make_shared<Vector3>();
  auto tween = std::make_shared<RotationTweener>(
      t, duration,
      [w, from, to, end, mode, local] {
        auto p = w.lock();
        if (!p) return;
        *from = local ? p->GetLocalEulerAngles() : p->GetEulerAngles();
        *to = RotationEnd(*from, end, mode);
      },
      [w, from, to, local](float k) {
        auto p = w.lock();
        if (!p) return;
        // Angles are mixed rather than quaternions, so that turns beyond 360 degrees are really
        // played.
        auto q = Quaternion::Euler(Vector3::LerpUnclamped(*from, *to, k));
        local ? p->SetLocalRotation(q) : p->SetRotation(q);
      });
  return TweenManager::Instance().Add(std::move(tween));
}

}  // namespace

Vector3 RotationEnd(Vector3 start, Vector3 end, RotateMode mode) {
  // From 0 to 720 this spins twice, whereas the shortest way would reduce the end to 0 and not
  // move.
  if (mode == RotateMode::FastBeyond360) return end;
  return {ShortestEnd(start.x, end.x), ShortestEnd(start.y, end.y), ShortestEnd(start.z, end.z)};
}

TweenPtr DOMove(const std::shared_ptr<Transform>& t, Vector3 end, float duration) {
  return OnTransform(
      t, [](Transform& x) { return x.GetPosition(); },
      [](Transform& x, Vector3 v) { x.SetPosition(v); }, end, duration);
}

TweenPtr DOLocalMove(const std::shared_ptr<Transform>& t, Vector3 end, float duration) {
  return OnTransform(
      t, [](Transform& x) { return x.GetLocalPosition(); },
      [](Transform& x, Vector3 v) { x.SetLocalPosition(v); }, end, duration);
}

TweenPtr DOLocalMoveX(const std::shared_ptr<Transform>& t, float end, float duration) {
  std::weak_ptr<Transform> w = t;
  return TweenFloat(
      t,
      [w] {
        auto p = w.lock();
        return p ? p->GetLocalPosition().x : 0.0f;
      },
      [w](const float& x) {
        if (auto p = w.lock()) {
          // The position is read afresh on each step and only x is replaced, so tweens of x and y
          // can run together on one transform.
          Vector3 v = p->GetLocalPosition();
          v.x = x;
          p->SetLocalPosition(v);
        }
      },
      end, duration);
}

TweenPtr DOLocalMoveY(const std::shared_ptr<Transform>& t, float end, float duration) {
  std::weak_ptr<Transform> w = t;
  return TweenFloat(
      t,
      [w] {
        auto p = w.lock();
        return p ? p->GetLocalPosition().y : 0.0f;
      },
      [w](const float& y) {
        if (auto p = w.lock()) {
          Vector3 v = p->GetLocalPosition();
          v.y = y;
          p->SetLocalPosition(v);
        }
      },
      end, duration);
}

TweenPtr DOScale(const std::shared_ptr<Transform>& t, Vector3 end, float duration) {
  return OnTransform(
      t, [](Transform& x) { return x.GetLocalScale(); },
      [](Transform& x, Vector3 v) { x.SetLocalScale(v); }, end, duration);
}

TweenPtr DOScale(const std::shared_ptr<Transform>& t, float end, float duration) {
  return DOScale(t, Vector3(end, end, end), duration);
}

TweenPtr DORotate(const std::shared_ptr<Transform>& t, Vector3 end, float duration,
                  RotateMode mode) {
  return Rotate(t, end, duration, mode, false);
}

TweenPtr DOLocalRotate(const std::shared_ptr<Transform>& t, Vector3 end, float duration,
                       RotateMode mode) {
  return Rotate(t, end, duration, mode, true);
}

}  // namespace host
