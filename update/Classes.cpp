// The registration of every class this layer declares with HOST_CLASS, compiled once here.
#include "host/object/TypeRegistry.h"
#include "update/AppUpdater.h"

HOST_CLASS_DEFINE(AppUpdater)
HOST_CLASS_DEFINE(SetVersion)
