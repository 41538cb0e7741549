// The registration of every class this layer declares with HOST_CLASS, compiled once here.
#include "host/object/TypeRegistry.h"
#include "net/HTTP.h"
#include "net/HostWebRequestAgentHelper.h"
#include "net/NetworkComponent.h"
#include "net/WebRequestComponent.h"

HOST_CLASS_DEFINE(HTTP)
HOST_CLASS_DEFINE(HostQuarnFramework::Runtime::HostWebRequestAgentHelper)
HOST_CLASS_DEFINE(HostQuarnFramework::Runtime::NetworkComponent)
HOST_CLASS_DEFINE(HostQuarnFramework::Runtime::WebRequestComponent)
