// Script names of the hex map's classes (the coordinate walk callback is in the delegate list).
#pragma once

#include <cstdint>

#include "bindings/core/CoreScriptTypes.h"
#include "bindings/delegates/DelegateTypes.h"
#include "host/lua/Bridge.h"
#include "host/lua/Delegate.h"
#include "host/lua/TypeInfo.h"
#include "maps/hex/HexScene.h"
#include "maps/hex/HexScriptTypes.h"
#include "maps/hex/NewMapMain.h"
#include "maps/hex/WidgetRender.h"

HOST_LUA_CLASS(WorldMap::HexScene, "WorldMap.HexScene", void)
HOST_LUA_CLASS(WorldMap::HexCell, "WorldMap.HexCell", void)
