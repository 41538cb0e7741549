// The system's own delegate types as scripts see them: one typed delegate per callback signature
// that a class of the system declares, in the registry's fixed order.
#pragma once

#include <cstdint>
#include <string>

#include "bindings/core/HostScriptTypes.h"
#include "host/lua/Bridge.h"
#include "host/lua/Values.h"
#include "host/math/Vector3.h"

// X(registry name, script name, signature). Types whose parameter classes do not exist yet
// (the UI event records, the hex coordinate) join the list when those classes do.
#define KVL_OWN_DELEGATES(X)                                                                     \
  X(KVL_Proxy_LocalizationManCompProxy_GameRefreshDelegate,                                      \
    "KVL.Proxy.LocalizationManCompProxy.GameRefreshDelegate", void())                            \
  X(QuarnFramework_Resource_DecryptResourceCallback,                                             \
    "QuarnFramework.Resource.DecryptResourceCallback",                                           \
    host::lua::Bytes(const std::string& name, const std::string& variant, int32_t loadType,      \
                     int32_t length, int32_t hashCode, bool storageInReadOnly,                   \
                     const host::lua::Bytes& bytes))                                             \
  X(QuarnFramework_Resource_InitResourcesCompleteCallback,                                       \
    "QuarnFramework.Resource.InitResourcesCompleteCallback", void())                             \
  X(QuarnFramework_Resource_CheckResourcesCompleteCallback,                                      \
    "QuarnFramework.Resource.CheckResourcesCompleteCallback",                                    \
    void(bool needUpdateResources, int32_t removedCount, int32_t updateCount,                    \
         int32_t updateTotalLength, int32_t updateTotalZipLength))                               \
  X(QuarnFramework_Resource_UpdateResourcesCompleteCallback,                                     \
    "QuarnFramework.Resource.UpdateResourcesCompleteCallback", void())                           \
  X(PScrollView_DelegateDate, "PScrollView.DelegateDate",                                        \
    void(const host::GameObjectPtr& obj, int32_t index))                                         \
  X(BattleCamera_Callback, "BattleCamera.Callback", void())                                      \
  X(DragItem_DelegateEndDrag, "DragItem.DelegateEndDrag",                                        \
    void(int32_t fromindex, int32_t frompos, int32_t toindex, int32_t topos, int32_t fromteam,   \
         int32_t toteam))                                                                        \
  X(DragItem_DelegateOnClick, "DragItem.DelegateOnClick", void(const host::GameObjectPtr& go))   \
  X(DragItem_DelegatePointerClick, "DragItem.DelegatePointerClick",                              \
    void(const host::GameObjectPtr& go))                                                         \
  X(DragItem_DelegateUnHero, "DragItem.DelegateUnHero", void(int32_t index, int32_t pos))        \
  X(DragItem_DelegatePointerDown, "DragItem.DelegatePointerDown",                                \
    void(const host::GameObjectPtr& go, host::Vector3 eventData))                                \
  X(DragItem_DelegateContinuedPointer, "DragItem.DelegateContinuedPointer",                      \
    void(const host::GameObjectPtr& go, float time))                                             \
  X(DragItem_DragBack, "DragItem.DragBack", void(const host::GameObjectPtr& go))                 \
  X(DragItemClickListener_DelegateEndDrag, "DragItemClickListener.DelegateEndDrag",              \
    void(int32_t pos, int32_t fromindex, int32_t toindex))                                       \
  X(DragItemClickListener_DelegatePointerClick, "DragItemClickListener.DelegatePointerClick",    \
    void(const host::GameObjectPtr& go))                                                         \
  X(DragItemClickListener_DelegatePointerDown, "DragItemClickListener.DelegatePointerDown",      \
    void(const host::GameObjectPtr& go, host::Vector3 eventData))                                \
  X(DragItemClickListener_DelegateContinuedPointer,                                              \
    "DragItemClickListener.DelegateContinuedPointer",                                            \
    void(const host::GameObjectPtr& go, float time))                                             \
  X(DragItemClickListener_DragBack, "DragItemClickListener.DragBack",                            \
    void(const host::GameObjectPtr& go))                                                         \
  X(SliderDrag_IPointerUpDelegata, "SliderDrag.IPointerUpDelegata", void(int32_t index))         \
  X(SliderDrag_IPoniteDownDelegate, "SliderDrag.IPoniteDownDelegate", void(int32_t index))       \
  X(DragItemMove_DelegateEndDrag, "DragItemMove.DelegateEndDrag",                                \
    void(int32_t pos, int32_t fromIndex, int32_t toIndex, int32_t frompos,                       \
         const host::GameObjectPtr& toobj, int32_t fromteamid, int32_t toteamid))                \
  X(DragItemMove_DelegatePonterClick, "DragItemMove.DelegatePonterClick",                        \
    void(const host::GameObjectPtr& go))                                                         \
  X(DragItemMove_DelegateStartDrag, "DragItemMove.DelegateStartDrag",                            \
    void(const host::GameObjectPtr& go))                                                         \
  X(DragItemMove_DelegateRemove, "DragItemMove.DelegateRemove",                                  \
    void(int32_t index, int32_t pos, int32_t teamid))                                            \
  X(DragItemMove_movedelegate, "DragItemMove.movedelegate", void(const std::string& name))       \
  X(ScrollViewItemClickListener_DelegatePointerClick,                                            \
    "ScrollViewItemClickListener.DelegatePointerClick", void(const host::GameObjectPtr& go))     \
  X(MoveItemClick_DelegateEndDrag, "MoveItemClick.DelegateEndDrag",                              \
    void(int32_t index, bool up, const host::GameObjectPtr& obj))                                \
  X(MoveItemClick_DelegatePonterClick, "MoveItemClick.DelegatePonterClick", void(int32_t index)) \
  X(IRL_init_cb_t, "IRL.init_cb_t", void())                                                      \
  X(IRL_load_cb_t, "IRL.load_cb_t",                                                              \
    void(const host::ObjectPtr& obj, const std::string& name, int32_t ud))                       \
  X(NoticeInfo_luacallback, "NoticeInfo.luacallback", void())                                    \
  X(KVLScrollRect_stopcb, "KVLScrollRect.stopcb", void())                                        \
  X(HTTP_http_cb_t, "HTTP.http_cb_t", void(const host::WebRequestPtr& uwr))                      \
  X(ShowCard_luacallback, "ShowCard.luacallback", void())

namespace ScriptDelegates {
#define KVL_DELEGATE_ALIAS_(N, NAME, SIG) \
  struct N##_Tag;                         \
  using N = host::lua::Delegate<N##_Tag, SIG>;
KVL_OWN_DELEGATES(KVL_DELEGATE_ALIAS_)
#undef KVL_DELEGATE_ALIAS_
}  // namespace ScriptDelegates

#define KVL_DELEGATE_DECL_(N, NAME, SIG) HOST_LUA_DELEGATE(ScriptDelegates::N, NAME)
KVL_OWN_DELEGATES(KVL_DELEGATE_DECL_)
#undef KVL_DELEGATE_DECL_
