// A list item: a steep upward drag pulls a copy of it out of the list to drop on a formation
// slot; every other drag scrolls the list. Also click, long press and held-time reports.
#pragma once

#include <memory>

#include "host/lua/Delegate.h"
#include "host/math/Vector3.h"
#include "host/object/ScriptComponent.h"
#include "host/ui/EventHandlers.h"
#include "host/ui/ScrollRect.h"
#include "ui/DragCopy.h"

// Keeps what a list item needs to tell scrolling from pulling out: the list's scrollRect, the
// callbacks set by Init and the state of the current press and drag. A press sets onDown and the
// clock, a drag sets offset, and a pull-out also sets moveBl, which sends later drag events to
// moveItem rather than scrollRect. OnDisable and OnDestroy remove a copy that a cut-off drag left
// behind.
class DragItemClickListener : public host::ScriptComponent,
                              public host::IPointerDownHandler,
                              public host::IPointerUpHandler,
                              public host::IPointerClickHandler,
                              public host::IBeginDragHandler,
                              public host::IDragHandler,
                              public host::IEndDragHandler {
  HOST_CLASS(DragItemClickListener, host::ScriptComponent, "DragItemClickListener")

 public:
  using GameObjectPtr = std::shared_ptr<host::GameObject>;
  // Distinct tags make distinct delegate types even where the signatures agree, as for
  // DelegatePointerClick and DragBack.
  struct DelegateEndDragTag;
  struct VoidDelegateTag;
  struct DelegatePointerClickTag;
  struct DelegatePointerDownTag;
  struct DelegateContinuedPointerTag;
  struct DragBackTag;
  using DelegateEndDrag = host::lua::Delegate<DelegateEndDragTag, void(int, int, int)>;
  using VoidDelegate =
      host::lua::Delegate<VoidDelegateTag, void(GameObjectPtr, host::PointerEventDataPtr)>;
  using DelegatePointerClick = host::lua::Delegate<DelegatePointerClickTag, void(GameObjectPtr)>;
  using DelegatePointerDown =
      host::lua::Delegate<DelegatePointerDownTag, void(GameObjectPtr, host::Vector3)>;
  using DelegateContinuedPointer =
      host::lua::Delegate<DelegateContinuedPointerTag, void(GameObjectPtr, float)>;
  using DragBack = host::lua::Delegate<DragBackTag, void(GameObjectPtr)>;

  // Where the copy stood when it was pulled out, in world space.
  host::Vector3 originalPosition;
  std::shared_ptr<host::Transform> movePar;
  // Copied for a pull-out and hidden while the copy is live.
  std::shared_ptr<host::Transform> childItem;
  // Sent with a drop and compared with the slot's index; an equal one is not reported.
  int index = 0;
  int pos = 0;
  // Receives the slot's pos, this item's index and the slot's index, in that order.
  DelegateEndDrag DelegateEndBack;
  // May be null; a drag that is no pull-out then moves nothing.
  std::shared_ptr<host::ScrollRect> scrollRect;
  host::lua::Event<VoidDelegate> onClick;
  DelegatePointerClick OnPointer;
  DelegatePointerDown onPointerDownDelegate;
  // Called from Update with the seconds held, until delay is reached.
  DelegateContinuedPointer oncontinuedPointerDelegate;
  DragBack dragback;

  // Replaces the click handlers by clickback.
  void Init(std::shared_ptr<host::Transform> par, std::shared_ptr<host::Transform> item, int index,
            DelegateEndDrag callback, const VoidDelegate& clickback,
            std::shared_ptr<host::ScrollRect> scroll, DelegatePointerClick pointerback,
            DelegatePointerDown pointerDown, DelegateContinuedPointer continuedPointerDelegate,
            DragBack drag);

  void OnPointerDown(const host::PointerEventDataPtr& e) override;
  void OnPointerUp(const host::PointerEventDataPtr& e) override;
  void OnPointerClick(const host::PointerEventDataPtr& e) override;
  void OnBeginDrag(const host::PointerEventDataPtr& e) override;
  void OnDrag(const host::PointerEventDataPtr& e) override;
  void OnEndDrag(const host::PointerEventDataPtr& e) override;

  // Null when no copy is floating.
  std::shared_ptr<host::Transform> MoveItem() const { return moveItem.moveItem; }
  // The pull-out test on a drag's first movement: upwards between 30 and 150 degrees.
  static bool PullsOut(host::Vector2 delta);

 protected:
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Shows childItem again and destroys the copy; does nothing when no copy is live.
  void EndCopy();
  // False without a scrollRect.
  bool ScrollMoving() const;

  ui::DragCopy moveItem;
  // True from a pull-out until OnEndDrag or OnDisable.
  bool moveBl = false;
  float timeSpend = 0;
  bool onDown = false;
  // Seconds to a long press. OnPointerUp has its own limit of 1.0 for a click, so the two need to
  // change together.
  float delay = 1.0f;
  // Set by a drag, cleared on release; stops the held-time reports and the click.
  bool offset = false;
};
