// The registration of every class this layer declares with HOST_CLASS, compiled once here.
#include "client/DemoHeartbeat.h"
#include "client/DemoUpdateWatch.h"
#include "host/object/TypeRegistry.h"

HOST_CLASS_DEFINE(kvlclient::DemoHeartbeat)
HOST_CLASS_DEFINE(kvlclient::DemoUpdateWatch)
