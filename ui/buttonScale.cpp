// Button press bounce.
#include "ui/buttonScale.h"

#include "host/object/GameObject.h"
#include "host/tween/TransformTweens.h"
#include "host/ui/EventTrigger.h"

// Shrinks a target on press, bounces it on release and passes drags on to the surrounding scroll
// list. Press and release arrive through an event trigger that Start installs on objBtn, while the
// drag handlers belong to the component itself. IsDrag links the two: a pointer-up during a drag
// disables the button, and the end of the drag enables it again.
void buttonScale::Awake() {
  if (!host::Object::IsNull(objScrollRect))
    scrollRect = objScrollRect->GetComponent<host::ScrollRect>();
}

void buttonScale::Start() {
  IsDrag = false;
  AddOnPointerClick(objBtn);
}

std::shared_ptr<host::Button> buttonScale::ButtonOf() const {
  return host::Object::IsNull(objBtn) ? nullptr : objBtn->GetComponent<host::Button>();
}

void buttonScale::AddOnPointerClick(const std::shared_ptr<host::GameObject>& go) {
  if (host::Object::IsNull(go)) return;
  auto button = go->GetComponent<host::Button>();
  if (!button) return;
  auto owner = button->GetGameObject();
  // An existing trigger also marks an object that has been set up, so a second call does not
  // double the effect.
  if (owner->GetComponent<host::EventTrigger>()) return;
  auto trigger = owner->AddComponent<host::EventTrigger>();
  std::weak_ptr<buttonScale> weak = SharedAs<buttonScale>();
  trigger->triggers.push_back({host::EventTriggerType::PointerDown, {[weak](const auto&) {
                                 if (auto self = weak.lock()) self->Pressed();
                               }}});
  trigger->triggers.push_back({host::EventTriggerType::PointerUp, {[weak](const auto&) {
                                 if (auto self = weak.lock()) self->Released();
                               }}});
}

void buttonScale::Pressed() {
  if (host::Object::IsNull(objDoScale)) return;
  host::DOScale(objDoScale->GetTransform(), 0.95f, 0.01f)
      ->SetEase(host::Ease::Linear)
      .SetUpdate(true);
}

// Plays three tweens in a row: up to 1.11 in 0.06 s, down to 0.97 in 0.09 s, then to 1.0 in 0.1 s,
// about 0.25 s in all. The target is checked again before each step because it may disappear in
// between.
void buttonScale::Released() {
  if (host::Object::IsNull(objDoScale)) return;
  std::weak_ptr<host::Transform> t = objDoScale->GetTransform();
  host::DOScale(objDoScale->GetTransform(), 1.11f, 0.06f)
      ->SetEase(host::Ease::InCubic)
      .SetUpdate(true)
      .OnComplete([t] {
        auto tr = t.lock();
        if (host::Object::IsNull(tr)) return;
        host::DOScale(tr, 0.97f, 0.09f)->SetEase(host::Ease::Linear).OnComplete([t] {
          auto tr2 = t.lock();
          if (host::Object::IsNull(tr2)) return;
          host::DOScale(tr2, 1.0f, 0.1f)->SetEase(host::Ease::InOutElastic);
        });
      });
}

void buttonScale::OnPointerDown(const host::PointerEventDataPtr&) {}

void buttonScale::OnPointerUp(const host::PointerEventDataPtr&) {
  if (!IsDrag) return;
  // Relies on pointer-up arriving before the click and the drag end: the disabled button ignores
  // the click, and OnEndDrag restores it.
  if (auto b = ButtonOf()) b->SetEnabled(false);
  IsDrag = false;
}

void buttonScale::OnPointerClick(const host::PointerEventDataPtr&) {}

void buttonScale::OnBeginDrag(const host::PointerEventDataPtr& e) {
  // This component receives the drag in place of the list, so the list would not scroll without
  // the hand-over.
  if (!host::Object::IsNull(scrollRect)) scrollRect->OnBeginDrag(e);
}

void buttonScale::OnDrag(const host::PointerEventDataPtr& e) {
  IsDrag = true;
  if (!host::Object::IsNull(scrollRect)) scrollRect->OnDrag(e);
}

void buttonScale::OnEndDrag(const host::PointerEventDataPtr& e) {
  IsDrag = false;
  // Done whether or not a pointer-up disabled the button, so a drag cannot leave it switched off.
  if (auto b = ButtonOf()) b->SetEnabled(true);
  if (!host::Object::IsNull(scrollRect)) scrollRect->OnEndDrag(e);
}
