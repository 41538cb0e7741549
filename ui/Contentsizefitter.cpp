// Size watches of laid-out objects.
#include "ui/Contentsizefitter.h"

#include "host/object/GameObject.h"
#include "host/object/RectTransform.h"
#include "host/ui/LayoutUtility.h"
#include "host/ui/Text.h"
#include "script/LuaBridge.h"
#include "script/LuaComponent.h"

// Measures laid-out objects and passes a changed size on. GetPreferredSize forces a layout rebuild
// first, so the figures are current, and gives zero for a missing object or one without a
// RectTransform. Start takes the first measurement and either sizes setContent or calls the
// script; outside the automatic mode Update measures again and calls the script only on a
// difference. MailContentsizefitter watches the height alone and has no automatic mode.
host::Vector2 Contentsizefitter::GetPreferredSize(const std::shared_ptr<host::GameObject>& obj) {
  if (host::Object::IsNull(obj)) return {};
  auto rect = std::dynamic_pointer_cast<host::RectTransform>(obj->GetTransform());
  if (!rect) return {};
  host::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  auto fitter = obj->GetComponent<host::ContentSizeFitter>();
  host::Vector2 out;
  for (int axis = 0; axis < 2; ++axis) {
    auto mode = !fitter     ? host::ContentSizeFitter::FitMode::Unconstrained
                : axis == 0 ? fitter->horizontalFit
                            : fitter->verticalFit;
    out[axis] = mode == host::ContentSizeFitter::FitMode::MinSize
                    ? host::LayoutUtility::GetMinSize(rect, axis)
                    : host::LayoutUtility::GetPreferredSize(rect, axis);
  }
  return out;
}

void Contentsizefitter::Notify() {
  LuaBridge::call("UI." + callUIName, "setObjRect");
}

void Contentsizefitter::Start() {
  // A height set beforehand skips the first measurement, the resizing and the script call.
  if (height != 0) return;
  host::Vector2 size = GetPreferredSize(obj);
  height = size.y;
  width = size.x;
  if (IsAutomatic) {
    auto rect = host::Object::IsNull(setContent)
                    ? nullptr
                    : std::dynamic_pointer_cast<host::RectTransform>(setContent->GetTransform());
    // flag is extra height: with flag 20 and a measured 300 the content becomes 320 high.
    if (rect) rect->SetSizeDelta({0, static_cast<float>(flag) + height});
    return;
  }
  Notify();
}

void Contentsizefitter::Update() {
  if (IsAutomatic) return;
  host::Vector2 size = GetPreferredSize(obj);
  if (size.y == height && size.x == width) return;
  // Stored before the call, so the same size is not reported again on the next Update.
  height = size.y;
  width = size.x;
  Notify();
}

void MailContentsizefitter::Start() {
  height = GetPreferredSize(obj).y;
  HostQuarnFramework::Runtime::LuaComponent::CallMethod(module, "setRect");
}

void MailContentsizefitter::Update() {
  float h = GetPreferredSize(obj).y;
  if (h == height) return;
  height = h;
  HostQuarnFramework::Runtime::LuaComponent::CallMethod(module, "setRect");
}
