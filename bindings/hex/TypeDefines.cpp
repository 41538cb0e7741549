// The start-up registration of each script type this layer declares, compiled once here.
#include "bindings/hex/HexBindTypes.h"
#include "bindings/hex/HexOpaqueTypes.h"

HOST_LUA_TYPE_DEFINE(WorldMap::HexScene)
HOST_LUA_TYPE_DEFINE(WorldMap::HexCell)
HOST_LUA_TYPE_DEFINE(WorldMapBind::TreeDic)
HOST_LUA_TYPE_DEFINE(WorldMapBind::WidgetTree)
