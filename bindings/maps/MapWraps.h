// The class bindings of the map scenes: one Wrap per class, each declaring its class in the
// module the registry has open.
#pragma once

#include "host/lua/Registrar.h"

// The class name is pasted into the struct name, so WarMapWnd gives WarMapWndWrap with one static
// Register, defined in one of the binding sources. Scope marks cannot be part of an identifier, so
// WorldMapNPC::ScornersData is written WorldMapNPC_ScornersData.
#define KVL_MAP_WRAP_(N)                           \
  struct N##Wrap {                                 \
    static void Register(host::lua::Registrar& r); \
  };

// These are wrap names, not script names: UIResPointAndProductionWnd registers the class
// UIResourcePointAndProductionWnd. The text given to Class in the matching Register is what counts
// for scripts.
KVL_MAP_WRAP_(UIMainWorldMapWnd)
KVL_MAP_WRAP_(WorldMapMainScene)
KVL_MAP_WRAP_(WorldMapNPC)
KVL_MAP_WRAP_(WorldMapNPC_ScornersData)
KVL_MAP_WRAP_(WorldBigMapUI)
KVL_MAP_WRAP_(PointData)
KVL_MAP_WRAP_(UIResPointAndProductionWnd)
KVL_MAP_WRAP_(UIResourcPointDetailsWnd)
KVL_MAP_WRAP_(UIWorldTrendWnd)
KVL_MAP_WRAP_(UIQuickPositionWnd)
KVL_MAP_WRAP_(SceneUseList)
KVL_MAP_WRAP_(CountyColor)
KVL_MAP_WRAP_(KVL_WorldMap_WorldMapResManager)
KVL_MAP_WRAP_(MoveItemClick)
KVL_MAP_WRAP_(Map2DCamera)
KVL_MAP_WRAP_(MyLineDrawer3DScene)
KVL_MAP_WRAP_(MyLineDrawer3D)
KVL_MAP_WRAP_(MyLineDrawer)
KVL_MAP_WRAP_(SpriteWorldSequence)
KVL_MAP_WRAP_(KVL_Outline1)
KVL_MAP_WRAP_(SetTerrain)
KVL_MAP_WRAP_(MonsterLookTo)
KVL_MAP_WRAP_(MapCellData_PointPicData)
KVL_MAP_WRAP_(UIExploreCardPackageWnd)
KVL_MAP_WRAP_(WarMapScene)
KVL_MAP_WRAP_(WarMapWnd)
KVL_MAP_WRAP_(InputCall)
KVL_MAP_WRAP_(InputEventLook)
KVL_MAP_WRAP_(PracticeMapWnd)
KVL_MAP_WRAP_(PracticeMapScene)
KVL_MAP_WRAP_(KVL_WorldMap_WarMapResManager)
KVL_MAP_WRAP_(KVL_WorldMap_PracticeMapResManager)

#undef KVL_MAP_WRAP_
