// Script names of the hex map's classes and its coordinate walk callback.
#pragma once

#include "bindings/maps/MapScriptTypes.h"
#include "host/lua/Bridge.h"
#include "host/lua/Delegate.h"
#include "host/render/Material.h"
#include "maps/hex/CubeCoord.h"
#include "maps/hex/HexCell.h"
#include "maps/hex/HexScene.h"
#include "maps/hex/HexScriptTypes.h"
#include "maps/hex/NewMapMain.h"
#include "maps/hex/WidgetRender.h"

namespace MapWraps {
struct CubeCoord_process_t_Tag;
// The visitor of a ring or spiral walk; false stops the walk.
using CubeCoord_process_t =
    host::lua::Delegate<CubeCoord_process_t_Tag, bool(WorldMap::CubeCoord c)>;
}  // namespace MapWraps

HOST_LUA_DELEGATE(MapWraps::CubeCoord_process_t, "WorldMap.CubeCoord.process_t")
HOST_LUA_CLASS(host::Material, "HostEngine.Material", host::Object)
HOST_LUA_CLASS(host::RenderTexture, "HostEngine.RenderTexture", host::Object)
HOST_LUA_CLASS(WorldMap::HexScene, "WorldMap.HexScene", void)
HOST_LUA_CLASS(WorldMap::HexCell, "WorldMap.HexCell", void)
HOST_LUA_CLASS(WorldMap::NewMapMain, "WorldMap.NewMapMain", host::ScriptComponent)
HOST_LUA_CLASS(WorldMap::WidgetRender, "WorldMap.WidgetRender", host::ScriptComponent)
HOST_LUA_CLASS(WorldMap::WidgetRender1, "WorldMap.WidgetRender1", host::ScriptComponent)
