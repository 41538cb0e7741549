// The registration of every class this layer declares with HOST_CLASS, compiled once here.
#include "host/object/TypeRegistry.h"
#include "host/physics/Physics.h"

HOST_CLASS_DEFINE(host::BoxCollider)
