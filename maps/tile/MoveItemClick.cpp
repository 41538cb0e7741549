// Swipe, drag hand-over and tap of list items.
#include "maps/tile/MoveItemClick.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "host/object/Transform.h"

// Sorts each pointer gesture on a list item into a vertical move of the item, a drag for the list,
// or a tap. OnBeginDrag makes the choice and keeps it in moevebl, which OnDrag and OnEndDrag then
// follow. At the end the height is compared with begindrag, and the item either goes back to its
// rest or mendback is called. slide is set while a drag runs, so a click arriving then is ignored.
void MoveItemClick::InitData(int32_t idx, DelegateEndDrag endDrag,
                             std::shared_ptr<host::ScrollRect> scrollrect,
                             DelegatePonterClick onclick) {
  index = idx;
  mendback = std::move(endDrag);
  mscrollRect = std::move(scrollrect);
  onPointer = std::move(onclick);
}

void MoveItemClick::InitDataNew(int32_t idx, DelegateEndDrag endDrag,
                                const std::shared_ptr<KVLScrollRect>& scrollrect,
                                DelegatePonterClick onclick) {
  InitData(idx, std::move(endDrag), scrollrect, std::move(onclick));
  // InitData has already stored everything, so taps still work without a list, while OnBeginDrag
  // returns early and starts no swipe.
  if (host::Object::IsNull(scrollrect)) return;
  // The callback holds the item weakly, so being registered on the list does not keep the item
  // alive.
  std::weak_ptr<MoveItemClick> weak = SharedAs<MoveItemClick>();
  scrollrect->AddEndDrag(
      KVLScrollRect::callb::FromCallable([weak](const host::PointerEventDataPtr&) {
        auto self = weak.lock();
        if (host::Object::IsNull(self)) return;
        self->begindrag = {};
        self->moevebl = false;
        self->slide = false;
      }));
  auto none = KVLScrollRect::callb::FromCallable([](const host::PointerEventDataPtr&) {});
  scrollrect->AddOnBeginDragCB(none);
  scrollrect->AddOnDragCB(none);
  scrollrect->AddStopMovement(KVLScrollRect::stopcb::FromCallable([] {}));
}

bool MoveItemClick::IsVertical(host::Vector2 delta) {
  float rad = std::atan2(delta.y, delta.x);
  double a = static_cast<double>(rad) * 57.29577791868205;
  // Folds the angle into 0 to 90 so that opposite directions count alike: (-3, -4) gives -126.9,
  // then 53.1, which is vertical; (-4, 3) gives 143.1, then 36.9, which is not.
  if (a < 0) a += 180;
  if (a > 90) a = 180 - a;
  return a > 45;
}

void MoveItemClick::OnBeginDrag(const EventPtr& e) {
  if (!e) throw std::invalid_argument("MoveItemClick.OnBeginDrag: the event is nil");
  if (!mscrollRect) return;
  slide = true;
  // A list still moving sideways faster than speedmin gets the drag even when the delta is
  // vertical.
  if (std::fabs(mscrollRect->GetVelocity().x) <= speedmin && IsVertical(e->delta)) {
    moevebl = true;
    host::Vector3 p = TransformPtr()->GetLocalPosition();
    begindrag = {p.x, p.y};
    return;
  }
  mscrollRect->OnBeginDrag(e);
}

void MoveItemClick::OnDrag(const EventPtr& e) {
  if (!e) throw std::invalid_argument("MoveItemClick.OnDrag: the event is nil");
  if (moevebl) {
    host::Vector3 p = TransformPtr()->GetLocalPosition();
    float y = std::clamp(p.y + e->delta.y, kDownRest, kUpRest);
    TransformPtr()->SetLocalPosition({p.x, y, 0});
    return;
  }
  if (mscrollRect) mscrollRect->OnDrag(e);
}

void MoveItemClick::OnEndDrag(const EventPtr& e) {
  if (!e) throw std::invalid_argument("MoveItemClick.OnEndDrag: the event is nil");
  host::Transform* t = TransformPtr();
  if (moevebl && mendback) {
    host::Vector3 p = t->GetLocalPosition();
    if (begindrag.y > 0) {
      // Starting from the upper rest at 2 with triggerdis 8, the item must end below -6 to report;
      // from -15 it must end above -7.
      if (begindrag.y - p.y > triggerdis)
        mendback(index, false, GetGameObject());
      else
        t->SetLocalPosition({p.x, kUpRest, 0});
    } else {
      if (p.y - begindrag.y > triggerdis)
        mendback(index, true, GetGameObject());
      else
        t->SetLocalPosition({p.x, kDownRest, 0});
    }
  } else if (!moevebl && mscrollRect) {
    mscrollRect->OnEndDrag(e);
  }
  begindrag = {0, 0};
  moevebl = false;
  slide = false;
}

void MoveItemClick::OnPointerClick(const EventPtr& e) {
  (void)e;
  if (!moevebl && !slide && onPointer) onPointer(index);
  slide = false;
}
