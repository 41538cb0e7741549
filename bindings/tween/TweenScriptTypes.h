// What scripts see of the tweening package: its enumerations, its static tables and the value
// getter and setter delegates that drive a tween of any value.
#pragma once

#include <cstdint>
#include <string>

#include "bindings/engine/EngineWraps.h"
#include "bindings/engine/SlotWraps.h"
#include "host/lua/Bridge.h"
#include "host/lua/Values.h"
#include "host/tween/Ease.h"
#include "host/tween/Sequence.h"
#include "host/tween/TransformTweens.h"
#include "host/tween/Tweener.h"

namespace TweenScript {

// The controller and the shortcuts hold static functions only.
struct Controller {};
struct Shortcuts {};

template <class V>
struct GetterTag;
template <class V>
struct SetterTag;
template <class V>
using Getter = host::lua::Delegate<GetterTag<V>, V()>;
template <class V>
using Setter = host::lua::Delegate<SetterTag<V>, void(V)>;

}  // namespace TweenScript

HOST_LUA_CLASS(TweenScript::Controller, "HostTween.Tweening.TweenController", void)
HOST_LUA_CLASS(TweenScript::Shortcuts, "HostTween.Tweening.TweenShortcuts", void)
HOST_LUA_ENUM(host::Ease, "HostTween.Tweening.Ease")
HOST_LUA_ENUM(host::LoopType, "HostTween.Tweening.LoopType")
HOST_LUA_ENUM(host::PathMode, "HostTween.Tweening.PathMode")
HOST_LUA_ENUM(host::PathType, "HostTween.Tweening.PathType")
HOST_LUA_ENUM(host::RotateMode, "HostTween.Tweening.RotateMode")

// X(value type, script name of its getter, of its setter), in the registry's order.
#define KVL_TWEEN_VALUE_DELEGATES(X)                          \
  X(host::Color, "ColorGetter", "ColorSetter")                \
  X(float, "FloatGetter", "FloatSetter")                      \
  X(double, "DoubleGetter", "DoubleSetter")                   \
  X(int32_t, "IntGetter", "IntSetter")                        \
  X(uint32_t, "UIntGetter", "UIntSetter")                     \
  X(int64_t, "LongGetter", "LongSetter")                      \
  X(uint64_t, "ULongGetter", "ULongSetter")                   \
  X(std::string, "StringGetter", "StringSetter")              \
  X(host::Vector2, "Vector2Getter", "Vector2Setter")          \
  X(host::Vector3, "Vector3Getter", "Vector3Setter")          \
  X(host::Vector4, "Vector4Getter", "Vector4Setter")          \
  X(host::Quaternion, "QuaternionGetter", "QuaternionSetter") \
  X(host::Rect, "RectGetter", "RectSetter")                   \
  X(host::RectOffset, "RectOffsetGetter", "RectOffsetSetter")

#define KVL_TWEEN_DELEGATE_DECL_(V, GET, SET)                               \
  HOST_LUA_DELEGATE(TweenScript::Getter<V>, "HostTween.Tweening.Core." GET) \
  HOST_LUA_DELEGATE(TweenScript::Setter<V>, "HostTween.Tweening.Core." SET)
KVL_TWEEN_VALUE_DELEGATES(KVL_TWEEN_DELEGATE_DECL_)
#undef KVL_TWEEN_DELEGATE_DECL_
