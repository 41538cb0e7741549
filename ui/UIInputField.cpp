// Input field tap gestures.
#include "ui/UIInputField.h"

#include "host/object/GameObject.h"
#include "host/object/Time.h"
#include "host/system/Log.h"
#include "host/ui/EventTrigger.h"

namespace {
// Recognises double taps and long presses on an input field and deactivates the field when either
// happens. SetUp finds the field and routes pointer events to Press and Release, which record
// times and count taps in upTime. Update detects the long press and lets an unfinished double tap
// expire.
float Now() {
  return static_cast<float>(host::Time::ScaledTime());
}
}  // namespace

void UIInputField::Start() {
  SetUp();
}

void UIInputField::OnPointerClick(const std::shared_ptr<host::GameObject>&) {
  SetUp();
}

void UIInputField::SetUp() {
  if (!inputField) inputField = GetComponent<host::InputField>();
  if (!Placeholder && GameObjectPtr())
    if (auto ph = GameObjectPtr()->FindChild("Placeholder"))
      Placeholder = ph->GetComponent<host::Text>();
  if (!inputField) return;
  auto owner = inputField->GetGameObject();
  // The trigger also marks the wiring as done, so SetUp can run again without adding the listeners
  // twice.
  if (!owner || owner->GetComponent<host::EventTrigger>()) return;
  auto trigger = owner->AddComponent<host::EventTrigger>();
  std::weak_ptr<UIInputField> weak = SharedAs<UIInputField>();
  trigger->triggers.push_back({host::EventTriggerType::PointerDown, {[weak](const auto&) {
                                 if (auto self = weak.lock()) self->Press();
                               }}});
  trigger->triggers.push_back({host::EventTriggerType::PointerUp, {[weak](const auto&) {
                                 if (auto self = weak.lock()) self->Release();
                               }}});
}

void UIInputField::Press() {
  LastTime = Now();
  IsStart = true;
  if (upTime == 1) LastTime2 = Now();
}

void UIInputField::Release() {
  IsStart = false;
  float t = Now();
  if (upTime == 0) {
    if (static_cast<double>(t - LastTime) < 0.2) upTime = 1;
    return;
  }
  if (static_cast<double>(t - LastTime2) < 0.2) {
    // Presses at 1.0 and 1.3 s, each held for 0.1 s, raise upTime to 1 and then to 2, the double
    // tap.
    upTime += 1;
    if (upTime == 2) {
      upTime = 0;
      host::Log::Info("双击触发");
      if (inputField) inputField->DeactivateInputField();
    }
  } else {
    upTime = 0;
  }
}

void UIInputField::Update() {
  if (!inputField || !Placeholder) SetUp();
  if (inputField && inputField->isFocused() && Placeholder) Placeholder->SetEnabled(false);
  float now = Now();
  if (IsStart && LastTime > 0 && now - LastTime > 0.5f) {
    host::Log::Info("长按触发");
    // Clearing both lets one hold fire only once and keeps Release from taking it for a quick tap.
    IsStart = false;
    LastTime = 0;
    if (inputField) inputField->DeactivateInputField();
  }
  // A second press has to start within 0.5 s of the first to count.
  if (now - LastTime > 0.5f) upTime = 0;
}
