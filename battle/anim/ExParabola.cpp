// Ballistic arc between two points that tilts its object along the path and reports landing.
#include "battle/anim/ExParabola.h"

#include <cmath>

#include "host/math/Quaternion.h"
#include "host/object/Time.h"
#include "host/object/Transform.h"
#include "host/object/TypeRegistry.h"

void ExParabola::Do(host::Vector3 a, host::Vector3 b, TweenCallback callback) {
  Vecfrom = a;
  Vecto = b;
  Callback = std::move(callback);
  isEnd = false;
  g = -(Spe * Arc);
  time = (b - a).Magnitude() / Spe;
  auto* tr = TransformPtr();
  m_degenerate = !(time > 0) || !std::isfinite(time);
  if (m_degenerate) {
    // Without a flight time the velocity is undefined; put the object at its end and let the
    // next frame report the landing, so whoever waits for it is never left hanging.
    if (tr) tr->SetPosition(b);
    speed = host::Vector3();
  } else {
    if (tr) tr->SetPosition(a);
    speed =
        host::Vector3((b.x - a.x) / time, (b.y - a.y) / time - 0.5f * g * time, (b.z - a.z) / time);
  }
  Gravity = host::Vector3();
  currentAngle = tr ? tr->GetEulerAngles() : host::Vector3();
  dTime = 0;
  m_lastDt = 0;
}

void ExParabola::End() {
  isEnd = true;
  if (Callback) {
    // The callback may destroy this object; keep it alive through the call.
    auto cb = Callback;
    cb();
  }
}

void ExParabola::Update() {
  Step(host::Time::DeltaTime());
}

void ExParabola::Step(float dt) {
  auto* tr = TransformPtr();
  if (mStart) {
    mStart = false;
    if (from && to) Do(from->GetPosition(), to->GetPosition(), nullptr);
  }
  if (isEnd || !tr) return;
  // An arc that never dips below its end height (no arc over level ground) still lands once
  // its flight time and one more frame have passed.
  const bool overdue = dTime > 0 && dTime >= time + m_lastDt;
  if (m_degenerate || tr->GetPosition().y < Vecto.y || overdue) {
    if (overdue) tr->SetPosition(Vecto);
    End();
    return;
  }
  m_lastDt = dt;
  dTime += dt;
  Gravity.y = g * dTime;
  host::Vector3 p = tr->GetPosition() + (speed + Gravity) * dt;
  if (isBiu) p.z = p.y;
  tr->SetPosition(p);
  float tilt = std::atan((speed.y + Gravity.y) / speed.x) * 57.29578f;
  if (std::isnan(tilt)) tilt = 0;
  currentAngle.z = isSelf ? tilt : -tilt;
  tr->SetEulerAngles(currentAngle);
}

void ExParabola::DeclareFields(host::FieldBuilder<ExParabola>& f) {
  f.Field("Arc", &ExParabola::Arc)
      .Field("Spe", &ExParabola::Spe)
      .Field("from", &ExParabola::from)
      .Field("to", &ExParabola::to)
      .Field("mStart", &ExParabola::mStart)
      .Field("isSelf", &ExParabola::isSelf)
      .Field("isBiu", &ExParabola::isBiu);
}
