// Hex map members whose types have no class of their own: scripts hold them under the root object
// type and hand them back to a member of the same type.
#pragma once

#include <cstdint>
#include <map>

#include "host/lua/TypeInfo.h"
#include "maps/hex/NewMapMain.h"
#include "maps/hex/WidgetRender.h"
#include "maps/util/BVH.h"

namespace WorldMapBind {

using TreeDic = std::map<int32_t, WorldMap::NewMapMain::TreeDate>;
using WidgetTree = BVH<WorldMap::WidgetRenderBase::Entry>;

}  // namespace WorldMapBind

// Declared here rather than as a container, so that no container class is made for it.
HOST_LUA_CLASS(WorldMapBind::TreeDic,
               "HostStd.Collections.Generic.Map_int32_WorldMap_NewMapMain_TreeDate", void)
HOST_LUA_CLASS(WorldMapBind::WidgetTree, "BVH_WorldMap_WidgetEntry", void)
