// A swipeable item of a horizontally scrolling list: vertical swipes move it between two rest
// heights, horizontal drags go on to the list, taps report a click.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "host/lua/Delegate.h"
#include "host/math/Vector2.h"
#include "host/object/ScriptComponent.h"
#include "host/ui/EventData.h"
#include "host/ui/EventHandlers.h"
#include "host/ui/ScrollRect.h"
#include "ui/MultiTouchScrollRect.h"

class MoveItemClick : public host::ScriptComponent,
                      public host::IBeginDragHandler,
                      public host::IDragHandler,
                      public host::IEndDragHandler,
                      public host::IPointerClickHandler {
  HOST_CLASS(MoveItemClick, host::ScriptComponent, "MoveItemClick")

 public:
  struct DelegateEndDragTag;
  struct DelegatePonterClickTag;
  using DelegateEndDrag =
      host::lua::Delegate<DelegateEndDragTag,
                          void(int32_t index, bool up, std::shared_ptr<host::GameObject> obj)>;
  using DelegatePonterClick = host::lua::Delegate<DelegatePonterClickTag, void(int32_t index)>;
  using EventPtr = std::shared_ptr<host::PointerEventData>;
  static constexpr float kUpRest = 2, kDownRest = -15;

  std::shared_ptr<host::ScrollRect> mscrollRect;
  float triggerdis = 8;
  int32_t index = 0;
  host::Vector2 begindrag;
  bool moevebl = false;
  DelegateEndDrag mendback;
  DelegatePonterClick onPointer;
  bool slide = false;
  float speedmin = 50;

  void InitData(int32_t index, DelegateEndDrag endDrag,
                std::shared_ptr<host::ScrollRect> scrollrect, DelegatePonterClick onclick);
  // As InitData, on a list that also ends this item's swipe state whenever the list ends a drag.
  void InitDataNew(int32_t index, DelegateEndDrag endDrag,
                   const std::shared_ptr<KVLScrollRect>& scrollrect, DelegatePonterClick onclick);
  // A drag delta counts as vertical when it lies more than 45 degrees off the horizontal.
  static bool IsVertical(host::Vector2 delta);

  void OnBeginDrag(const EventPtr& e) override;
  void OnDrag(const EventPtr& e) override;
  void OnEndDrag(const EventPtr& e) override;
  void OnPointerClick(const EventPtr& e) override;
};
