// The start-up registration of each script type this layer declares, compiled once here.
#include "bindings/maps/MapOpaqueTypes.h"
#include "bindings/maps/MapScriptTypes.h"

HOST_LUA_TYPE_DEFINE(MapBind::ObjectSet)
HOST_LUA_TYPE_DEFINE(QuarnFramework::Resource::LoadResourceStatus)
HOST_LUA_TYPE_DEFINE(KVL::WorldMap::MapRig)
HOST_LUA_TYPE_DEFINE(KVL::WorldMap::DynamicBuildMap)
HOST_LUA_TYPE_DEFINE(KVL::WorldMap::DynamicBuildWarMap)
HOST_LUA_TYPE_DEFINE(WorldMapNPC::ScornersData)
HOST_LUA_TYPE_DEFINE(MapCellData::PointPicData)
HOST_LUA_TYPE_DEFINE(IMapCellData)
