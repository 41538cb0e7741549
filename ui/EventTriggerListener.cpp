// Script callbacks for every UI event kind.
#include "ui/EventTriggerListener.h"

#include "host/object/GameObject.h"

// Gives a UI object one listener and routes its events to script. GetListener returns the listener
// already on the object or adds one, so repeated calls share the same callback fields. The
// handlers are stamped out by one macro, each testing its own field and then calling it with the
// listener's object and the event data.
std::shared_ptr<EventTriggerListener> EventTriggerListener::GetListener(const GameObjectPtr& go) {
  if (host::Object::IsNull(go)) return nullptr;
  if (auto l = go->GetComponent<EventTriggerListener>()) return l;
  return go->AddComponent<EventTriggerListener>();
}

// A failing callback propagates to the event dispatch, which logs it per handler.
#define KVL_LISTENER(Method, Data, Field)                             \
  void EventTriggerListener::Method(const std::shared_ptr<Data>& e) { \
    if (Field) Field(GetGameObject(), e);                             \
  }

// An empty field makes the handler do nothing, so a script sets just the events it needs. The
// event pointer is passed on unchecked, which leaves a null test to the callback.
KVL_LISTENER(OnPointerEnter, host::PointerEventData, onPointerEnter)
KVL_LISTENER(OnPointerExit, host::PointerEventData, onPointerExit)
KVL_LISTENER(OnPointerDown, host::PointerEventData, onPointerDown)
KVL_LISTENER(OnPointerUp, host::PointerEventData, onPointerUp)
KVL_LISTENER(OnPointerClick, host::PointerEventData, onPointerClick)
KVL_LISTENER(OnInitializePotentialDrag, host::PointerEventData, onInitializePotentialDrag)
KVL_LISTENER(OnBeginDrag, host::PointerEventData, onBeginDrag)
KVL_LISTENER(OnDrag, host::PointerEventData, onDrag)
KVL_LISTENER(OnEndDrag, host::PointerEventData, onEndDrag)
KVL_LISTENER(OnDrop, host::PointerEventData, onDrop)
KVL_LISTENER(OnScroll, host::PointerEventData, onScroll)
KVL_LISTENER(OnUpdateSelected, host::BaseEventData, onUpdateSelected)
KVL_LISTENER(OnSelect, host::BaseEventData, onSelect)
KVL_LISTENER(OnDeselect, host::BaseEventData, onDeselect)
KVL_LISTENER(OnMove, host::AxisEventData, onMove)
KVL_LISTENER(OnSubmit, host::BaseEventData, onSubmit)
KVL_LISTENER(OnCancel, host::BaseEventData, onCancel)

#undef KVL_LISTENER
