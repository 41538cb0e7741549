// Scroll views inside another control (a button, or a second scroll view scrolling the other
// way): each drag step's angle decides which of the two keeps the drag.
#pragma once

#include <memory>

#include "host/object/Component.h"
#include "host/ui/Button.h"
#include "host/ui/EventHandlers.h"
#include "host/ui/ScrollRect.h"

class NestedScrollRect2 : public host::Behaviour,
                          public host::IPointerClickHandler,
                          public host::IBeginDragHandler,
                          public host::IDragHandler,
                          public host::IEndDragHandler {
  HOST_CLASS(NestedScrollRect2, host::Behaviour, "NestedScrollRect2")

 public:
  std::shared_ptr<host::Button> another_Button;
  bool thisIsUpAndDown = true;

  void OnPointerClick(const host::PointerEventDataPtr& e) override;
  void OnBeginDrag(const host::PointerEventDataPtr& e) override;
  void OnDrag(const host::PointerEventDataPtr& e) override;
  void OnEndDrag(const host::PointerEventDataPtr& e) override;

 protected:
  void Awake() override;

 private:
  void LeaveButton(const host::PointerEventDataPtr& e);
  std::shared_ptr<host::ScrollRect> thisScrollRect;
};

class NestedScrollRect : public host::Behaviour,
                         public host::IBeginDragHandler,
                         public host::IDragHandler,
                         public host::IEndDragHandler {
  HOST_CLASS(NestedScrollRect, host::Behaviour, "NestedScrollRect")

 public:
  std::shared_ptr<host::ScrollRect> anotherScrollRect;
  bool thisIsUpAndDown = true;

  void OnBeginDrag(const host::PointerEventDataPtr& e) override;
  void OnDrag(const host::PointerEventDataPtr& e) override;
  void OnEndDrag(const host::PointerEventDataPtr& e) override;

 protected:
  void Awake() override;

 private:
  std::shared_ptr<host::ScrollRect> thisScrollRect;
};

// A sideways step: between 45 and 135 degrees from up.
bool IsSidewaysStep(host::Vector2 delta);
