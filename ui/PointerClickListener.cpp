// Click listeners of list items and the slider drag reporter.
#include "ui/PointerClickListener.h"

#include "host/object/GameObject.h"
#include "ui/DragCopy.h"
#include "ui/DragItem.h"

// Routes the pointer events of list items: a drag goes on to the drag item or the scroll view, a
// click goes to a delegate. PointerClickListener picks the receiver in OnBeginDrag and keeps the
// choice in moveBl until OnEndDrag, while clickBl holds back a click that arrives during a drag.
// ScrollViewItemClickListener reports clicks without such a check. SliderDrag moves its slider in
// OnDrag and reports its index at both ends of the drag. The Init calls have to supply the
// receivers first; a null scroll view, drag item or slider is skipped.
std::shared_ptr<PointerClickListener> PointerClickListener::Get(
    const std::shared_ptr<host::GameObject>& go) {
  if (host::Object::IsNull(go)) return nullptr;
  if (auto l = go->GetComponent<PointerClickListener>()) return l;
  return go->AddComponent<PointerClickListener>();
}

void PointerClickListener::Init(std::shared_ptr<host::ScrollRect> scroll,
                                std::shared_ptr<DragItem> item) {
  scrollRect = std::move(scroll);
  moveItem = std::move(item);
}

// Leaves moveItem as it was, so a listener that already had a drag item keeps it.
void PointerClickListener::Init(std::shared_ptr<host::ScrollRect> scroll) {
  scrollRect = std::move(scroll);
}

void PointerClickListener::InitClick(int uid, std::shared_ptr<host::ScrollRect> scroll,
                                     VoidDelegate click) {
  _uid = uid;
  scrollRect = std::move(scroll);
  onClick = std::move(click);
}

void PointerClickListener::OnBeginDrag(const host::PointerEventDataPtr& e) {
  // Without an event the delta counts as zero: a click stays possible and the drag goes to the
  // scroll view.
  host::Vector2 d = e ? e->delta : host::Vector2{};
  if (d.x != 0 || d.y != 0) clickBl = false;
  // Any vertical part is enough: a delta of (30, 1) goes to the drag item, (30, 0) to the scroll
  // view.
  if (d.y != 0 && !host::Object::IsNull(moveItem)) {
    moveBl = true;
    moveItem->OnBeginDrag(e);
  } else if (!host::Object::IsNull(scrollRect)) {
    scrollRect->OnBeginDrag(e);
  }
}

void PointerClickListener::OnDrag(const host::PointerEventDataPtr& e) {
  // moveBl is tested before moveItem, so when the item is destroyed in mid-drag the remaining
  // events are dropped instead of reaching a scroll view that got no begin.
  if (moveBl) {
    if (!host::Object::IsNull(moveItem)) moveItem->OnDrag(e);
  } else if (!host::Object::IsNull(scrollRect)) {
    scrollRect->OnDrag(e);
  }
}

void PointerClickListener::OnEndDrag(const host::PointerEventDataPtr& e) {
  if (moveBl) {
    if (!host::Object::IsNull(moveItem)) moveItem->OnEndDrag(e);
  } else if (!host::Object::IsNull(scrollRect)) {
    scrollRect->OnEndDrag(e);
  }
  // Both flags return to their initial values, so the next drag chooses its receiver anew.
  moveBl = false;
  clickBl = true;
}

void PointerClickListener::OnPointerClick(const host::PointerEventDataPtr& e) {
  if (clickBl) ui::Report(*this, "PointerClickListener.onClick", onClick, GetGameObject(), e);
  clickBl = true;
}

void ScrollViewItemClickListener::Init(std::shared_ptr<host::ScrollRect> scroll,
                                       const DelegatePointerClick& click) {
  // Emptying the event first keeps a reused item from calling earlier handlers too: after Init
  // with A and then with B, only B runs.
  onClick = {};
  onClick.Add(click);
  scrollRect = std::move(scroll);
}

void ScrollViewItemClickListener::OnPointerClick(const host::PointerEventDataPtr&) {
  ui::Report(*this, "ScrollViewItemClickListener.onClick", onClick.Get(), GetGameObject());
}

void ScrollViewItemClickListener::OnBeginDrag(const host::PointerEventDataPtr& e) {
  if (!host::Object::IsNull(scrollRect)) scrollRect->OnBeginDrag(e);
}

void ScrollViewItemClickListener::OnDrag(const host::PointerEventDataPtr& e) {
  if (!host::Object::IsNull(scrollRect)) scrollRect->OnDrag(e);
}

void ScrollViewItemClickListener::OnEndDrag(const host::PointerEventDataPtr& e) {
  if (!host::Object::IsNull(scrollRect)) scrollRect->OnEndDrag(e);
}

void SliderDrag::Init(std::shared_ptr<host::Slider> slider, IPointerUpDelegata up,
                      IPoniteDownDelegate down, int i) {
  mSlider = std::move(slider);
  _up = std::move(up);
  _down = std::move(down);
  _index = i;
}

void SliderDrag::OnBeginDrag(const host::PointerEventDataPtr&) {
  ui::Report(*this, "SliderDrag._up", _up, _index);
}

void SliderDrag::OnDrag(const host::PointerEventDataPtr& e) {
  if (!host::Object::IsNull(mSlider)) mSlider->OnDrag(e);
}

void SliderDrag::OnEndDrag(const host::PointerEventDataPtr&) {
  ui::Report(*this, "SliderDrag._down", _down, _index);
}
