// The UI event handler interfaces a component implements to receive pointer, drag, selection
// and navigation events, and the dispatch of one event to an object's handlers.
#pragma once

#include <memory>
#include <vector>

#include "host/object/GameObject.h"
#include "host/ui/EventData.h"

namespace host {

struct IEventSystemHandler {
  virtual ~IEventSystemHandler() = default;
};

#define KVL_UI_HANDLER(Iface, Method, Data)                  \
  struct Iface : virtual IEventSystemHandler {               \
    virtual void Method(const std::shared_ptr<Data>& e) = 0; \
  };

KVL_UI_HANDLER(IPointerEnterHandler, OnPointerEnter, PointerEventData)
KVL_UI_HANDLER(IPointerExitHandler, OnPointerExit, PointerEventData)
KVL_UI_HANDLER(IPointerDownHandler, OnPointerDown, PointerEventData)
KVL_UI_HANDLER(IPointerUpHandler, OnPointerUp, PointerEventData)
KVL_UI_HANDLER(IPointerClickHandler, OnPointerClick, PointerEventData)
KVL_UI_HANDLER(IInitializePotentialDragHandler, OnInitializePotentialDrag, PointerEventData)
KVL_UI_HANDLER(IBeginDragHandler, OnBeginDrag, PointerEventData)
KVL_UI_HANDLER(IDragHandler, OnDrag, PointerEventData)
KVL_UI_HANDLER(IEndDragHandler, OnEndDrag, PointerEventData)
KVL_UI_HANDLER(IDropHandler, OnDrop, PointerEventData)
KVL_UI_HANDLER(IScrollHandler, OnScroll, PointerEventData)
KVL_UI_HANDLER(IUpdateSelectedHandler, OnUpdateSelected, BaseEventData)
KVL_UI_HANDLER(ISelectHandler, OnSelect, BaseEventData)
KVL_UI_HANDLER(IDeselectHandler, OnDeselect, BaseEventData)
KVL_UI_HANDLER(IMoveHandler, OnMove, AxisEventData)
KVL_UI_HANDLER(ISubmitHandler, OnSubmit, BaseEventData)
KVL_UI_HANDLER(ICancelHandler, OnCancel, BaseEventData)

#undef KVL_UI_HANDLER

// Dispatch of one event kind: I is the interface, the functor calls its method.
namespace ExecuteEvents {

// The enabled components of go that implement I, in component order.
template <class I>
std::vector<std::shared_ptr<I>> HandlersOn(const GameObject* go) {
  std::vector<std::shared_ptr<I>> out;
  if (Object::IsNull(go)) return out;
  for (const auto& c : go->GetAllComponents()) {
    auto b = std::dynamic_pointer_cast<Behaviour>(c);
    if (b && !b->IsActiveAndEnabled()) continue;
    if (auto h = std::dynamic_pointer_cast<I>(c)) out.push_back(std::move(h));
  }
  return out;
}

template <class I>
bool CanHandle(const GameObject* go) {
  return !HandlersOn<I>(go).empty();
}

// Calls f on every handler of go; a throwing handler is logged and the others still run.
// Returns whether go had a handler.
template <class I, class F>
bool Execute(const GameObject* go, F&& f) {
  auto handlers = HandlersOn<I>(go);
  for (const auto& h : handlers) CallGuarded(*go, "event handler", [&] { f(*h); });
  return !handlers.empty();
}

// The object itself or its nearest parent with a handler of I; null when none has one.
template <class I>
std::shared_ptr<GameObject> GetEventHandler(const GameObject* go) {
  for (const GameObject* p = go; p; p = p->ParentObject())
    if (CanHandle<I>(p)) return const_cast<GameObject*>(p)->SharedAs<GameObject>();
  return nullptr;
}

// Execute on the nearest object from go upwards that handles I; returns that object.
template <class I, class F>
std::shared_ptr<GameObject> ExecuteHierarchy(const GameObject* go, F&& f) {
  auto target = GetEventHandler<I>(go);
  if (target) Execute<I>(target.get(), f);
  return target;
}

}  // namespace ExecuteEvents

}  // namespace host
