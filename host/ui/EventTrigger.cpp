// Event trigger entries.
#include "host/ui/EventTrigger.h"

namespace host {

void EventTrigger::Run(EventTriggerType id, const std::shared_ptr<BaseEventData>& e) {
  // A listener may add entries; walk by index over a count taken first.
  size_t n = triggers.size();
  // The second bound covers a listener that removes entries, while entries added during the run
  // wait for the next event.
  for (size_t i = 0; i < n && i < triggers.size(); ++i) {
    if (triggers[i].eventID != id) continue;
    // This is a copy because a listener that adds an entry can reallocate triggers, which would
    // invalidate a reference into it while the loop runs.
    auto listeners = triggers[i].callback;
    for (const auto& fn : listeners)
      if (fn) CallGuarded(*this, "event trigger", [&] { fn(e); });
  }
}

// Each generated handler only forwards to Run with its kind. Pointer and axis records are passed
// as BaseEventData, so a listener that needs their fields has to cast back.
#define KVL_TRIGGER(Method, Data, Kind)                       \
  void EventTrigger::Method(const std::shared_ptr<Data>& e) { \
    Run(EventTriggerType::Kind, e);                           \
  }

KVL_TRIGGER(OnPointerEnter, PointerEventData, PointerEnter)
KVL_TRIGGER(OnPointerExit, PointerEventData, PointerExit)
KVL_TRIGGER(OnPointerDown, PointerEventData, PointerDown)
KVL_TRIGGER(OnPointerUp, PointerEventData, PointerUp)
KVL_TRIGGER(OnPointerClick, PointerEventData, PointerClick)
KVL_TRIGGER(OnInitializePotentialDrag, PointerEventData, InitializePotentialDrag)
KVL_TRIGGER(OnBeginDrag, PointerEventData, BeginDrag)
KVL_TRIGGER(OnDrag, PointerEventData, Drag)
KVL_TRIGGER(OnEndDrag, PointerEventData, EndDrag)
KVL_TRIGGER(OnDrop, PointerEventData, Drop)
KVL_TRIGGER(OnScroll, PointerEventData, Scroll)
KVL_TRIGGER(OnUpdateSelected, BaseEventData, UpdateSelected)
KVL_TRIGGER(OnSelect, BaseEventData, Select)
KVL_TRIGGER(OnDeselect, BaseEventData, Deselect)
KVL_TRIGGER(OnMove, AxisEventData, Move)
KVL_TRIGGER(OnSubmit, BaseEventData, Submit)
KVL_TRIGGER(OnCancel, BaseEventData, Cancel)

#undef KVL_TRIGGER

}  // namespace host
