// Touch-gated scroll views and their user callbacks.
#include "ui/MultiTouchScrollRect.h"

#include <algorithm>

#include "host/input/TouchInput.h"
#include "ui/DragCopy.h"

// Feeds touch positions into the normal scroll view drag and then tells the registered callbacks.
// The begin step stores the pointer id, the drag step scrolls for that id alone, and the end step
// resets it. The KVLScrollRect overrides run this gated step first and their callbacks second, so
// a callback sees the position already rewritten.
host::Vector2 MultiTouchScrollRect::GetMultiTouchPosition() const {
  int count = host::TouchInput::touchCount();
  if (count == 0) return {};
  // With the default maximum of 1 the divisor is 1: three touches give min(3, 1) = 1, and the
  // first touch's position comes back unchanged.
  return host::TouchInput::GetTouch(0).position /
         static_cast<float>(std::min(count, maximumTouchCount));
}

void MultiTouchScrollRect::OnBeginDrag(const host::PointerEventDataPtr& e) {
  if (!e || host::TouchInput::touchCount() < minimumTouchCount) return;
  pointerId = e->pointerId;
  e->position = GetMultiTouchPosition();
  ScrollRect::OnBeginDrag(e);
}

void MultiTouchScrollRect::OnDrag(const host::PointerEventDataPtr& e) {
  if (!e || host::TouchInput::touchCount() < minimumTouchCount) return;
  e->position = GetMultiTouchPosition();
  if (e->pointerId == pointerId) ScrollRect::OnDrag(e);
}

void MultiTouchScrollRect::OnEndDrag(const host::PointerEventDataPtr& e) {
  if (!e || host::TouchInput::touchCount() < minimumTouchCount) return;
  pointerId = -100;
  e->position = GetMultiTouchPosition();
  ScrollRect::OnEndDrag(e);
}

void KVLScrollRect::RunList(const std::vector<callb>& list, const host::PointerEventDataPtr& e,
                            const char* what) {
  auto copy = list;  // a callback may add more
  for (const auto& cb : copy) ui::Report(*this, what, cb, e);
}

void KVLScrollRect::OnBeginDrag(const host::PointerEventDataPtr& e) {
  MultiTouchScrollRect::OnBeginDrag(e);
  // Runs even when the base step turned the drag down for lack of touches, so a callback cannot
  // take the call as proof that scrolling began.
  RunList(OnEndDragcallback, e, "KVLScrollRect begin-drag callback");
}

void KVLScrollRect::OnDrag(const host::PointerEventDataPtr& e) {
  MultiTouchScrollRect::OnDrag(e);
  RunList(OnDragcallback, e, "KVLScrollRect drag callback");
}

void KVLScrollRect::OnEndDrag(const host::PointerEventDataPtr& e) {
  MultiTouchScrollRect::OnEndDrag(e);
  RunList(OnEndDragCB, e, "KVLScrollRect end-drag callback");
}

void KVLScrollRect::LayoutComplete() {
  ScrollRect::LayoutComplete();
}

void KVLScrollRect::StopMovement() {
  ScrollRect::StopMovement();
  // Copied for the same reason as in RunList: a callback that registers another would otherwise
  // invalidate the loop.
  auto copy = OnStopMovement;
  for (const auto& cb : copy) ui::Report(*this, "KVLScrollRect stop callback", cb);
}
