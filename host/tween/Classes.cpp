// The registration of every class this layer declares with HOST_CLASS, compiled once here.
#include "host/object/TypeRegistry.h"
#include "host/tween/Sequence.h"
#include "host/tween/Tween.h"
#include "host/tween/Tweener.h"

HOST_CLASS_DEFINE(host::ColorTweener)
HOST_CLASS_DEFINE(host::FloatTweener)
HOST_CLASS_DEFINE(host::RotationTweener)
HOST_CLASS_DEFINE(host::Sequence)
HOST_CLASS_DEFINE(host::Tween)
HOST_CLASS_DEFINE(host::Tweener)
HOST_CLASS_DEFINE(host::Vector3Tweener)
