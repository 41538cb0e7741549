// The class bindings of the engine's widgets, UI events, event-system types and web transfers,
// and the constructors of the UI events' callbacks.
#pragma once

#include <lua.hpp>

#include "host/lua/Registrar.h"

#define KVL_ENGINE_UI_WRAP_(N)                     \
  struct N##Wrap {                                 \
    static void Register(host::lua::Registrar& r); \
  };

namespace EngineUi {
KVL_ENGINE_UI_WRAP_(Graphic)
KVL_ENGINE_UI_WRAP_(Image)
KVL_ENGINE_UI_WRAP_(RawImage)
KVL_ENGINE_UI_WRAP_(Text)
KVL_ENGINE_UI_WRAP_(Button)
KVL_ENGINE_UI_WRAP_(Toggle)
KVL_ENGINE_UI_WRAP_(ToggleGroup)
KVL_ENGINE_UI_WRAP_(Slider)
KVL_ENGINE_UI_WRAP_(InputField)
KVL_ENGINE_UI_WRAP_(Dropdown)
KVL_ENGINE_UI_WRAP_(ScrollRect)
KVL_ENGINE_UI_WRAP_(InputFieldOnChangeEvent)
KVL_ENGINE_UI_WRAP_(SliderEvent)
KVL_ENGINE_UI_WRAP_(ButtonClickedEvent)
KVL_ENGINE_UI_WRAP_(PointerEventData)
KVL_ENGINE_UI_WRAP_(EventTrigger)
KVL_ENGINE_UI_WRAP_(EventSystem)
KVL_ENGINE_UI_WRAP_(BaseEventData)
KVL_ENGINE_UI_WRAP_(WebRequest)
KVL_ENGINE_UI_WRAP_(DownloadHandler)
KVL_ENGINE_UI_WRAP_(DownloadHandlerBuffer)
KVL_ENGINE_UI_WRAP_(UiEventBase)
KVL_ENGINE_UI_WRAP_(UiAction)
KVL_ENGINE_UI_WRAP_(UiTextEvent)
KVL_ENGINE_UI_WRAP_(UiFloatEvent)

// The callback constructors of the events sub-module: a function (and a self table) in, a
// delegate out; nil gives the type's shared empty delegate.
int UiCallbackCtor(lua_State* L);
int UiTextCallbackCtor(lua_State* L);
int UiFloatCallbackCtor(lua_State* L);
}  // namespace EngineUi

#undef KVL_ENGINE_UI_WRAP_
