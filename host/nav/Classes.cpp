// The registration of every class this layer declares with HOST_CLASS, compiled once here.
#include "host/nav/NavMeshAgent.h"
#include "host/nav/NavMeshObstacle.h"
#include "host/object/TypeRegistry.h"

HOST_CLASS_DEFINE(host::NavMeshAgent)
HOST_CLASS_DEFINE(host::NavMeshObstacle)
