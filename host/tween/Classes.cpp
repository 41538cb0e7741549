// The registration of every class this layer declares with HOST_CLASS, compiled once here.
#include "host/object/TypeRegistry.h"
#include "host/tween/Tween.h"

HOST_CLASS_DEFINE(host::Tween)
