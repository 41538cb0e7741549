// The delegate types scripts construct, in the registry's fixed order. A callback that a class
// owns is that class's own delegate type: the line names it and gives its script name, so a
// script-made delegate is exactly what the member takes. Only callbacks without a C++ owner are
// declared here.
#pragma once

#include <cstdint>
#include <string>

#include "battle/anim/ShowCard.h"
#include "battle/scene/BattleCamera.h"
#include "bindings/core/HostScriptTypes.h"
#include "content/IRL.h"
#include "content/LocalizationManCompProxy.h"
#include "host/lua/Bridge.h"
#include "host/lua/Values.h"
#include "maps/hex/HexScriptTypes.h"
#include "maps/tile/MoveItemClick.h"
#include "net/HTTP.h"
#include "ui/DragItem.h"
#include "ui/DragItemClickListener.h"
#include "ui/DragItemMove.h"
#include "ui/EventTriggerListener.h"
#include "ui/MultiTouchScrollRect.h"
#include "ui/PScrollView.h"
#include "ui/PointerClickListener.h"
#include "update/NoticeInfo.h"

// Script types without a C++ owner: the framework's resource callbacks as scripts see them (the
// loader's own decryption callback takes other arguments), the engine's argument-less action and
// the tweening package's completion callback.
namespace ScriptDelegates {
// Two row lists pair each delegate's C++ type with its script name, and each user expands them
// with a macro of its own. This header expands both to declare the types,
// DelegateFactory::Register expands the factory list to fill its table, and the type definitions
// expand both again. A new factory row therefore reaches all three places, while a hook row gets
// no factory. The aliases in ScriptDelegates give the rows without an owning class a type to name,
// each made distinct by a tag struct that is declared but needs no body here.
struct DecryptResourceCallbackTag;
using DecryptResourceCallback =
    host::lua::Delegate<DecryptResourceCallbackTag,
                        host::lua::Bytes(const std::string& name, const std::string& variant,
                                         int32_t loadType, int32_t length, int32_t hashCode,
                                         bool storageInReadOnly, const host::lua::Bytes& bytes)>;
// The tag is what separates this alias from UpdateResourcesCompleteCallback, EngineAction and
// TweenCallback, which all have the signature void(). With a shared tag the four would be one C++
// type, which could not carry four script names, and the factory table, keyed by type, could not
// hold separate entries for the two that are factory rows.
struct InitResourcesCompleteCallbackTag;
using InitResourcesCompleteCallback = host::lua::Delegate<InitResourcesCompleteCallbackTag, void()>;
// Arguments reach the script function by position: the flag first, then four int32 values.
// Parameter names are not part of the C++ type, so swapping two of the int32 parameters here would
// still compile while changing what each position is taken to mean. Keep the order in step with
// the code that invokes the delegate and with the script functions.
struct CheckResourcesCompleteCallbackTag;
using CheckResourcesCompleteCallback =
    host::lua::Delegate<CheckResourcesCompleteCallbackTag,
                        void(bool needUpdateResources, int32_t removedCount, int32_t updateCount,
                             int32_t updateTotalLength, int32_t updateTotalZipLength)>;
// A script function bound to this type receives no counts, unlike one bound to
// CheckResourcesCompleteCallback.
struct UpdateResourcesCompleteCallbackTag;
using UpdateResourcesCompleteCallback =
    host::lua::Delegate<UpdateResourcesCompleteCallbackTag, void()>;
// This type stands in the hook list, which DelegateFactory::Register does not expand. IsRegistered
// is therefore false for it, and both CreateDelegate overloads throw a ScriptError before reaching
// the runtime's creator.
struct EngineActionTag;
using EngineAction = host::lua::Delegate<EngineActionTag, void()>;
// A type belongs in only one of the two lists. Both are expanded with the same declaring macro
// below, so a row present in both would declare its type twice. Moving the row to the factory list
// is what would give the type a factory.
struct TweenCallbackTag;
using TweenCallback = host::lua::Delegate<TweenCallbackTag, void()>;
}  // namespace ScriptDelegates

// X(delegate type, script name): the types the delegate factory makes.
#define KVL_FACTORY_DELEGATES(X)                                                                 \
  X(KVL::Proxy::LocalizationManCompProxy::GameRefreshDelegate,                                   \
    "KVL.Proxy.LocalizationManCompProxy.GameRefreshDelegate")                                    \
  X(ScriptDelegates::DecryptResourceCallback, "QuarnFramework.Resource.DecryptResourceCallback") \
  X(ScriptDelegates::InitResourcesCompleteCallback,                                              \
    "QuarnFramework.Resource.InitResourcesCompleteCallback")                                     \
  X(ScriptDelegates::CheckResourcesCompleteCallback,                                             \
    "QuarnFramework.Resource.CheckResourcesCompleteCallback")                                    \
  X(ScriptDelegates::UpdateResourcesCompleteCallback,                                            \
    "QuarnFramework.Resource.UpdateResourcesCompleteCallback")                                   \
  X(WorldMap::CubeCoord::process_t, "WorldMap.CubeCoord.process_t")                              \
  X(PScrollView::DelegateDate, "PScrollView.DelegateDate")                                       \
  X(BattleCamera::Callback, "BattleCamera.Callback")                                             \
  X(EventTriggerListener::PointerEventDelegate, "EventTriggerListener.PointerEventDelegate")     \
  X(EventTriggerListener::BaseEventDelegate, "EventTriggerListener.BaseEventDelegate")           \
  X(EventTriggerListener::AxisEventDelegate, "EventTriggerListener.AxisEventDelegate")           \
  X(PointerClickListener::VoidDelegate, "PointerClickListener.VoidDelegate")                     \
  X(DragItem::DelegateEndDrag, "DragItem.DelegateEndDrag")                                       \
  X(DragItem::DelegateOnClick, "DragItem.DelegateOnClick")                                       \
  X(DragItem::DelegatePointerClick, "DragItem.DelegatePointerClick")                             \
  X(DragItem::DelegateUnHero, "DragItem.DelegateUnHero")                                         \
  X(DragItem::DelegatePointerDown, "DragItem.DelegatePointerDown")                               \
  X(DragItem::DelegateContinuedPointer, "DragItem.DelegateContinuedPointer")                     \
  X(DragItem::DragBack, "DragItem.DragBack")                                                     \
  X(DragItemClickListener::DelegateEndDrag, "DragItemClickListener.DelegateEndDrag")             \
  X(DragItemClickListener::DelegatePointerClick, "DragItemClickListener.DelegatePointerClick")   \
  X(DragItemClickListener::DelegatePointerDown, "DragItemClickListener.DelegatePointerDown")     \
  X(DragItemClickListener::DelegateContinuedPointer,                                             \
    "DragItemClickListener.DelegateContinuedPointer")                                            \
  X(DragItemClickListener::DragBack, "DragItemClickListener.DragBack")                           \
  X(DragItemClickListener::VoidDelegate, "DragItemClickListener.VoidDelegate")                   \
  X(SliderDrag::IPointerUpDelegata, "SliderDrag.IPointerUpDelegata")                             \
  X(SliderDrag::IPoniteDownDelegate, "SliderDrag.IPoniteDownDelegate")                           \
  X(DragItemMove::DelegateEndDrag, "DragItemMove.DelegateEndDrag")                               \
  X(DragItemMove::DelegatePonterClick, "DragItemMove.DelegatePonterClick")                       \
  X(DragItemMove::DelegateStartDrag, "DragItemMove.DelegateStartDrag")                           \
  X(DragItemMove::DelegateRemove, "DragItemMove.DelegateRemove")                                 \
  X(DragItemMove::movedelegate, "DragItemMove.movedelegate")                                     \
  X(ScrollViewItemClickListener::DelegatePointerClick,                                           \
    "ScrollViewItemClickListener.DelegatePointerClick")                                          \
  X(MoveItemClick::DelegateEndDrag, "MoveItemClick.DelegateEndDrag")                             \
  X(MoveItemClick::DelegatePonterClick, "MoveItemClick.DelegatePonterClick")                     \
  X(IRL::init_cb_t, "IRL.init_cb_t")                                                             \
  X(IRL::load_cb_t, "IRL.load_cb_t")                                                             \
  X(NoticeInfo::luacallback, "NoticeInfo.luacallback")                                           \
  X(KVLScrollRect::callb, "KVLScrollRect.callb")                                                 \
  X(KVLScrollRect::stopcb, "KVLScrollRect.stopcb")                                               \
  X(HTTP::http_cb_t, "HTTP.http_cb_t")                                                           \
  X(ShowCard::luacallback, "ShowCard.luacallback")

// Script types outside the factory's table: their constructors work, CreateDelegate refuses them.
#define KVL_HOOK_DELEGATES(X)                                  \
  X(ScriptDelegates::EngineAction, "HostEngine.Events.Action") \
  X(ScriptDelegates::TweenCallback, "HostTween.Tweening.TweenCallback")

// The row for process_t becomes HOST_LUA_DELEGATE(WorldMap::CubeCoord::process_t,
// "WorldMap.CubeCoord.process_t"). The first part must match the C++ member type exactly, odd
// spellings such as IPoniteDownDelegate included. The second is a separate literal that the
// compiler does not compare with the first, so renaming a C++ type leaves the script name as it
// was.
#define KVL_DELEGATE_DECL_(D, NAME) HOST_LUA_DELEGATE(D, NAME)
// The expansion stands at global scope, after ScriptDelegates is closed, so rows must spell out
// their namespaces. Each row's owner class has to be complete by this point, which is why the
// headers of the owning classes are included above; a new row usually needs its header there too.
KVL_FACTORY_DELEGATES(KVL_DELEGATE_DECL_)
KVL_HOOK_DELEGATES(KVL_DELEGATE_DECL_)
#undef KVL_DELEGATE_DECL_
