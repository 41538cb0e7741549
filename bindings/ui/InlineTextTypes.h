// Script name of the inline text's link-click event.
#pragma once

#include "bindings/engine/UiEngineTypes.h"
#include "content/InlineText.h"
#include "host/lua/TypeInfo.h"

// Scripts get no table of the event's own: they see it under the engine's event base.
HOST_LUA_CLASS(InlineText::HrefClickEvent, "InlineText.HrefClickEvent", host::UiEventBase)
