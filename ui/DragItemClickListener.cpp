// List item press timing, pull-out and scroll hand-over.
#include "ui/DragItemClickListener.h"

#include <cmath>

#include <fmt/format.h>

#include "host/object/GameObject.h"
#include "host/object/Time.h"
#include "host/system/Log.h"
#include "host/ui/RectTransformUtility.h"
#include "ui/DragItem.h"

namespace {
// Decides whether a press on a list item is a click, a long press, a scroll or a pull-out. The
// choice between the last two falls once, in OnBeginDrag, and moveBl carries it: while it is set,
// OnDrag and OnEndDrag work on the floating copy, otherwise they pass the event to scrollRect. A
// pull-out dropped on a suitable DragItem sends that slot's pos and index to DelegateEndBack. The
// press clock runs beside this and no longer counts once a drag sets offset.
float Now() {
  return static_cast<float>(host::Time::ScaledTime());
}
constexpr float kPi = 3.14159265358979f;
}  // namespace

void DragItemClickListener::Init(std::shared_ptr<host::Transform> par,
                                 std::shared_ptr<host::Transform> item, int index_,
                                 DelegateEndDrag callback, const VoidDelegate& clickback,
                                 std::shared_ptr<host::ScrollRect> scroll,
                                 DelegatePointerClick pointerback, DelegatePointerDown pointerDown,
                                 DelegateContinuedPointer continuedPointerDelegate, DragBack drag) {
  movePar = std::move(par);
  childItem = std::move(item);
  index = index_;
  DelegateEndBack = std::move(callback);
  scrollRect = std::move(scroll);
  // Emptied first, so an item that is set up again does not call its old handlers.
  onClick = {};
  onClick.Add(clickback);
  OnPointer = std::move(pointerback);
  onPointerDownDelegate = std::move(pointerDown);
  oncontinuedPointerDelegate = std::move(continuedPointerDelegate);
  dragback = std::move(drag);
}

void DragItemClickListener::OnPointerDown(const host::PointerEventDataPtr& e) {
  if (!offset && !moveBl && onPointerDownDelegate && !host::Object::IsNull(childItem) && e) {
    host::Vector3 world;
    auto rect = std::dynamic_pointer_cast<host::RectTransform>(childItem);
    if (host::RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, e->position,
                                                                       e->pressEventCamera, world))
      ui::Report(*this, "DragItemClickListener.onPointerDownDelegate", onPointerDownDelegate,
                 GetGameObject(), world);
  }
  // Runs even if the press callback was skipped, since Update and OnPointerUp measure from here.
  timeSpend = Now();
  onDown = true;
}

void DragItemClickListener::Update() {
  if (!onDown || offset) return;
  float held = Now() - timeSpend;
  if (held >= delay) {
    // Without a callback onDown stays set, and the time limit in OnPointerUp is what keeps the
    // release from being a click.
    if (OnPointer) {
      ui::Report(*this, "DragItemClickListener.OnPointer", OnPointer, GetGameObject());
      onDown = false;
    }
    return;
  }
  ui::Report(*this, "DragItemClickListener.oncontinuedPointerDelegate", oncontinuedPointerDelegate,
             GetGameObject(), held);
}

void DragItemClickListener::OnPointerUp(const host::PointerEventDataPtr& e) {
  float held = Now() - timeSpend;
  // A hold of 0.6 is a click; a hold of 1.0 or more is not, nor is a release during a drag.
  if (onDown && !moveBl && !offset && held < 1.0f)
    ui::Report(*this, "DragItemClickListener.onClick", onClick.Get(), GetGameObject(), e);
  onDown = false;
  offset = false;
  timeSpend = Now();
}

void DragItemClickListener::OnPointerClick(const host::PointerEventDataPtr&) {}

// Any velocity left counts, so a list still gliding from an earlier swipe is moving.
bool DragItemClickListener::ScrollMoving() const {
  if (host::Object::IsNull(scrollRect)) return false;
  host::Vector2 v = scrollRect->GetVelocity();
  return v.x != 0 || v.y != 0;
}

bool DragItemClickListener::PullsOut(host::Vector2 delta) {
  // atan2 gives -180 to 180 degrees, positive for upward movement.
  float angle = std::atan2(delta.y, delta.x) * (180 / kPi);
  // Folds the left half onto the right: 120 becomes 60 and passes, 170 becomes 10 and fails.
  // Downward angles are negative and fail as well.
  if (angle > 90) angle = 180 - angle;
  host::Log::Info(fmt::format("{}", angle));
  return angle > 30;
}

void DragItemClickListener::OnBeginDrag(const host::PointerEventDataPtr& e) {
  offset = true;
  ui::Report(*this, "DragItemClickListener.dragback", dragback, GetGameObject());
  bool haveScroll = !host::Object::IsNull(scrollRect);
  if (ScrollMoving()) {
    // A gliding list takes the drag even when it is steep; moveBl stays false, so the later events
    // go to the list too.
    scrollRect->OnBeginDrag(e);
    return;
  }
  if (e && PullsOut(e->delta) && !host::Object::IsNull(childItem)) {
    // Set before the copy exists: should none be made, the drag still ends as a pull-out, and
    // Follow and EndCopy do nothing without a live copy.
    moveBl = true;
    EndCopy();
    moveItem = ui::DragCopy::Make(childItem, movePar, host::Vector3::One());
    if (moveItem.Live()) {
      childItem->GetGameObject()->SetActive(false);
      originalPosition = moveItem.moveItem->GetPosition();
    }
    return;
  }
  // The scroll view has to see the start of the drag before OnDrag and OnEndDrag pass it the rest.
  if (haveScroll) scrollRect->OnBeginDrag(e);
}

void DragItemClickListener::OnDrag(const host::PointerEventDataPtr& e) {
  offset = true;
  if (moveBl) {
    if (e) moveItem.Follow(*e);
  } else if (!host::Object::IsNull(scrollRect)) {
    scrollRect->OnDrag(e);
  }
}

void DragItemClickListener::OnEndDrag(const host::PointerEventDataPtr& e) {
  if (moveBl) {
    auto target = e ? ui::ObjectUnderPointer(*e) : nullptr;
    auto slot = target ? target->GetComponent<DragItem>() : nullptr;
    // A drop elsewhere, on a slot with pos 0 or on one with the same index reports nothing, and
    // the item shows in its place again.
    if (slot && slot->pos != 0 && slot->index != index) {
      host::Log::Info("要交换的位置： " + target->GetName());
      ui::Report(*this, "DragItemClickListener.DelegateEndBack", DelegateEndBack, slot->pos, index,
                 slot->index);
    }
    EndCopy();
  } else if (!host::Object::IsNull(scrollRect)) {
    scrollRect->OnEndDrag(e);
  }
  moveBl = false;
}

void DragItemClickListener::EndCopy() {
  if (!moveItem.Live()) return;
  if (!host::Object::IsNull(childItem)) childItem->GetGameObject()->SetActive(true);
  moveItem.Destroy();
}

void DragItemClickListener::OnDisable() {
  EndCopy();
  // A drag cut short by disabling may not reach OnEndDrag, and a flag left set would block later
  // clicks and press reports.
  moveBl = false;
}

void DragItemClickListener::OnDestroy() {
  EndCopy();
}
