// Script names of the engine's UI events, their listener callbacks and the web transfer types,
// and the listener glue: a script callback stands in an event's listener list as itself, so
// removing the same callback finds it again.
#pragma once

#include <string>
#include <utility>

#include "bindings/core/HostScriptTypes.h"
#include "host/lua/Bridge.h"
#include "host/lua/Errors.h"
#include "host/lua/TypeInfo.h"
#include "host/ui/Button.h"
#include "host/ui/Dropdown.h"
#include "host/ui/InputField.h"
#include "host/ui/Slider.h"
#include "host/ui/Toggle.h"
#include "host/ui/UiEvent.h"
#include "host/web/DownloadHandler.h"

namespace EngineEvents {
struct UiCallbackTag;
using UiCallback = host::lua::Delegate<UiCallbackTag, void()>;
struct UiTextCallbackTag;
using UiTextCallback = host::lua::Delegate<UiTextCallbackTag, void(const std::string&)>;
struct UiFloatCallbackTag;
using UiFloatCallback = host::lua::Delegate<UiFloatCallbackTag, void(float)>;
// The toggle's and the dropdown's listeners take their own kinds; scripts hand plain functions.
struct UiBoolCallbackTag;
using UiBoolCallback = host::lua::Delegate<UiBoolCallbackTag, void(bool)>;
struct UiIntCallbackTag;
using UiIntCallback = host::lua::Delegate<UiIntCallbackTag, void(int)>;

// The listener a script callback becomes; recognised again by its delegate.
template <class D>
struct Listener {
  D d;
  template <class... A>
  void operator()(A&&... a) const {
    d(std::forward<A>(a)...);
  }
};

// AddListener(callback): a nil is the caller's mistake, not an empty listener.
template <class E, class D>
void AddListener(E& e, const D& d) {
  if (!d) throw host::lua::ArgError(2, "function", "nil");
  e.AddListener(typename E::Listener(Listener<D>{d}));
}

// RemoveListener(callback): every listener made from that callback goes.
template <class E, class D>
void RemoveListener(E& e, const D& d) {
  if (!d) return;
  e.RemoveListenersWhere([&d](const typename E::Listener& l) {
    const auto* own = l.template target<Listener<D>>();
    return own && own->d == d;
  });
}
}  // namespace EngineEvents

HOST_LUA_DELEGATE(EngineEvents::UiCallback, "HostEngine.Events.UiCallback")
HOST_LUA_DELEGATE(EngineEvents::UiTextCallback, "HostEngine.Events.UiTextCallback")
HOST_LUA_DELEGATE(EngineEvents::UiFloatCallback, "HostEngine.Events.UiFloatCallback")
HOST_LUA_DELEGATE(EngineEvents::UiBoolCallback, "HostEngine.UI.Toggle.UiBoolCallback")
HOST_LUA_DELEGATE(EngineEvents::UiIntCallback, "HostEngine.UI.Dropdown.UiIntCallback")

HOST_LUA_CLASS(host::UiEventBase, "HostEngine.Events.UiEventBase", void)
HOST_LUA_CLASS(host::UiAction, "HostEngine.Events.UiAction", host::UiEventBase)
HOST_LUA_CLASS(host::UiTextEvent, "HostEngine.Events.UiTextEvent", host::UiEventBase)
HOST_LUA_CLASS(host::UiFloatEvent, "HostEngine.Events.UiFloatEvent", host::UiEventBase)
HOST_LUA_CLASS(host::UiEvent<bool>, "HostEngine.Events.UiBoolEvent", host::UiEventBase)
HOST_LUA_CLASS(host::UiEvent<int>, "HostEngine.Events.UiIntEvent", host::UiEventBase)
HOST_LUA_CLASS(host::ButtonClickedEvent, "HostEngine.UI.Button.ButtonClickedEvent", host::UiAction)
HOST_LUA_CLASS(host::SliderEvent, "HostEngine.UI.Slider.SliderEvent", host::UiFloatEvent)
HOST_LUA_CLASS(host::InputField::OnChangeEvent, "HostEngine.UI.InputField.OnChangeEvent",
               host::UiTextEvent)
HOST_LUA_CLASS(host::Toggle::ToggleEvent, "HostEngine.UI.ToggleEvent", host::UiEvent<bool>)
HOST_LUA_CLASS(host::Dropdown::DropdownEvent, "HostEngine.UI.DropdownEvent", host::UiEvent<int>)

HOST_LUA_CLASS(host::DownloadHandler, "HostEngine.Web.DownloadHandler", void)
HOST_LUA_CLASS(host::DownloadHandlerBuffer, "HostEngine.Web.DownloadHandlerBuffer",
               host::DownloadHandler)
