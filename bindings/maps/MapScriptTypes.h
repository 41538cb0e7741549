// Script names of the map scenes' classes, and of the few engine and framework types their
// members hand over that no other binding declares yet.
#pragma once

#include "bindings/core/CoreScriptTypes.h"
#include "core/LoadAssetCallbacks.h"
#include "host/lua/TypeInfo.h"
#include "host/nav/NavMeshAgent.h"
#include "host/render/Camera.h"
#include "maps/SceneUseList.h"
#include "maps/UIMainWorldMapWnd.h"
#include "maps/WorldMapMainScene.h"
#include "maps/hex/WorldBigMapUI.h"
#include "maps/tile/CountyColor.h"
#include "maps/tile/DynamicBuildMap.h"
#include "maps/tile/PointData.h"
#include "maps/tile/UIQuickPositionWnd.h"
#include "maps/tile/UIResourcPointDetailsWnd.h"
#include "maps/world/WorldMapNPC.h"
#include "maps/world/WorldMapResManager.h"

// Engine and framework types: scripts hold them under these names; no class table of ours.
HOST_LUA_CLASS(host::NavMeshAgent, "HostEngine.AI.NavMeshAgent", host::ScriptComponent)
HOST_LUA_ENUM(QuarnFramework::Resource::LoadResourceStatus,
              "QuarnFramework.Resource.LoadResourceStatus")
HOST_LUA_CLASS(KVL::WorldMap::MapRig, "KVL.WorldMap.MapRig", host::ScriptComponent)
HOST_LUA_CLASS(KVL::WorldMap::DynamicBuildMap, "DynamicBuildMap", KVL::WorldMap::MapRig)

// The world map scene.
HOST_LUA_CLASS(UIMainWorldMapWnd, "UIMainWorldMapWnd", host::ScriptComponent)
HOST_LUA_CLASS(WorldMapMainScene, "WorldMapMainScene", host::ScriptComponent)
HOST_LUA_CLASS(WorldMapNPC, "WorldMapNPC", host::ScriptComponent)
HOST_LUA_CLASS(WorldMapNPC::ScornersData, "WorldMapNPC.ScornersData", void)
HOST_LUA_CLASS(WorldBigMapUI, "WorldBigMapUI", host::ScriptComponent)
HOST_LUA_CLASS(PointData, "PointData", host::ScriptComponent)
HOST_LUA_CLASS(UIResourcePointAndProductionWnd, "UIResourcePointAndProductionWnd",
               host::ScriptComponent)
HOST_LUA_CLASS(UIResourcPointDetailsWnd, "UIResourcPointDetailsWnd", host::ScriptComponent)
HOST_LUA_CLASS(UIWorldTrendWnd, "UIWorldTrendWnd", host::ScriptComponent)
HOST_LUA_CLASS(UIQuickPositionWnd, "UIQuickPositionWnd", host::ScriptComponent)
HOST_LUA_CLASS(SceneUseList, "SceneUseList", host::ScriptComponent)
HOST_LUA_CLASS(CountyColor, "CountyColor", host::ScriptComponent)
HOST_LUA_CLASS(KVL::WorldMap::WorldMapResManager, "KVL.WorldMap.WorldMapResManager",
               host::ScriptComponent)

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

HOST_LUA_CLASS(host::Renderer, "HostEngine.Renderer", host::Behaviour)
HOST_LUA_CLASS(host::SpriteRenderer, "HostEngine.SpriteRenderer", host::Renderer)
HOST_LUA_CLASS(host::Canvas, "HostEngine.Canvas", host::Behaviour)
HOST_LUA_CLASS(host::ScrollRect, "HostEngine.UI.ScrollRect", host::ScriptComponent)

HOST_LUA_CLASS(MoveItemClick, "MoveItemClick", host::ScriptComponent)
HOST_LUA_CLASS(Map2DCamera, "Map2DCamera", host::ScriptComponent)
HOST_LUA_CLASS(MyLineDrawer3DScene, "MyLineDrawer3DScene", host::ScriptComponent)
HOST_LUA_CLASS(MyLineDrawer3D, "MyLineDrawer3D", host::ScriptComponent)
HOST_LUA_CLASS(MyLineDrawer, "MyLineDrawer", host::ScriptComponent)
HOST_LUA_CLASS(SpriteWorldSequence, "SpriteWorldSequence", host::ScriptComponent)
HOST_LUA_CLASS(KVL::Outline1, "KVL.Outline1", host::ScriptComponent)
HOST_LUA_CLASS(SetTerrain, "SetTerrain", host::ScriptComponent)
HOST_LUA_CLASS(MonsterLookTo, "MonsterLookTo", host::ScriptComponent)
HOST_LUA_CLASS(MapCellData::PointPicData, "MapCellData.PointPicData", void)
HOST_LUA_CLASS(UIExploreCardPackageWnd, "UIExploreCardPackageWnd", host::ScriptComponent)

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
HOST_LUA_CLASS(WarMapScene, "WarMapScene", host::ScriptComponent)
HOST_LUA_CLASS(WarMapWnd, "WarMapWnd", host::ScriptComponent)
HOST_LUA_CLASS(InputCall, "InputCall", host::ScriptComponent)
HOST_LUA_CLASS(InputEventLook, "InputEventLook", host::ScriptComponent)
HOST_LUA_CLASS(PracticeMapWnd, "PracticeMapWnd", host::ScriptComponent)
HOST_LUA_CLASS(PracticeMapScene, "PracticeMapScene", host::ScriptComponent)
HOST_LUA_CLASS(KVL::WorldMap::WarMapResManager, "KVL.WorldMap.WarMapResManager",
               host::ScriptComponent)
HOST_LUA_CLASS(KVL::WorldMap::PracticeMapResManager, "KVL.WorldMap.PracticeMapResManager",
               host::ScriptComponent)
