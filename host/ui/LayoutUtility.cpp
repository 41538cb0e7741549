// Layout sizes and rebuilds.
#include "host/ui/LayoutUtility.h"

#include <algorithm>
#include <vector>

#include "host/object/GameObject.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/Text.h"

namespace host {

namespace {

// A size the element's layout element sets (not negative), else negative.
float ElementSize(const std::shared_ptr<RectTransform>& rect, int axis, bool preferred) {
  // Only a layout element that is present, active and not ignoring layout counts; in all other
  // cases -1 says "unset", the same value the element's own fields start with.
  auto e = rect->GetComponent<LayoutElement>();
  if (!e || !e->IsActiveAndEnabled() || e->ignoreLayout) return -1;
  if (preferred) return axis == 0 ? e->preferredWidth : e->preferredHeight;
  return axis == 0 ? e->minWidth : e->minHeight;
}

}  // namespace

float LayoutUtility::GetMinSize(const std::shared_ptr<RectTransform>& rect, int axis) {
  if (Object::IsNull(rect)) return 0;
  // The clamp turns an unset or negative minimum into 0, so callers never see the -1 marker.
  return std::max(0.f, ElementSize(rect, axis, false));
}

float LayoutUtility::GetPreferredSize(const std::shared_ptr<RectTransform>& rect, int axis) {
  if (Object::IsNull(rect)) return 0;
  // Never below the minimum, as a layout reads it.
  float own = ElementSize(rect, axis, true);
  // A preferred size of 0 counts as set and hides the text below. With preferred 50 and minimum 80
  // the result is 80.
  if (own >= 0) return std::max(own, GetMinSize(rect, axis));
  auto text = rect->GetComponent<Text>();
  if (!text) return 0;
  return axis == 0 ? text->GetPreferredWidth() : text->GetWrappedHeight();
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(const std::shared_ptr<RectTransform>& rect) {
  if (Object::IsNull(rect) || !rect->GameObjectPtr()) return;
  std::vector<GameObject*> tree;
  rect->GameObjectPtr()->CollectTree(true, tree);
  // The list is walked from its end so that children get their sizes before the parents that are
  // laid out around them.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    // Fitters go before groups on the same object, because a group places its children inside the
    // rectangle the fitter has just sized.
    for (auto& fitter : (*it)->GetComponents<ContentSizeFitter>()) fitter->SetLayout();
    for (auto& group : (*it)->GetComponents<LayoutGroup>())
      if (group->IsActiveAndEnabled()) group->SetLayout();
  }
}

}  // namespace host
