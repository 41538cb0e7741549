// The class bindings of the tweening package: the controller and shortcut tables, the tween
// classes and the typed tweeners of its core sub-module.
#pragma once

#include "host/lua/Registrar.h"

#define KVL_TWEEN_WRAP_(N)                         \
  struct N##Wrap {                                 \
    static void Register(host::lua::Registrar& r); \
  };

KVL_TWEEN_WRAP_(TweenController)
KVL_TWEEN_WRAP_(TweenShortcuts)
KVL_TWEEN_WRAP_(Tween)
KVL_TWEEN_WRAP_(Sequence)
KVL_TWEEN_WRAP_(Tweener)
KVL_TWEEN_WRAP_(LoopType)
KVL_TWEEN_WRAP_(Ease)
KVL_TWEEN_WRAP_(PathMode)
KVL_TWEEN_WRAP_(PathType)
KVL_TWEEN_WRAP_(RotateMode)
KVL_TWEEN_WRAP_(FloatTweener)
KVL_TWEEN_WRAP_(ColorTweener)
KVL_TWEEN_WRAP_(Vector3Tweener)
KVL_TWEEN_WRAP_(RotationTweener)

#undef KVL_TWEEN_WRAP_

// The shortcuts again as methods of their targets (`transform:DOMove(to, 1)`), once the engine
// classes they extend are declared.
struct TweenTargetMethods {
  static void Register(host::lua::Registrar& r);
};
