// The registration of every class this layer declares with HOST_CLASS, compiled once here.
#include "host/object/TypeRegistry.h"
#include "util/Map2DCamera.h"
#include "util/PublicFunction.h"

HOST_CLASS_DEFINE(KVL::PublicFunction)
HOST_CLASS_DEFINE(Map2DCamera)
