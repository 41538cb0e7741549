// A component that answers every UI event kind, calling the entries registered for it;
// subclasses override the handlers.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "host/object/Component.h"
#include "host/ui/EventHandlers.h"

namespace host {

// The numbers are written out and do not follow the order of the handlers: Drag is 5, while
// InitializePotentialDrag is 12 and BeginDrag 13. Give a new kind an unused number, since
// renumbering changes the meaning of any number already stored.
enum class EventTriggerType {
  PointerEnter = 0,
  PointerExit = 1,
  PointerDown = 2,
  PointerUp = 3,
  PointerClick = 4,
  Drag = 5,
  Drop = 6,
  Scroll = 7,
  UpdateSelected = 8,
  Select = 9,
  Deselect = 10,
  Move = 11,
  InitializePotentialDrag = 12,
  BeginDrag = 13,
  EndDrag = 14,
  Submit = 15,
  Cancel = 16,
};

// Implementing every handler interface makes an enabled trigger count as a handler for each event
// kind, even when triggers is empty. GetEventHandler therefore stops at its object, and
// ExecuteHierarchy does not go on to a parent. A disabled trigger is skipped by HandlersOn and
// lets the search continue upwards.
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public IUpdateSelectedHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public IMoveHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
  HOST_CLASS(EventTrigger, Behaviour, "HostEngine.EventSystems.EventTrigger")

 public:
  // Binds one event kind to its listeners; an entry whose kind is not set answers clicks.
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    // Listeners of the entry, in the order added.
    std::vector<std::function<void(const std::shared_ptr<BaseEventData>&)>> callback;
  };
  // Several entries may share a kind; Run calls them in list order, and an event with no matching
  // entry does nothing.
  std::vector<Entry> triggers;

  // The base versions of these handlers do nothing but call Run with their own kind. An override
  // replaces that, so it must call the base version if the registered entries are still to run.
  void OnPointerEnter(const std::shared_ptr<PointerEventData>& e) override;
  void OnPointerExit(const std::shared_ptr<PointerEventData>& e) override;
  void OnPointerDown(const std::shared_ptr<PointerEventData>& e) override;
  void OnPointerUp(const std::shared_ptr<PointerEventData>& e) override;
  void OnPointerClick(const std::shared_ptr<PointerEventData>& e) override;
  void OnInitializePotentialDrag(const std::shared_ptr<PointerEventData>& e) override;
  void OnBeginDrag(const std::shared_ptr<PointerEventData>& e) override;
  void OnDrag(const std::shared_ptr<PointerEventData>& e) override;
  void OnEndDrag(const std::shared_ptr<PointerEventData>& e) override;
  void OnDrop(const std::shared_ptr<PointerEventData>& e) override;
  void OnScroll(const std::shared_ptr<PointerEventData>& e) override;
  void OnUpdateSelected(const std::shared_ptr<BaseEventData>& e) override;
  void OnSelect(const std::shared_ptr<BaseEventData>& e) override;
  void OnDeselect(const std::shared_ptr<BaseEventData>& e) override;
  void OnMove(const std::shared_ptr<AxisEventData>& e) override;
  void OnSubmit(const std::shared_ptr<BaseEventData>& e) override;
  void OnCancel(const std::shared_ptr<BaseEventData>& e) override;

 protected:
  // Runs the listeners of every entry of this kind.
  void Run(EventTriggerType id, const std::shared_ptr<BaseEventData>& e);
};

}  // namespace host
