// Held-button shrink.
#include "ui/ButtonSize.h"

#include <fmt/format.h>

#include "host/object/Transform.h"
#include "host/system/Log.h"
#include "host/tween/TransformTweens.h"

// Press and release animate the button's scale as a pair: the press stores the current local scale
// in orsize and tweens to 95% of it, so 1 goes to 0.95, and the release tweens back to the stored
// value. The base handlers run first, even when there is no transform.
void ButtonSize::OnPointerDown(const host::PointerEventDataPtr& e) {
  Button::OnPointerDown(e);
  auto t = GetTransform();
  if (!t) return;
  orsize = t->GetLocalScale();
  host::DOScale(t, orsize * 0.95f, 0.01f)->SetEase(host::Ease::Linear).SetUpdate(true);
}

void ButtonSize::OnPointerUp(const host::PointerEventDataPtr& e) {
  Button::OnPointerUp(e);
  auto t = GetTransform();
  if (!t) return;
  host::Vector3 s = t->GetLocalScale();
  host::Log::Info(fmt::format("{}:{}", s.x, s.y));
  host::DOScale(t, orsize, 0.01f)->SetEase(host::Ease::Linear).SetUpdate(true);
}

void ButtonSize::OnPointerClick(const host::PointerEventDataPtr& e) {
  Button::OnPointerClick(e);
}

void ButtonSize::AddListener(std::function<void()> call) {
  // A later callback is dropped; it does not replace the first.
  if (addbl) return;
  onClick.AddListener(std::move(call));
  addbl = true;
}
