// Script names of the recycling list view, its items and click listener, and the callbacks and
// container over items that scripts use with them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/lua/Any.h"
#include "host/lua/Containers.h"
#include "host/lua/Delegate.h"
#include "host/lua/TypeInfo.h"
#include "host/ui/RecyclingListItem.h"
#include "host/ui/RecyclingListView.h"

namespace RecycleList {
using ViewPtr = std::shared_ptr<host::RecyclingListView>;
using ItemPtr = std::shared_ptr<host::RecyclingListItem>;
using ItemList = std::vector<ItemPtr>;

// The tag types are declared but never defined; they serve only as template arguments. Each tag
// makes its delegate a distinct C++ type, so each can have a script name of its own.
struct ViewItemCallbackTag;
using ViewItemCallback =
    host::lua::Delegate<ViewItemCallbackTag, void(const ViewPtr&, const ItemPtr&)>;
// The one callback of the three that returns a value: given the list and an item index, it hands
// back the item to show there.
struct ItemProviderTag;
using ItemProvider = host::lua::Delegate<ItemProviderTag, ItemPtr(const ViewPtr&, int32_t)>;
// The second argument is an `Any`, so the script name below ends in `any`; the click listener's
// binding fills it with the pointer event.
struct ItemValueCallbackTag;
using ItemValueCallback =
    host::lua::Delegate<ItemValueCallbackTag, void(const ItemPtr&, const host::lua::Any&)>;

using ItemPredicate = host::lua::Predicate<ItemPtr>;
using ItemAction = host::lua::Action<ItemPtr>;
using ItemComparison = host::lua::Comparison<ItemPtr>;
}  // namespace RecycleList

// The third argument names the base class scripts see. Delegate names list the parameters and put
// a result last, as in `Func`: view, int32, then item. Each type named here also has a define line
// in this layer's TypeDefines.cpp, so a new one needs both.
HOST_LUA_CLASS(host::RecyclingListItem, "KVL.RecycleList.RecyclingListItem", host::ScriptComponent)
HOST_LUA_CLASS(host::RecyclingListView, "KVL.RecycleList.RecyclingListView", host::ScrollRect)
HOST_LUA_CLASS(host::RecyclingListClickListener, "KVL.RecycleList.RecyclingListClickListener",
               host::ScriptComponent)
HOST_LUA_DELEGATE(RecycleList::ViewItemCallback,
                  "HostStd.Action_KVL_RecycleList_RecyclingListView_KVL_RecycleList_"
                  "RecyclingListItem")
HOST_LUA_DELEGATE(RecycleList::ItemProvider,
                  "HostStd.Func_KVL_RecycleList_RecyclingListView_int32_KVL_RecycleList_"
                  "RecyclingListItem")
HOST_LUA_DELEGATE(RecycleList::ItemValueCallback,
                  "HostStd.Action_KVL_RecycleList_RecyclingListItem_any")
