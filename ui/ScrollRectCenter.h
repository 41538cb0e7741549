// Snaps a horizontal strip of 200-unit cells so that one cell rests centred after a drag.
#pragma once

#include <memory>

#include "host/object/ScriptComponent.h"
#include "host/ui/EventHandlers.h"
#include "host/ui/ScrollRect.h"

// Holds the state of one snap at a time: a target and a flag that is set when a drag ends off its
// cell and cleared on arrival or by the next drag. It needs a ScrollRect on the same object, whose
// content is looked up once in Awake.
class ScrollRectCenter : public host::ScriptComponent,
                         public host::IBeginDragHandler,
                         public host::IDragHandler,
                         public host::IEndDragHandler {
  HOST_CLASS(ScrollRectCenter, host::ScriptComponent, "ScrollRectCenter")

 public:
  float MoveToCenterSpeed = 10;

  void InitData(int value);
  void OnBeginDrag(const host::PointerEventDataPtr& e) override;
  void OnDrag(const host::PointerEventDataPtr& e) override;
  void OnEndDrag(const host::PointerEventDataPtr& e) override;

  bool IsCentering() const { return _isCentering; }
  float TargetPos() const { return _targetPos; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool _isCentering = false;
  std::shared_ptr<host::ScrollRect> _scrollView;
  std::shared_ptr<host::Transform> _content;
  float _targetPos = 0;
  int count = 0;
  // Content x below which the last cell is chosen; the initial 298 equals InitData(0).
  int minValue = 298;
};
