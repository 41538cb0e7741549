// Data handed to UI event handlers: the base record, the pointer record and the axis record.
#pragma once

#include <memory>

#include "host/math/Vector2.h"
#include "host/object/Object.h"
#include "host/ui/EventSystem.h"

namespace host {

class BaseEventData : public Object {
  HOST_CLASS(BaseEventData, Object, "HostEngine.EventSystems.BaseEventData")

 public:
  // A handler that uses the event marks it, so later handlers of the same pass may skip it.
  void Use() { m_used = true; }
  void Reset() { m_used = false; }
  bool Used() const { return m_used; }
  std::shared_ptr<GameObject> selectedObject;

 private:
  bool m_used = false;
};

class PointerEventData : public BaseEventData {
  HOST_CLASS(PointerEventData, BaseEventData, "HostEngine.EventSystems.PointerEventData")

 public:
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };

  int pointerId = -1;
  InputButton button = InputButton::Left;
  // Screen pixels; handlers may overwrite position and the change stays with the event.
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Vector2 scrollDelta;
  // The camera of the press; null for overlay canvases, where screen and world agree.
  std::shared_ptr<Object> pressEventCamera;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  // Objects that took the press, the drag and the pointer's hover.
  std::shared_ptr<GameObject> pointerPress;
  std::shared_ptr<GameObject> pointerDrag;
  std::shared_ptr<GameObject> pointerEnter;
  bool eligibleForClick = false;
  bool dragging = false;
  int clickCount = 0;
  double clickTime = 0;
  bool useDragThreshold = true;

  bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }
};

enum class MoveDirection { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

class AxisEventData : public BaseEventData {
  HOST_CLASS(AxisEventData, BaseEventData, "HostEngine.EventSystems.AxisEventData")

 public:
  Vector2 moveVector;
  MoveDirection moveDir = MoveDirection::None;
};

using PointerEventDataPtr = std::shared_ptr<PointerEventData>;

}  // namespace host
