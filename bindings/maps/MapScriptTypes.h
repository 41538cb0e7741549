// Script names of the map scenes' classes, and of the few engine and framework types their
// members hand over that no other binding declares yet.
#pragma once

#include "bindings/core/CoreScriptTypes.h"
#include "core/LoadAssetCallbacks.h"
#include "host/lua/LazyClass.h"
#include "host/lua/TypeInfo.h"
#include "host/nav/NavMeshAgent.h"
#include "host/render/Camera.h"
#include "maps/SceneUseList.h"
#include "maps/UIMainWorldMapWnd.h"
#include "maps/WorldMapMainScene.h"
#include "maps/hex/WorldBigMapUI.h"
#include "maps/tile/CountyColor.h"
#include "maps/tile/DynamicBuildMap.h"
#include "maps/tile/DynamicBuildWarMap.h"
#include "maps/tile/PointData.h"
#include "maps/tile/UIQuickPositionWnd.h"
#include "maps/tile/UIResourcPointDetailsWnd.h"
#include "maps/world/WorldMapNPC.h"
#include "maps/world/WorldMapResManager.h"

// Engine and framework types: scripts hold them under these names; no class table of ours.
HOST_LUA_ENUM(QuarnFramework::Resource::LoadResourceStatus,
              "QuarnFramework.Resource.LoadResourceStatus")
HOST_LUA_CLASS(KVL::WorldMap::MapRig, "KVL.WorldMap.MapRig", host::ScriptComponent)
// The rigs have no slot in the registry's order; a state declares each (in the global table)
// when a script first gets one, so scripts hold it under its own name.
namespace MapRigWraps {
void DeclareDynamicBuildMap(lua_State* L);
void DeclareDynamicBuildWarMap(lua_State* L);
}  // namespace MapRigWraps
HOST_LUA_TYPE_DECL_(KVL::WorldMap::DynamicBuildMap, "DynamicBuildMap", KVL::WorldMap::MapRig,
                    ::host::lua::TypeKind::EngineObject,
                    (::host::lua::SetLazyClass(info, &MapRigWraps::DeclareDynamicBuildMap)))
HOST_LUA_TYPE_DECL_(KVL::WorldMap::DynamicBuildWarMap, "DynamicBuildWarMap", KVL::WorldMap::MapRig,
                    ::host::lua::TypeKind::EngineObject,
                    (::host::lua::SetLazyClass(info, &MapRigWraps::DeclareDynamicBuildWarMap)))

// The world map scene.
HOST_LUA_CLASS(WorldMapNPC::ScornersData, "WorldMapNPC.ScornersData", void)

// Map input, camera and drawing helpers.
#include "host/render/Renderer.h"
#include "host/ui/Canvas.h"
#include "host/ui/ScrollRect.h"
#include "maps/hex/UIExploreCardPackageWnd.h"
#include "maps/tile/MapCellData.h"
#include "maps/tile/MapOutline.h"
#include "maps/tile/MoveItemClick.h"
#include "maps/tile/MyLineDrawer.h"
#include "maps/tile/SpriteWorldSequence.h"
#include "maps/tile/TargetPoint.h"
#include "maps/world/SetTerrain.h"
#include "util/Map2DCamera.h"

HOST_LUA_CLASS(MapCellData::PointPicData, "MapCellData.PointPicData", void)

// The war and practice map scenes.
#include "maps/war/InputCall.h"
#include "maps/war/InputEventLook.h"
#include "maps/war/PracticeMapScene.h"
#include "maps/war/PracticeMapWnd.h"
#include "maps/war/WarMapScene.h"
#include "maps/war/WarMapWnd.h"
#include "maps/world/IMapCellData.h"
#include "maps/world/PracticeMapResManager.h"
#include "maps/world/WarMapResManager.h"

HOST_LUA_CLASS(IMapCellData, "IMapCellData", host::ScriptComponent)
