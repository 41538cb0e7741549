// The floating copy that the draggable list items and slots move with the pointer, and the
// guarded call of a script callback from inside an event handler.
#pragma once

#include <memory>
#include "host/math/Vector3.h"
#include "host/object/Component.h"
#include "host/object/RectTransform.h"
#include "host/ui/EventData.h"
#include "ui/WidgetCallback.h"

namespace ui {

struct DragCopy {
  std::shared_ptr<host::Transform> moveItem;
  std::shared_ptr<host::RectTransform> rect;  // null when the copy is no UI rectangle

  // A copy of item under parent at item's world position, with the given local scale, its
  // ray casts let through (when it has a canvas group) and drawn last.
  static DragCopy Make(const std::shared_ptr<host::Transform>& item,
                       const std::shared_ptr<host::Transform>& parent, host::Vector3 localScale);
  bool Live() const { return moveItem && !host::Object::IsNull(moveItem); }
  // Moves the copy to the pointer's point on its own rectangle; stays when that fails.
  void Follow(const host::PointerEventData& e) const;
  void Destroy();
};

// The object the pointer is over for this event; null when none.
std::shared_ptr<host::GameObject> ObjectUnderPointer(const host::PointerEventData& e);

}  // namespace ui
