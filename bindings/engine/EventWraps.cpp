// Script surface of the UI events, their callback constructors and the event-system types.
#include "bindings/engine/UiEngineTypes.h"
#include "bindings/engine/UiEngineWraps.h"
#include "host/lua/ArgObjects.h"
#include "host/lua/ClassBuilder.h"
#include "host/lua/Values.h"
#include "host/ui/EventData.h"
#include "host/ui/EventSystem.h"
#include "host/ui/EventTrigger.h"

namespace {

using EngineEvents::UiCallback;
using EngineEvents::UiFloatCallback;
using EngineEvents::UiTextCallback;

// Scripts read the flag as a property while the host has a method for it, so this function stands
// between them as the getter.
bool Used(const host::BaseEventData& e) {
  return e.Used();
}

}  // namespace

namespace EngineUi {

// Holds the part of an event that does not depend on what its callbacks receive: clearing the
// listeners and counting them. Adding, removing and invoking need the callback's type and are
// declared on the event kinds below.
void UiEventBaseWrap::Register(host::lua::Registrar& r) {
  using E = host::UiEventBase;
  // A method bound without a string keeps its C++ name; ListenerCount is given one because scripts
  // call it GetListenerCount.
  r.Class<E>("UiEventBase")
      .Fn<&E::RemoveAllListeners>()
      .Fn<&E::ListenerCount>("GetListenerCount")
      .End();
}

// AddListener and RemoveListener are instantiated with the same callback type, so a script passes
// the same kind of value to both. Change the two together.
void UiActionWrap::Register(host::lua::Registrar& r) {
  using E = host::UiAction;
  r.Class<E>("UiAction")
      .Fn<&EngineEvents::AddListener<E, UiCallback>>("AddListener")
      .Fn<&EngineEvents::RemoveListener<E, UiCallback>>("RemoveListener")
      .Fn<&E::Invoke>("Invoke")
      .End();
}

// The same three methods as UiAction, with UiTextCallback as the listener type.
void UiTextEventWrap::Register(host::lua::Registrar& r) {
  using E = host::UiTextEvent;
  r.Class<E>("UiTextEvent")
      .Fn<&EngineEvents::AddListener<E, UiTextCallback>>("AddListener")
      .Fn<&EngineEvents::RemoveListener<E, UiTextCallback>>("RemoveListener")
      .Fn<&E::Invoke>("Invoke")
      .End();
}

// The float variant; its listener type is UiFloatCallback in both directions.
void UiFloatEventWrap::Register(host::lua::Registrar& r) {
  using E = host::UiFloatEvent;
  r.Class<E>("UiFloatEvent")
      .Fn<&EngineEvents::AddListener<E, UiFloatCallback>>("AddListener")
      .Fn<&EngineEvents::RemoveListener<E, UiFloatCallback>>("RemoveListener")
      .Fn<&E::Invoke>("Invoke")
      .End();
}

// The widgets' own event kinds add nothing to the listener lists they derive from.
void ButtonClickedEventWrap::Register(host::lua::Registrar& r) {
  // A declaration without members still gives the type its own script name.
  r.Class<host::ButtonClickedEvent>("ButtonClickedEvent").End();
}

void SliderEventWrap::Register(host::lua::Registrar& r) {
  r.Class<host::SliderEvent>("SliderEvent").End();
}

// The type is nested in host::InputField, but the name passed here is the short OnChangeEvent.
void InputFieldOnChangeEventWrap::Register(host::lua::Registrar& r) {
  r.Class<host::InputField::OnChangeEvent>("OnChangeEvent").End();
}

// The members are bound straight to the host's fields, so a script that writes one changes the
// event data itself with no setter in between.
void PointerEventDataWrap::Register(host::lua::Registrar& r) {
  using P = host::PointerEventData;
  r.Class<P>("PointerEventData")
      .Fn<&P::IsPointerMoving>()
      .Field<&P::pointerId>()
      .Field<&P::position>()
      .Field<&P::delta>()
      .Field<&P::pressPosition>()
      .Field<&P::scrollDelta>()
      .Field<&P::pointerPress>()
      .Field<&P::pointerDrag>()
      .Field<&P::pointerEnter>()
      .Field<&P::eligibleForClick>()
      .Field<&P::dragging>()
      .Field<&P::clickCount>()
      .Field<&P::clickTime>()
      .Field<&P::useDragThreshold>()
      .End();
}

void EventTriggerWrap::Register(host::lua::Registrar& r) {
  // Its entries hold C++ listeners; scripts find the component and compare it.
  r.Class<host::EventTrigger>("EventTrigger").End();
}

// The property current belongs to the class and has a getter alone, so scripts cannot replace the
// event system through it; pointerPosition belongs to an instance and can be set.
void EventSystemWrap::Register(host::lua::Registrar& r) {
  using S = host::EventSystem;
  r.Class<S>("EventSystem")
      .Fn<&S::IsPointerOverGameObject>()
      .StaticProperty<&S::Current>("current")
      .Property<&S::GetPointerPosition, &S::SetPointerPosition>("pointerPosition")
      .End();
}

// The property used has no setter: scripts mark an event through the method Use instead of
// assigning the flag.
void BaseEventDataWrap::Register(host::lua::Registrar& r) {
  using B = host::BaseEventData;
  r.Class<B>("BaseEventData")
      .Fn<&B::Use>()
      .Fn<&B::Reset>()
      .Field<&B::selectedObject>()
      .Property<&Used>("used")
      .End();
}

// Has the plain signature Lua expects of a C function: it takes the state and returns the number
// of results left on the stack. Each of the three constructors fixes the callback type for the
// shared handler, which gives it an ordinary name that other code can point to.
int UiCallbackCtor(lua_State* L) {
  return host::lua::DelegateCtorHandler<UiCallback>(L);
}
int UiTextCallbackCtor(lua_State* L) {
  return host::lua::DelegateCtorHandler<UiTextCallback>(L);
}
int UiFloatCallbackCtor(lua_State* L) {
  return host::lua::DelegateCtorHandler<UiFloatCallback>(L);
}

}  // namespace EngineUi
