// Pointer input dispatch over the UI ray cast.
#include "host/ui/PointerInput.h"

#include "host/object/Time.h"
#include "host/ui/EventHandlers.h"

namespace host {

PointerInput::PointerInput(int pointerId) : m_data(std::make_shared<PointerEventData>()) {
  m_data->pointerId = pointerId;
}

// Every pointer action comes through here first. It takes delta from the previous position, keeps
// the front hit of a new ray cast (or an empty one) and then updates hover, so handlers called
// afterwards read current values.
void PointerInput::UpdatePosition(Vector2 p) {
  m_data->delta = p - m_data->position;
  m_data->position = p;
  auto hits = EventSystem::RaycastAll(p);
  m_data->pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  if (auto es = EventSystem::Current()) es->SetPointerPosition(p);
  UpdateHover();
}

void PointerInput::UpdateHover() {
  GameObject* hit = m_data->pointerCurrentRaycast.gameObject.get();
  auto enter = ExecuteEvents::GetEventHandler<IPointerEnterHandler>(hit);
  auto exitable = ExecuteEvents::GetEventHandler<IPointerExitHandler>(hit);
  // An object that handles only exit is remembered too; otherwise it would never be told that the
  // pointer left.
  auto now = enter ? enter : exitable;
  if (now == m_data->pointerEnter) return;
  if (auto old = m_data->pointerEnter; old && !Object::IsNull(old))
    ExecuteEvents::Execute<IPointerExitHandler>(
        old.get(), [&](IPointerExitHandler& h) { h.OnPointerExit(m_data); });
  // Stored between the two calls: the exit handler still sees the old object in the record, the
  // enter handler already sees the new one.
  m_data->pointerEnter = now;
  if (enter)
    ExecuteEvents::Execute<IPointerEnterHandler>(
        enter.get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(m_data); });
}

void PointerInput::Press(Vector2 p) {
  // A second press without a release first ends the earlier one at its last position, so its
  // handlers still get their release and end-drag.
  if (m_pressed) Release(m_data->position);
  // Set ahead of UpdatePosition so that delta comes out as zero: a jump to the press point is not
  // movement.
  m_data->position = p;
  UpdatePosition(p);
  m_data->delta = {};
  m_data->Reset();
  m_pressed = true;
  m_data->pressPosition = p;
  m_data->pointerPressRaycast = m_data->pointerCurrentRaycast;
  m_data->eligibleForClick = true;
  m_data->dragging = false;
  // Set before any handler of this press runs, so a handler can turn the threshold off and let the
  // next move begin the drag.
  m_data->useDragThreshold = true;
  GameObject* hit = m_data->pointerCurrentRaycast.gameObject.get();
  auto press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
      hit, [&](IPointerDownHandler& h) { h.OnPointerDown(m_data); });
  // When nothing takes the pointer-down, the click handler under the pointer becomes the pressed
  // object, so that Release can still match it for a click.
  if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
  m_data->pointerPress = press;
  m_data->pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
  if (m_data->pointerDrag)
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        m_data->pointerDrag.get(),
        [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(m_data); });
}

void PointerInput::Move(Vector2 p) {
  UpdatePosition(p);
  if (!m_pressed || !m_data->pointerDrag || Object::IsNull(m_data->pointerDrag)) return;
  if (!m_data->dragging) {
    float moved = (p - m_data->pressPosition).Magnitude();
    // Distance is measured from the press point, not from the last move. With a threshold of 10, a
    // move of (6, 7) is about 9.2 and waits, while (6, 8) is exactly 10 and begins the drag.
    if (m_data->useDragThreshold && moved < dragThreshold) return;
    m_data->dragging = true;
    // Beginning a drag gives up the click for good, even if the pointer returns to the press
    // point.
    m_data->eligibleForClick = false;
    ExecuteEvents::Execute<IBeginDragHandler>(m_data->pointerDrag.get(),
                                              [&](IBeginDragHandler& h) { h.OnBeginDrag(m_data); });
    // The move that begins the drag sends no drag step; the first one comes with the next move.
    return;
  }
  ExecuteEvents::Execute<IDragHandler>(m_data->pointerDrag.get(),
                                       [&](IDragHandler& h) { h.OnDrag(m_data); });
}

void PointerInput::Release(Vector2 p) {
  if (!m_pressed) return;
  UpdatePosition(p);
  // Cleared before the release handlers run, so IsPressed is already false in them and a nested
  // Release returns at once.
  m_pressed = false;
  auto press = m_data->pointerPress;
  if (press && !Object::IsNull(press))
    ExecuteEvents::Execute<IPointerUpHandler>(press.get(),
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(m_data); });
  GameObject* hit = m_data->pointerCurrentRaycast.gameObject.get();
  auto clickOver = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
  // The click handler now under the pointer must be the pressed object itself. The object is
  // tested again because the pointer-up handler may have destroyed it.
  if (m_data->eligibleForClick && press && press == clickOver && !Object::IsNull(press)) {
    m_data->clickCount++;
    m_data->clickTime = Time::UnscaledTime();
    ExecuteEvents::Execute<IPointerClickHandler>(
        press.get(), [&](IPointerClickHandler& h) { h.OnPointerClick(m_data); });
  }
  auto drag = m_data->pointerDrag;
  if (m_data->dragging && drag && !Object::IsNull(drag)) {
    // Drop goes to what lies under the pointer, before the dragged object hears that the drag
    // ended; pointerDrag is still set for both.
    ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit, [&](IDropHandler& h) { h.OnDrop(m_data); });
    ExecuteEvents::Execute<IEndDragHandler>(drag.get(),
                                            [&](IEndDragHandler& h) { h.OnEndDrag(m_data); });
  }
  m_data->eligibleForClick = false;
  m_data->dragging = false;
  m_data->pointerPress = nullptr;
  m_data->pointerDrag = nullptr;
}

void PointerInput::Scroll(Vector2 p, Vector2 scrollDelta) {
  UpdatePosition(p);
  m_data->scrollDelta = scrollDelta;
  ExecuteEvents::ExecuteHierarchy<IScrollHandler>(m_data->pointerCurrentRaycast.gameObject.get(),
                                                  [&](IScrollHandler& h) { h.OnScroll(m_data); });
  // The record outlives this call, so the scroll amount is cleared lest later events carry it.
  m_data->scrollDelta = {};
}

}  // namespace host
