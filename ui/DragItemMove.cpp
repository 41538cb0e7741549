// Pull-out, page turns and drops of draggable items.
#include "ui/DragItemMove.h"

#include <cmath>

#include "host/object/GameObject.h"
#include "host/object/Time.h"
#include "host/ui/Canvas.h"

namespace {
// Moves a copy of an item onto a DragItemPond, asking for page turns on the way. OnBeginDrag picks
// between scrolling and pulling out, and moveBl records the choice for OnDrag and OnEndDrag. When
// the copy is dragged over an object named LeftPos or RightPos, OnDrag notes the side and the
// start time, and Update calls moveleft each time more than timediff has passed. The drop goes to
// removeHero or delegateEndBack, depending on whether a pond lies under the pointer. slide keeps a
// drag from also counting as a click.
constexpr float kPi = 3.14159265358979f;

// Does nothing for a missing transform or one without a canvas group, so such items drag without
// fading.
void SetGroupAlpha(const std::shared_ptr<host::Transform>& t, float alpha) {
  if (host::Object::IsNull(t)) return;
  if (auto group = t->GetComponent<host::CanvasGroup>()) group->alpha = alpha;
}
}  // namespace

void DragItemMove::Init(std::shared_ptr<host::Transform> par, std::shared_ptr<host::Transform> item,
                        int index_, DelegatePonterClick clickback, DelegateEndDrag endBack,
                        DelegateRemove remove, std::shared_ptr<host::ScrollRect> scroll,
                        bool upBL) {
  movePar = std::move(par);
  childItem = std::move(item);
  index = index_;
  scrollRect = std::move(scroll);
  onPointer = std::move(clickback);
  delegateEndBack = std::move(endBack);
  removeHero = std::move(remove);
  upordown = upBL;
}

void DragItemMove::NewInit(std::shared_ptr<host::Transform> par,
                           std::shared_ptr<host::Transform> item, int index_, int pos_,
                           DelegatePonterClick clickback, DelegateEndDrag endBack,
                           DelegateRemove remove, std::shared_ptr<host::ScrollRect> scroll,
                           bool upBL, DelegateStartDrag starback) {
  Init(std::move(par), std::move(item), index_, std::move(clickback), std::move(endBack),
       std::move(remove), std::move(scroll), upBL);
  pos = pos_;
  stardrag = std::move(starback);
}

// scrollRect and upordown keep their earlier values; with pit set, PullsOut accepts a drag in any
// direction.
void DragItemMove::NewInitPit(std::shared_ptr<host::Transform> par,
                              std::shared_ptr<host::Transform> item, int index_, int pos_,
                              DelegatePonterClick clickback, DelegateEndDrag endBack,
                              DelegateRemove remove, DelegateStartDrag starback) {
  index = index_;
  pos = pos_;
  movePar = std::move(par);
  childItem = std::move(item);
  onPointer = std::move(clickback);
  stardrag = std::move(starback);
  delegateEndBack = std::move(endBack);
  removeHero = std::move(remove);
  pit = true;
}

// Adds what page turning needs: without moveleft, OnDrag and Update skip it.
void DragItemMove::NewInitPit(std::shared_ptr<host::Transform> par,
                              std::shared_ptr<host::Transform> item, int index_, int pos_,
                              DelegatePonterClick clickback, DelegateEndDrag endBack,
                              DelegateRemove remove, DelegateStartDrag starback, int timediff_,
                              movedelegate move, int teamid_, int minx_) {
  NewInitPit(std::move(par), std::move(item), index_, pos_, std::move(clickback),
             std::move(endBack), std::move(remove), std::move(starback));
  timediff = static_cast<float>(timediff_);
  moveleft = std::move(move);
  teamid = teamid_;
  minx = static_cast<float>(minx_);
}

bool DragItemMove::PullsOut(host::Vector2 delta, bool pit_, bool upordown_) {
  if (pit_) return true;
  float angle = std::atan2(delta.y, delta.x) * (180 / kPi);
  if (upordown_) {
    // Folds the left half onto the right, so upward drags between 30 and 150 degrees pass: 120
    // becomes 60.
    if (angle > 90) angle = 180 - angle;
    return angle > 30;
  }
  // The downward case: straight down is -90, which becomes 90 and passes, while 5 right and 1 down
  // is about -11, becomes 169 and fails. The limits stand for angles between -150 and -20.
  float a = angle + 180;
  return a > 30 && a < 160;
}

// Needs a scrollRect; OnBeginDrag checks for one before calling.
bool DragItemMove::ScrollMoving() const {
  host::Vector2 v = scrollRect->GetVelocity();
  return v.x != 0 || v.y != 0;
}

void DragItemMove::OnBeginDrag(const host::PointerEventDataPtr& e) {
  // An item with index 0 starts no pull-out, and slide stays as it was.
  if (index == 0) return;
  // Set even for a drag that only scrolls or moves nothing, so that it does not end as a click.
  slide = true;
  bool passes = e && PullsOut(e->delta, pit, upordown);
  bool haveItem = !host::Object::IsNull(childItem);
  if (!host::Object::IsNull(scrollRect)) {
    // Any one of these leaves the drag to the list, with moveBl still false: a list in motion, a
    // wrong direction or no item to copy.
    if (ScrollMoving() || !passes || !haveItem) {
      scrollRect->OnBeginDrag(e);
      return;
    }
  } else if (!passes || !haveItem) {
    return;
  }
  moveBl = true;
  EndCopy();
  // Copied before the alpha is lowered, so the copy does not take over the half alpha that marks
  // the original, which stays visible in its place.
  moveItem = ui::DragCopy::Make(childItem, movePar, childItem->GetLocalScale());
  if (moveItem.Live()) {
    SetGroupAlpha(childItem, 0.5f);
    originalPosition = moveItem.moveItem->GetPosition();
  }
  ui::Report(*this, "DragItemMove.stardrag", stardrag, GetGameObject());
}

void DragItemMove::OnDrag(const host::PointerEventDataPtr& e) {
  if (!moveBl) {
    if (!host::Object::IsNull(scrollRect)) scrollRect->OnDrag(e);
    ClearPageTurn();
    return;
  }
  if (e) moveItem.Follow(*e);
  auto under = e ? ui::ObjectUnderPointer(*e) : nullptr;
  if (!moveleft || !under) {
    // With nothing under the pointer, the wait for a page turn starts afresh.
    ClearPageTurn();
    return;
  }
  std::string side;
  if (under->GetName() == "LeftPos")
    side = "Left";
  else if (under->GetName() == "RightPos")
    side = "Right";
  if (side.empty()) return;
  moveleftbl = true;
  // The same side keeps its start time; resetting it with every drag event would keep postponing
  // the page turn.
  if (currmoveobjstr == side) return;
  startimeleft = static_cast<float>(host::Time::FixedTime());
  currmoveobjstr = side;
}

void DragItemMove::Update() {
  // A startimeleft of 0 means that no wait is running.
  if (!moveleft || !moveleftbl || startimeleft == 0 || currmoveobjstr.empty()) return;
  float fixedNow = static_cast<float>(host::Time::FixedTime());
  if (fixedNow - startimeleft > timediff) {
    // Restarting here repeats the turn for as long as the side stays noted: with timediff 1 and a
    // start at 10.0, a report at 11.02 is followed by the next one after 12.02.
    startimeleft = fixedNow;
    ui::Report(*this, "DragItemMove.moveleft", moveleft, currmoveobjstr);
  }
}

void DragItemMove::OnEndDrag(const host::PointerEventDataPtr& e) {
  if (moveBl) {
    auto target = e ? ui::ObjectUnderPointer(*e) : nullptr;
    auto pond = target ? target->GetComponent<DragItemPond>() : nullptr;
    if (!pond) {
      // No pond on the hit object, or no object at all, is a removal.
      ui::Report(*this, "DragItemMove.removeHero", removeHero, index, pos, teamid);
    } else if (pond->pos == 0) {
      // The order is the pond's pos, this index, the index found there, this pos, the target and
      // both teams; at pos 0 the first and third are 0.
      ui::Report(*this, "DragItemMove.delegateEndBack", delegateEndBack, 0, index, 0, pos, target,
                 teamid, pond->teamid);
    } else {
      auto other = target->GetComponent<DragItemMove>();
      // A pond whose object carries no DragItemMove counts as holding index 0.
      int toIndex = other ? other->index : 0;
      // The other item's team counts only when its index is not 0; otherwise the pond's own team
      // is reported.
      int toteam = toIndex != 0 ? other->teamid : pond->teamid;
      ui::Report(*this, "DragItemMove.delegateEndBack", delegateEndBack, pond->pos, index, toIndex,
                 pos, target, teamid, toteam);
    }
    // The callbacks have run by now, so they still saw the copy in place.
    EndCopy();
  } else if (!host::Object::IsNull(scrollRect)) {
    scrollRect->OnEndDrag(e);
  }
  moveBl = false;
  slide = false;
  ClearPageTurn();
}

void DragItemMove::OnPointerClick(const host::PointerEventDataPtr&) {
  if (!moveBl && !slide) ui::Report(*this, "DragItemMove.onPointer", onPointer, GetGameObject());
  // Cleared whether or not the click was reported, so the next click can count.
  slide = false;
}

void DragItemMove::ClearPageTurn() {
  moveleftbl = false;
  startimeleft = 0;
  currmoveobjstr.clear();
}

void DragItemMove::EndCopy() {
  // Without a live copy the alpha is left alone; with one it goes to 1, whatever it was before the
  // drag.
  if (!moveItem.Live()) return;
  SetGroupAlpha(childItem, 1);
  moveItem.Destroy();
}

void DragItemMove::OnDisable() {
  EndCopy();
  // A drag interrupted by disabling may get no OnEndDrag, so its state is reset here for the next
  // use.
  moveBl = false;
  slide = false;
  ClearPageTurn();
}

void DragItemMove::OnDestroy() {
  EndCopy();
}
