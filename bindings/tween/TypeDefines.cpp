// The start-up registration of each script type this layer declares, compiled once here.
#include "bindings/tween/TweenScriptTypes.h"

HOST_LUA_TYPE_DEFINE(TweenScript::Controller)
HOST_LUA_TYPE_DEFINE(TweenScript::Shortcuts)
HOST_LUA_TYPE_DEFINE(host::Ease)
HOST_LUA_TYPE_DEFINE(host::LoopType)
HOST_LUA_TYPE_DEFINE(host::PathMode)
HOST_LUA_TYPE_DEFINE(host::PathType)
HOST_LUA_TYPE_DEFINE(host::RotateMode)

#define KVL_TWEEN_DELEGATE_DEFINE_(V, GET, SET) \
  HOST_LUA_TYPE_DEFINE(TweenScript::Getter<V>)  \
  HOST_LUA_TYPE_DEFINE(TweenScript::Setter<V>)
KVL_TWEEN_VALUE_DELEGATES(KVL_TWEEN_DELEGATE_DEFINE_)
#undef KVL_TWEEN_DELEGATE_DEFINE_
