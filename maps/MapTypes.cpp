// The map scenes' component types by name.
#include "maps/MapTypes.h"

#include "host/nav/NavMeshAgent.h"
#include "host/object/TypeRegistry.h"
#include "host/physics/Physics.h"
#include "host/render/Renderer.h"
#include "maps/SceneUseList.h"
#include "maps/WorldMapMainScene.h"
#include "maps/tile/TileTypes.h"
#include "maps/war/PracticeMapScene.h"
#include "maps/war/PracticeMapWnd.h"
#include "maps/war/WarMapScene.h"
#include "maps/world/PracticeMapResManager.h"
#include "maps/world/SetTerrain.h"
#include "maps/world/SetTree.h"
#include "maps/world/WarMapResManager.h"
#include "maps/world/WorldMapResManager.h"

namespace KVL {

// Makes the map scenes' component types known, running the host's render, nav and physics
// registrations before calling the map's own entry points. The work sits in the initialiser of a
// function-local static, so repeated calls do it once and concurrent first callers wait for it.
void RegisterMapTypes() {
  static const bool done = [] {
    host::RegisterRenderTypes();
    host::RegisterNavTypes();
    host::RegisterPhysicsTypes();
    SceneUseList::RegisterTypes();
    WorldMap::RegisterTileTypes();
    return true;
  }();
  (void)done;
}

}  // namespace KVL
