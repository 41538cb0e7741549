// Formation slot press timing and drag-and-drop.
#include "ui/DragItem.h"

#include <fmt/format.h>

#include "host/object/GameObject.h"
#include "host/object/Time.h"
#include "host/system/Log.h"
#include "host/ui/RectTransformUtility.h"

namespace {
// Sorts the pointer events on a slot into click, long press or drag. The press starts a clock that
// Update reads; a release before 1.5 seconds is a click, and the start of a drag sets offset,
// which stops both the held-time reports and the click. A drag moves a copy of childItem while the
// original is hidden, and the drop asks for a swap or a removal through callbacks without changing
// index or pos itself. Init or InitTeam has to supply those callbacks first.
float Now() {
  return static_cast<float>(host::Time::ScaledTime());
}
}  // namespace

void DragItem::Init(std::shared_ptr<host::Transform> par, std::shared_ptr<host::Transform> item,
                    int index_, DelegateEndDrag callback, DelegateOnClick clickback,
                    DelegateUnHero unhero, DelegatePointerClick pointerback,
                    DelegatePointerDown pointerDown,
                    DelegateContinuedPointer continuedPointerDelegate, DragBack drag) {
  movePar = std::move(par);
  childItem = std::move(item);
  index = index_;
  DelegateEndBack = std::move(callback);
  OnClick = std::move(clickback);
  UnHero = std::move(unhero);
  OnPointer = std::move(pointerback);
  onPointerDownDelegate = std::move(pointerDown);
  oncontinuedPointerDelegate = std::move(continuedPointerDelegate);
  dragback = std::move(drag);
}

// Leaves the press, long press, held-time and drag-start callbacks as they are, and sets team,
// which Init does not touch.
void DragItem::InitTeam(std::shared_ptr<host::Transform> par, std::shared_ptr<host::Transform> item,
                        int index_, int team_, DelegateEndDrag callback, DelegateOnClick clickback,
                        DelegateUnHero unhero) {
  movePar = std::move(par);
  childItem = std::move(item);
  index = index_;
  team = team_;
  DelegateEndBack = std::move(callback);
  OnClick = std::move(clickback);
  UnHero = std::move(unhero);
}

void DragItem::OnPointerDown(const host::PointerEventDataPtr& e) {
  if (!offset && onPointerDownDelegate && !host::Object::IsNull(childItem) && e) {
    host::Vector3 world;
    auto rect = std::dynamic_pointer_cast<host::RectTransform>(childItem);
    if (host::RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, e->position,
                                                                       e->pressEventCamera, world))
      ui::Report(*this, "DragItem.onPointerDownDelegate", onPointerDownDelegate, GetGameObject(),
                 world);
  }
  // The clock starts even when no press callback ran, because click and long press are both
  // measured from it.
  timeSpend = Now();
  onDown = true;
}

void DragItem::Update() {
  if (!onDown || offset) return;
  float held = Now() - timeSpend;
  // With the delay of 1.5, a hold of 0.4 goes to the held-time callback, and the first frame at
  // 1.5 or more reports the long press.
  if (held >= delay) {
    if (OnPointer) {
      // Cleared before the callback, so the long press is reported once and the release that
      // follows is no click.
      onDown = false;
      ui::Report(*this, "DragItem.OnPointer", OnPointer, GetGameObject());
    }
    return;
  }
  ui::Report(*this, "DragItem.oncontinuedPointerDelegate", oncontinuedPointerDelegate,
             GetGameObject(), held);
}

void DragItem::OnPointerUp(const host::PointerEventDataPtr&) {
  float held = Now() - timeSpend;
  // The held time is tested as well because onDown stays set after a long hold when no OnPointer
  // is assigned.
  if (onDown && onClickBl && !offset && held < 1.5f)
    ui::Report(*this, "DragItem.OnClick", OnClick, GetGameObject());
  onClickBl = true;
  onDown = false;
  offset = false;
  timeSpend = Now();
}

void DragItem::OnPointerClick(const host::PointerEventDataPtr&) {}

void DragItem::OnBeginDrag(const host::PointerEventDataPtr& e) {
  offset = true;
  ui::Report(*this, "DragItem.dragback", dragback, GetGameObject());
  host::Vector2 d = e ? e->delta : host::Vector2{};
  host::Log::Info(fmt::format("偏移量：x = {} Y: {}", d.x, d.y));
  if (!host::Object::IsNull(childItem)) {
    // moveItem is overwritten next, so a copy left from an earlier drag must go first, or this
    // slot would lose its handle to destroy it.
    EndCopy();
    moveItem = ui::DragCopy::Make(childItem, movePar, host::Vector3::One());
    if (moveItem.Live()) {
      childItem->GetGameObject()->SetActive(false);
      originalPosition = moveItem.moveItem->GetPosition();
    }
  }
  if (d.x != 0 || d.y != 0) onClickBl = false;
}

void DragItem::OnDrag(const host::PointerEventDataPtr& e) {
  offset = true;
  if (e) moveItem.Follow(*e);
}

void DragItem::OnEndDrag(const host::PointerEventDataPtr& e) {
  if (!moveItem.Live()) return;
  auto target = e ? ui::ObjectUnderPointer(*e) : nullptr;
  auto slot = target ? target->GetComponent<DragItem>() : nullptr;
  // The component is looked for on the hit object itself; a hit without one, or no hit at all,
  // counts as a drop outside.
  if (!slot) {
    ui::Report(*this, "DragItem.UnHero", UnHero, index, pos);
  } else if (slot->pos != 0 && slot->index != index) {
    host::Log::Info("要交换的位置： " + target->GetName());
    // Index 3 at pos 1 dropped on index 5 at pos 2 reports 3, 1, 5, 2 and then both teams. A
    // target with pos 0 or the same index gets no report, and the visual just comes back.
    ui::Report(*this, "DragItem.DelegateEndBack", DelegateEndBack, index, pos, slot->index,
               slot->pos, team, slot->team);
  }
  // Comes after the callbacks; if one of them disabled this slot, the copy is already gone and
  // this does nothing.
  EndCopy();
}

void DragItem::EndCopy() {
  if (!moveItem.Live()) return;
  if (!host::Object::IsNull(childItem)) childItem->GetGameObject()->SetActive(true);
  moveItem.Destroy();
}

void DragItem::OnDisable() {
  EndCopy();
}

void DragItem::OnDestroy() {
  EndCopy();
}
