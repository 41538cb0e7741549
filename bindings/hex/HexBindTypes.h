// Script names of the hex map's classes and of the coordinate walk callback.
#pragma once

#include <cstdint>

#include "bindings/core/CoreScriptTypes.h"
#include "host/lua/Bridge.h"
#include "host/lua/Delegate.h"
#include "host/lua/TypeInfo.h"
#include "maps/hex/HexScene.h"
#include "maps/hex/HexScriptTypes.h"
#include "maps/hex/NewMapMain.h"
#include "maps/hex/WidgetRender.h"

namespace ScriptDelegates {
struct WorldMap_CubeCoord_process_t_Tag;
using WorldMap_CubeCoord_process_t =
    host::lua::Delegate<WorldMap_CubeCoord_process_t_Tag, bool(WorldMap::CubeCoord)>;
}  // namespace ScriptDelegates

HOST_LUA_DELEGATE(ScriptDelegates::WorldMap_CubeCoord_process_t, "WorldMap.CubeCoord.process_t")
HOST_LUA_CLASS(WorldMap::HexScene, "WorldMap.HexScene", void)
HOST_LUA_CLASS(WorldMap::HexCell, "WorldMap.HexCell", void)
