// The start-up registration of each script type this layer declares, compiled once here.
#include "bindings/std/StdScriptTypes.h"

HOST_LUA_TYPE_DEFINE(HostStd::GCControl)
HOST_LUA_TYPE_DEFINE(HostStd::GCCollectionMode)
HOST_LUA_TYPE_DEFINE(HostStd::Action)
HOST_LUA_TYPE_DEFINE(HostStd::StringMapFunc)
