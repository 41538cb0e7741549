// One pointer's input turned into UI events: hover, press, drag, release, click, drop and
// scroll, sent to the objects the UI ray cast finds under the pointer.
//
// Order for one press: press, potential drag, then (once the pointer has moved the drag
// threshold from the press point) begin-drag and drag steps, then release, click (only when
// no drag began and the release is over the object that took the press), drop, end-drag.
#pragma once

#include <memory>

#include "host/math/Vector2.h"
#include "host/ui/EventData.h"

namespace host {

class PointerInput {
 public:
  explicit PointerInput(int pointerId = -1);

  // Distance in pixels from the press point at which a drag begins.
  float dragThreshold = 10;

  void Press(Vector2 screenPoint);
  // Moves the pointer; while pressed this may begin a drag and then sends drag steps.
  void Move(Vector2 screenPoint);
  void Release(Vector2 screenPoint);
  void Scroll(Vector2 screenPoint, Vector2 scrollDelta);

  bool IsPressed() const { return m_pressed; }
  // The event record the handlers get; the same record for the whole press.
  const PointerEventDataPtr& Data() const { return m_data; }

 private:
  void UpdatePosition(Vector2 screenPoint);
  void UpdateHover();

  PointerEventDataPtr m_data;
  bool m_pressed = false;
};

}  // namespace host
