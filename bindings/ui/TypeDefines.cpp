// The start-up registration of each script type this layer declares, compiled once here.
#include "bindings/ui/InlineTextTypes.h"
#include "bindings/ui/RecycleListTypes.h"

HOST_LUA_TYPE_DEFINE(InlineText::HrefClickEvent)
HOST_LUA_TYPE_DEFINE(host::RecyclingListItem)
HOST_LUA_TYPE_DEFINE(host::RecyclingListView)
HOST_LUA_TYPE_DEFINE(host::RecyclingListClickListener)
HOST_LUA_TYPE_DEFINE(RecycleList::ViewItemCallback)
HOST_LUA_TYPE_DEFINE(RecycleList::ItemProvider)
HOST_LUA_TYPE_DEFINE(RecycleList::ItemValueCallback)
