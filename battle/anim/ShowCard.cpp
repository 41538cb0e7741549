// The two halves of a result card reveal: lift the card out and put it back.
#include "battle/anim/ShowCard.h"

#include "host/object/TypeRegistry.h"
#include "host/tween/TransformTweens.h"

namespace {
constexpr float kDuration = 0.2f;
constexpr float kDepth = 100;
}  // namespace

void ShowCard::Animate(host::Vector3 scale, host::Vector3 angles, host::Vector3 position,
                       luacallback callback) {
  auto go = GetGameObject();
  if (!go) return;
  const auto& tr = go->GetTransform();
  host::DOScale(tr, scale, kDuration);
  host::DORotate(tr, angles, kDuration, host::RotateMode::Fast);
  auto move = host::DOMove(tr, position, kDuration);
  // A script that passes no callback simply gets no call.
  if (callback) move->OnComplete(std::move(callback));
}

void ShowCard::PlayShowEff(luacallback callback) {
  Animate({1.6f, 1.6f, 1.6f}, {0, 0, 90}, {0, 0, kDepth}, std::move(callback));
}

void ShowCard::PlayShowEffReset(host::Vector3 place, luacallback callback) {
  Animate({1, 1, 1}, {0, 0, 0}, {place.x, place.y, kDepth}, std::move(callback));
}

void ShowCard::DeclareFields(host::FieldBuilder<ShowCard>& f) {
  f.Field("oriderpos", &ShowCard::oriderpos);
}
