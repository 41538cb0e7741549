// The login loading bar.
#include "app/LoginLoading.h"

#include <algorithm>
#include <exception>
#include <string>

#include "host/object/GameObject.h"
#include "host/object/Time.h"
#include "host/object/Transform.h"
#include "host/system/Log.h"
#include "script/LuaBridge.h"

// A slider already found is kept; InitData searches again in any case, so calling it before or
// after this method works equally well.
void LoginLoading::Start() {
  if (host::Object::IsNull(mSlider)) FindSlider();
}

void LoginLoading::FindSlider() {
  auto* t = TransformPtr();
  auto child = t ? t->Find("Slider") : nullptr;
  mSlider = child ? child->GetComponent<host::Slider>() : nullptr;
}

// Scripts write bStart and bEnd directly, and Update turns them into a target, so a new count
// begins by zeroing all three together with the slider.
void LoginLoading::InitData() {
  bStart = 0;
  bEnd = 0;
  mianfloat = 0;
  FindSlider();
  if (!host::Object::IsNull(mSlider)) mSlider->SetValue(0);
}

void LoginLoading::Notify(const char* func) {
  try {
    LuaBridge::call("UI.LoadingSlider", func);
  } catch (const std::exception& e) {
    host::Log::Error(std::string("LoginLoading: UI.LoadingSlider.") + func +
                     " failed: " + e.what());
  }
}

// The target is bEnd / bStart, and the slider climbs towards it by at most the frame's seconds, so
// a full bar takes at least one second. A target at or below the slider changes nothing, hence the
// bar does not run backwards here.
void LoginLoading::Update() {
  if (host::Object::IsNull(mSlider)) return;
  mianfloat = bStart == 0 ? 0 : bEnd / bStart;
  // With 10 steps, "LoadingEnd" goes out when bEnd is 8, while the target is 0.8; hasload keeps
  // later frames from repeating it.
  if (!hasload && bEnd == bStart - 2) {
    hasload = true;
    Notify("LoadingEnd");
  }
  float value = mSlider->GetValue();
  if (mianfloat <= value) return;
  // The cap stops a long frame from overshooting: at 0.78 with a target of 0.8, a 0.05 s frame
  // gives 0.8, not 0.83.
  value = std::min(value + host::Time::DeltaTime(), mianfloat);
  mSlider->SetValue(value);
  if (mSlider->GetValue() >= 1) {
    if (auto* go = GameObjectPtr()) go->SetActive(false);
    Notify("LoadingEndAll");
  }
}
