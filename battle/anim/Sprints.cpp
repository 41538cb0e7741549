// Endless or one-shot motions of an object set up in the editor: an alpha or scale pulse and
// ping-pong moves, turns and scale pops.
#include "battle/anim/Sprints.h"

#include "host/object/Time.h"
#include "host/object/TypeRegistry.h"
#include "host/tween/TransformTweens.h"
#include "host/tween/TweenManager.h"

// Moves objects in two ways: SprintA changes an alpha or scale itself on each frame, while the
// other components hand one tween to the tween library and leave the motion to it. For SprintA,
// Start settles which target is used, Step decides the direction, and Value and Add read and write
// that target. Type 3 has to be set beforehand; otherwise the first of sprite, image and text that
// is found sets the type.
void SprintA::Start() {
  if (type == 3) {
    sRectTransform = GetComponent<host::RectTransform>();
    if (!sRectTransform) type = 0;
    return;
  }
  sSpriteRenderer = GetComponent<host::SpriteRenderer>();
  sImage = GetComponent<host::Image>();
  sText = GetComponent<host::Text>();
  if (sSpriteRenderer)
    type = 1;
  else if (sImage)
    type = 2;
  else if (sText)
    type = 4;
}

void SprintA::Update() {
  Step(host::Time::DeltaTime());
}

float SprintA::Value() const {
  switch (type) {
    case 1:
      return sSpriteRenderer ? sSpriteRenderer->color.a : 0;
    case 2:
      return sImage ? sImage->color.a : 0;
    case 4:
      return sText ? sText->color.a : 0;
    case 3:
      return sRectTransform ? sRectTransform->GetLocalScale().x : 0;
    default:
      return 0;
  }
}

void SprintA::Add(float amount) {
  switch (type) {
    case 1:
      if (sSpriteRenderer) sSpriteRenderer->color.a += amount;
      break;
    case 2:
      if (sImage) sImage->color.a += amount;
      break;
    case 4:
      if (sText) sText->color.a += amount;
      break;
    case 3:
      // The same amount goes to all three axes, while Value reads only x, so x alone decides when
      // the scale turns round.
      if (sRectTransform)
        sRectTransform->SetLocalScale(sRectTransform->GetLocalScale() +
                                      host::Vector3(amount, amount, amount));
      break;
    default:
      break;
  }
}

void SprintA::Step(float dt) {
  if (freeloop >= 1 && doloop > 0) {
    doloop -= dt;
    return;
  }
  if (type != 1 && type != 2 && type != 3 && type != 4) return;
  const float v = Value();
  // The limits are tested before the change, so a value can pass them by one step: with max 1,
  // speed 2 and dt 0.1, 0.9 becomes 1.1, the next call only flips isup, and the one after goes
  // down.
  if (isup) {
    if (v < max)
      Add(dt * speed);
    else
      isup = false;
  } else {
    if (v > min) {
      Add(-dt * speed);
    } else {
      isup = true;
      // The rest is set only at the low end; with freeloop 0 the rise starts on the next call.
      doloop = static_cast<float>(freeloop);
    }
  }
}

void SprintA::DeclareFields(host::FieldBuilder<SprintA>& f) {
  f.Field("min", &SprintA::min)
      .Field("max", &SprintA::max)
      .Field("speed", &SprintA::speed)
      .Field("type", &SprintA::type)
      .Field("isup", &SprintA::isup)
      .Field("freeloop", &SprintA::freeloop);
}

void SprintP::Start() {
  const auto& tr = GetGameObject()->GetTransform();
  FromVector3 = tr->GetLocalPosition();
  ToVector3 = FromVector3 + AddVector3;
  // The third argument is the duration of one way, so a larger speed value makes the move slower.
  host::DOLocalMove(tr, ToVector3, speed)->SetLoops(-1, host::LoopType::Yoyo);
}

void SprintP::DeclareFields(host::FieldBuilder<SprintP>& f) {
  f.Field("AddVector3", &SprintP::AddVector3).Field("speed", &SprintP::speed);
}

void SprintR::Start() {
  const auto& tr = GetGameObject()->GetTransform();
  FromVector3 = tr->GetLocalEulerAngles();
  tr->SetLocalEulerAngles(FromVector3);
  // Each pass jumps back to the starting angles, and linear easing keeps the turning rate even up
  // to that jump.
  host::DORotate(tr, ToVector3, speed)
      ->SetEase(host::Ease::Linear)
      .SetLoops(-1, host::LoopType::Restart);
}

void SprintR::DeclareFields(host::FieldBuilder<SprintR>& f) {
  f.Field("ToVector3", &SprintR::ToVector3).Field("speed", &SprintR::speed);
}

void SprintSByOnEnable::OnEnable() {
  const auto& tr = GetGameObject()->GetTransform();
  // A tween left from an earlier enabling would go on writing the scale after the reset below, so
  // it is killed first.
  host::TweenManager::Instance().Kill(tr.get());
  tr->SetLocalScale(FromVector3);
  // Two yoyo loops are one way out and one back: speed 0.15 gives a pop of 0.3 s.
  host::DOScale(tr, ToVector3, speed)->SetLoops(2, host::LoopType::Yoyo);
}

void SprintSByOnEnable::DeclareFields(host::FieldBuilder<SprintSByOnEnable>& f) {
  f.Field("FromVector3", &SprintSByOnEnable::FromVector3)
      .Field("ToVector3", &SprintSByOnEnable::ToVector3)
      .Field("AddVector3", &SprintSByOnEnable::AddVector3)
      .Field("speed", &SprintSByOnEnable::speed);
}
