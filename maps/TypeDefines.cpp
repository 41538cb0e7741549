// The start-up registration of each script type this layer declares, compiled once here.
#include "maps/hex/HexScriptTypes.h"

HOST_LUA_TYPE_DEFINE(WorldMap::CubeCoord)
HOST_LUA_TYPE_DEFINE(WorldMap::HexCell::GridInfo)
