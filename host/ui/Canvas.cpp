// Canvas sorting, root layout, group rules and screen scaling.
#include "host/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "host/object/RectTransform.h"
#include "host/object/TypeRegistry.h"
#include "host/render/Camera.h"
#include "host/system/Screen.h"

namespace host {

// Finds root canvases, lays them out to cover the screen, and answers whether canvas groups let an
// object be hit or used. RefreshRootLayout takes the screen size, asks an enabled CanvasScaler for
// a factor, and sizes and scales the rect so that one pixel matches one world unit. Only enabled
// canvases count as parents, so disabling an outer canvas can make an inner one a root.
bool Canvas::IsRootCanvas() const {
  GameObject* go = GameObjectPtr();
  if (!go) return true;
  for (GameObject* p = go->ParentObject(); p; p = p->ParentObject())
    if (auto c = p->GetComponent<Canvas>(); c && c->GetEnabled()) return false;
  return true;
}

Canvas* Canvas::RootCanvas() {
  Canvas* root = this;
  GameObject* go = GameObjectPtr();
  // The walk goes to the top and keeps the last match, so the outermost enabled canvas wins, or
  // this one if there is none above.
  for (GameObject* p = go ? go->ParentObject() : nullptr; p; p = p->ParentObject())
    if (auto c = p->GetComponent<Canvas>(); c && c->GetEnabled()) root = c.get();
  return root;
}

int Canvas::EffectiveSortingOrder() {
  if (overrideSorting || IsRootCanvas()) return sortingOrder;
  return RootCanvas()->sortingOrder;
}

void Canvas::RefreshRootLayout() {
  if (!IsRootCanvas() || renderMode == RenderMode::WorldSpace) return;
  auto rt = std::dynamic_pointer_cast<RectTransform>(GetTransform());
  if (!rt) rt = GameObjectPtr() ? GameObjectPtr()->AddComponent<RectTransform>() : nullptr;
  if (!rt) return;
  float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
  float scale = 1;
  if (auto scaler = GetComponent<CanvasScaler>(); scaler && scaler->GetEnabled())
    scale = scaler->ComputeScaleFactor(w, h);
  // The negated comparison catches NaN as well, and a zero scale would break the divisions below.
  if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
  m_scaleFactor = scale;
  // Placed in world space whatever the objects above it are, as screen canvases ignore them.
  rt->SetAnchorMin({0.5f, 0.5f});
  rt->SetAnchorMax({0.5f, 0.5f});
  rt->SetPivot({0.5f, 0.5f});
  // On a 1920 by 1080 screen with a scale of 2 the rect is 960 by 540, and the local scale below
  // brings it back to full size.
  rt->SetSizeDelta({w / scale, h / scale});
  rt->SetRotation(Quaternion::Identity());
  Vector3 parentScale = rt->GetParent() ? rt->GetParent()->GetLossyScale() : Vector3::One();
  // Cancels the parent's scale: a scale of 2 under a parent scaled by 4 needs a local scale of
  // 0.5. A parent scale of zero cannot be divided out and is left aside.
  auto div = [scale](float p) { return p != 0 ? scale / p : scale; };
  rt->SetLocalScale({div(parentScale.x), div(parentScale.y), div(parentScale.z)});
  // The pivot is the centre, so this puts a corner of the canvas at the world origin.
  rt->SetPosition({w / 2, h / 2, 0});
}

void Canvas::Awake() {
  RefreshRootLayout();
}

void Canvas::DeclareFields(FieldBuilder<Canvas>& f) {
  // Numbers outside the range are clamped, so 7 is stored as mode 2.
  f.Property(
       "renderMode", [](const Canvas& c) { return static_cast<int>(c.renderMode); },
       [](Canvas& c, int v) { c.renderMode = static_cast<RenderMode>(std::clamp(v, 0, 2)); })
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("overrideSorting", &Canvas::overrideSorting)
      .Field("sortingLayerName", &Canvas::sortingLayerName)
      .Field("worldCamera", &Canvas::worldCamera);
}

// Walks up from the object. The first enabled group that refuses ends the search with false;
// reaching the top without a refusal gives true.
template <class F>
static bool GroupsAllow(const GameObject* go, F allow) {
  for (const GameObject* p = go; p; p = p->ParentObject()) {
    for (const auto& g : p->GetComponents<CanvasGroup>()) {
      if (!g->GetEnabled()) continue;
      if (!allow(*g)) return false;
      // Tested after allow, so a group that ignores its parents still applies its own setting.
      if (g->ignoreParentGroups) return true;
    }
  }
  return true;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* go) {
  return GroupsAllow(go, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
  return GroupsAllow(go, [](const CanvasGroup& g) { return g.interactable; });
}

void CanvasGroup::DeclareFields(FieldBuilder<CanvasGroup>& f) {
  f.Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

float CanvasScaler::ComputeScaleFactor(float w, float h) const {
  if (uiScaleMode != ScaleMode::ScaleWithScreenSize) return scaleFactor;
  if (!(referenceResolution.x > 0) || !(referenceResolution.y > 0)) return 1;
  // For a 1600 by 900 screen and a reference of 800 by 600 the ratios are 2 and 1.5. Expand takes
  // 1.5, so the whole reference area fits; Shrink takes 2.
  float rw = w / referenceResolution.x, rh = h / referenceResolution.y;
  switch (screenMatchMode) {
    case MatchMode::Expand:
      return std::min(rw, rh);
    case MatchMode::Shrink:
      return std::max(rw, rh);
    case MatchMode::MatchWidthOrHeight:
      break;
  }
  // Mixed on a log scale, so matching half-way between a doubled width and a halved height
  // gives 1.
  float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  float logW = std::log2(rw), logH = std::log2(rh);
  // A match of 0 follows the width and 1 the height. Ratios of 4 and 1 have logs 2 and 0; matched
  // half-way they give 1, and so a factor of 2.
  return std::pow(2.0f, logW + (logH - logW) * m);
}

void CanvasScaler::DeclareFields(FieldBuilder<CanvasScaler>& f) {
  f.Property(
       "uiScaleMode", [](const CanvasScaler& c) { return static_cast<int>(c.uiScaleMode); },
       [](CanvasScaler& c, int v) { c.uiScaleMode = static_cast<ScaleMode>(std::clamp(v, 0, 2)); })
      .Field("scaleFactor", &CanvasScaler::scaleFactor)
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Property(
          "screenMatchMode",
          [](const CanvasScaler& c) { return static_cast<int>(c.screenMatchMode); },
          [](CanvasScaler& c, int v) {
            c.screenMatchMode = static_cast<MatchMode>(std::clamp(v, 0, 2));
          })
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

}  // namespace host
