// Platform values without a class of their own: scripts hold them under the root object type.
#pragma once

#include "host/lua/TypeInfo.h"
#include "platform/PlatformJson.h"

// The SDK's untyped lists (its app ids) arrive as their JSON.
HOST_LUA_CLASS(KVL::Platform::Json, "HostStd.Collections.UntypedList", void)
