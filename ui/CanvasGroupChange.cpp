// Canvas-group alpha approach.
#include "ui/CanvasGroupChange.h"

#include "host/object/Time.h"

// Steps alpha towards MainVelue by Speed per second and clamps it at the target, so with Speed 2 a
// frame of 0.1 s moves it by 0.2. Start looks up the group only when none was assigned.
void CanvasGroupChange::Start() {
  if (!group) group = GetComponent<host::CanvasGroup>();
}

void CanvasGroupChange::Update() {
  if (host::Object::IsNull(group)) return;
  float step = host::Time::DeltaTime() * Speed;
  if (group->alpha > MainVelue) {
    group->alpha -= step;
    if (group->alpha <= MainVelue) group->alpha = MainVelue;
  } else {
    group->alpha += step;
    if (group->alpha > MainVelue) group->alpha = MainVelue;
  }
}
