// Drag copies of UI items.
#include "ui/DragCopy.h"

#include "host/object/GameObject.h"
#include "host/object/Instantiate.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransformUtility.h"

namespace ui {

// Makes, moves and removes the copy shown during a drag. Make returns an empty DragCopy when the
// item is gone or no copy comes back, and Follow and Destroy then have nothing to act on because
// both test Live. The owner keeps the result and calls Destroy when the drag ends.
DragCopy DragCopy::Make(const std::shared_ptr<host::Transform>& item,
                        const std::shared_ptr<host::Transform>& parent, host::Vector3 localScale) {
  DragCopy c;
  if (host::Object::IsNull(item)) return c;
  auto copy = host::Instantiate(item->GetGameObject());
  if (!copy) return c;
  auto t = copy->GetTransform();
  t->SetParent(parent, true);
  t->SetLocalScale(localScale);
  // Set after the reparenting, so the copy ends up at the item's place in world space.
  t->SetPosition(item->GetPosition());
  c.moveItem = t;
  c.rect = std::dynamic_pointer_cast<host::RectTransform>(t);
  // Otherwise the copy, which sits under the pointer, could be the ray cast's hit and hide the
  // drop target from ObjectUnderPointer.
  if (auto group = copy->GetComponent<host::CanvasGroup>()) group->blocksRaycasts = false;
  t->SetAsLastSibling();
  return c;
}

void DragCopy::Follow(const host::PointerEventData& e) const {
  if (!Live()) return;
  host::Vector3 world;
  if (host::RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, e.position,
                                                                     e.pressEventCamera, world))
    moveItem->SetPosition(world);
}

void DragCopy::Destroy() {
  if (Live()) host::Object::Destroy(moveItem->GetGameObject());
  // With both cleared Live is false, so a second Destroy does nothing.
  moveItem = nullptr;
  rect = nullptr;
}

std::shared_ptr<host::GameObject> ObjectUnderPointer(const host::PointerEventData& e) {
  auto go = e.pointerCurrentRaycast.gameObject;
  return host::Object::IsNull(go) ? nullptr : go;
}

}  // namespace ui
