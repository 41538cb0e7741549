// The start-up registration of each script type this layer declares, compiled once here.
#include "app/NetworkScriptTypes.h"

HOST_LUA_TYPE_DEFINE(QuarnFramework::Network::Packet)
HOST_LUA_TYPE_DEFINE(HostQuarnFramework::Runtime::WebRequestSuccessEventArgs)
HOST_LUA_TYPE_DEFINE(HostQuarnFramework::Runtime::WebRequestFailureEventArgs)
