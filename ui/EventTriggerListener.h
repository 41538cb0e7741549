// The general listener: an event trigger whose seventeen handlers each call one script
// callback field instead of the trigger's entries.
#pragma once

#include <memory>

#include "host/lua/Delegate.h"
#include "host/ui/EventTrigger.h"

// Exposes UI events to scripts as plain callback fields, one for each handler override. A script
// obtains the component through GetListener, assigns the fields it cares about, and the event
// system later calls the matching override, which forwards the object and the event data. A field
// holds a single delegate, so assigning it again replaces the earlier callback. The fields are the
// only state here, and they can be set in any order.
class EventTriggerListener : public host::EventTrigger {
  HOST_CLASS(EventTriggerListener, host::EventTrigger, "EventTriggerListener")

 public:
  using GameObjectPtr = std::shared_ptr<host::GameObject>;
  // Three tags for three kinds of event data. They make the delegate types distinct, so a callback
  // for axis data cannot be assigned to a pointer field by mistake.
  struct PointerEventDelegateTag;
  struct BaseEventDelegateTag;
  struct AxisEventDelegateTag;
  using PointerEventDelegate =
      host::lua::Delegate<PointerEventDelegateTag, void(GameObjectPtr, host::PointerEventDataPtr)>;
  using BaseEventDelegate =
      host::lua::Delegate<BaseEventDelegateTag,
                          void(GameObjectPtr, std::shared_ptr<host::BaseEventData>)>;
  using AxisEventDelegate =
      host::lua::Delegate<AxisEventDelegateTag,
                          void(GameObjectPtr, std::shared_ptr<host::AxisEventData>)>;

  PointerEventDelegate onPointerEnter;
  PointerEventDelegate onPointerExit;
  PointerEventDelegate onPointerDown;
  PointerEventDelegate onPointerUp;
  PointerEventDelegate onPointerClick;
  PointerEventDelegate onInitializePotentialDrag;
  PointerEventDelegate onBeginDrag;
  PointerEventDelegate onDrag;
  PointerEventDelegate onEndDrag;
  PointerEventDelegate onDrop;
  PointerEventDelegate onScroll;
  // The selection, submit and cancel events carry BaseEventData, which has no pointer position; a
  // callback that needs one belongs on a pointer field.
  BaseEventDelegate onUpdateSelected;
  BaseEventDelegate onSelect;
  BaseEventDelegate onDeselect;
  // The one field with axis data, since a move comes from navigation input and not from a pointer.
  AxisEventDelegate onMove;
  BaseEventDelegate onSubmit;
  BaseEventDelegate onCancel;

  // The object's listener, added when it has none.
  static std::shared_ptr<EventTriggerListener> GetListener(const GameObjectPtr& go);

  void OnPointerEnter(const host::PointerEventDataPtr& e) override;
  void OnPointerExit(const host::PointerEventDataPtr& e) override;
  void OnPointerDown(const host::PointerEventDataPtr& e) override;
  void OnPointerUp(const host::PointerEventDataPtr& e) override;
  void OnPointerClick(const host::PointerEventDataPtr& e) override;
  void OnInitializePotentialDrag(const host::PointerEventDataPtr& e) override;
  void OnBeginDrag(const host::PointerEventDataPtr& e) override;
  void OnDrag(const host::PointerEventDataPtr& e) override;
  void OnEndDrag(const host::PointerEventDataPtr& e) override;
  void OnDrop(const host::PointerEventDataPtr& e) override;
  void OnScroll(const host::PointerEventDataPtr& e) override;
  void OnUpdateSelected(const std::shared_ptr<host::BaseEventData>& e) override;
  void OnSelect(const std::shared_ptr<host::BaseEventData>& e) override;
  void OnDeselect(const std::shared_ptr<host::BaseEventData>& e) override;
  void OnMove(const std::shared_ptr<host::AxisEventData>& e) override;
  void OnSubmit(const std::shared_ptr<host::BaseEventData>& e) override;
  void OnCancel(const std::shared_ptr<host::BaseEventData>& e) override;
};
