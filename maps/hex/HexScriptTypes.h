// Script-side value declarations of the hex map's cell coordinate and cell record.
#pragma once

#include "host/lua/TypeInfo.h"
#include "maps/hex/CubeCoord.h"
#include "maps/hex/HexCell.h"

HOST_LUA_VALUE(WorldMap::CubeCoord, "WorldMap.CubeCoord")
HOST_LUA_VALUE(WorldMap::HexCell::GridInfo, "WorldMap.HexCell.GridInfo")
