// Layout sizes and rebuilds.
#include "host/ui/LayoutUtility.h"

#include <vector>

#include "host/object/GameObject.h"
#include "host/ui/Text.h"

namespace host {

float LayoutUtility::GetMinSize(const std::shared_ptr<RectTransform>& rect, int axis) {
  (void)rect;
  (void)axis;
  return 0;
}

float LayoutUtility::GetPreferredSize(const std::shared_ptr<RectTransform>& rect, int axis) {
  if (Object::IsNull(rect)) return 0;
  auto text = rect->GetComponent<Text>();
  if (!text) return 0;
  return axis == 0 ? text->GetPreferredWidth() : text->GetWrappedHeight();
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(const std::shared_ptr<RectTransform>& rect) {
  if (Object::IsNull(rect) || !rect->GameObjectPtr()) return;
  std::vector<GameObject*> tree;
  rect->GameObjectPtr()->CollectTree(true, tree);
  for (auto it = tree.rbegin(); it != tree.rend(); ++it)
    for (auto& fitter : (*it)->GetComponents<ContentSizeFitter>()) fitter->SetLayout();
}

}  // namespace host
