// The registration of every class this layer declares with HOST_CLASS, compiled once here.
#include "host/object/TypeRegistry.h"
#include "host/physics/Colliders.h"
#include "host/physics/Physics.h"

HOST_CLASS_DEFINE(host::BoxCollider)
HOST_CLASS_DEFINE(host::CapsuleCollider)
HOST_CLASS_DEFINE(host::CharacterController)
HOST_CLASS_DEFINE(host::Collider)
HOST_CLASS_DEFINE(host::MeshCollider)
HOST_CLASS_DEFINE(host::Rigidbody)
HOST_CLASS_DEFINE(host::SphereCollider)
