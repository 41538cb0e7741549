// The registration of every class this layer declares with HOST_CLASS, compiled once here.
#include "host/object/Component.h"
#include "host/object/GameObject.h"
#include "host/object/RectTransform.h"
#include "host/object/ScriptComponent.h"
#include "host/object/Texture.h"
#include "host/object/Transform.h"
#include "host/object/TypeRegistry.h"

HOST_CLASS_DEFINE(host::Behaviour)
HOST_CLASS_DEFINE(host::Component)
HOST_CLASS_DEFINE(host::GameObject)
HOST_CLASS_DEFINE(host::RectTransform)
HOST_CLASS_DEFINE(host::ScriptComponent)
HOST_CLASS_DEFINE(host::Transform)
HOST_CLASS_DEFINE(host::Texture)
