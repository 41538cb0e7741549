// Colour pulses.
#include "ui/TweenerImageColor.h"

#include "host/object/GameObject.h"
#include "host/ui/UiTweens.h"

namespace {
// A paused pulse left by a disable is dropped before its successor starts, so enable cycles
// do not pile up endless tweens.
void Replace(host::TweenPtr& slot, host::TweenPtr next) {
  // The slot is empty on the first pulse, so there is nothing to kill.
  if (slot) slot->Kill();
  slot = std::move(next);
}
}  // namespace

void TweenerImageColor::Start() {
  spr = GetComponent<host::Image>();
  StartPulse();
}

void TweenerImageColor::StartPulse() {
  // An enable that comes before Start finds no image and does nothing; Start then begins the first
  // pulse.
  if (!spr) return;
  auto t = host::DOColor(spr, toColor, duration);
  t->SetLoops(-1, host::LoopType::Yoyo);
  Replace(tweener, t);
}

void TweenerImageColor::OnEnable() {
  StartPulse();
}

void TweenerImageColor::OnDisable() {
  if (!spr) return;
  // The next pulse starts from the colour found on the image, so white is restored here rather
  // than leaving a half-blended colour.
  spr->color = host::Color::White();
  if (tweener) tweener->Pause();
}

void TweenerImageColor2::Start() {
  spr = GetComponent<host::Image>();
  // Without a child named "Text" only the image pulses.
  auto child = GameObjectPtr() ? GameObjectPtr()->FindChild("Text") : nullptr;
  text = child ? child->GetComponent<host::Text>() : nullptr;
  StartPulses();
}

// Image and label have separate tweens, so either may be missing without stopping the other.
void TweenerImageColor2::StartPulses() {
  if (spr) {
    auto t = host::DOColor(spr, toColor, duration);
    t->SetEase(host::Ease::InCubic).SetUpdate(true).SetLoops(-1, host::LoopType::Yoyo);
    Replace(tweener, t);
  }
  if (text) {
    auto t = host::DOColor(text, toColor, duration);
    t->SetEase(host::Ease::InCubic).SetUpdate(true).SetLoops(-1, host::LoopType::Yoyo);
    Replace(tweener2, t);
  }
}

void TweenerImageColor2::OnEnable() {
  StartPulses();
}

void TweenerImageColor2::OnDisable() {
  if (spr) {
    spr->color = host::Color::White();
    if (tweener) tweener->Pause();
  }
  if (text) {
    text->color = host::Color::White();
    if (tweener2) tweener2->Pause();
  }
}

void TweenerTextColor::Start() {
  text = GetComponent<host::Text>();
  if (!text) return;
  // The tween is started once and no handle is kept, so disabling this component does not pause
  // it.
  host::DOColor(text, toColor, duration)->SetLoops(-1, host::LoopType::Yoyo);
}
