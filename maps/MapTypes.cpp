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

void RegisterMapTypes() {
  static const bool done = [] {
    host::RegisterRenderTypes();
    host::RegisterNavTypes();
    host::RegisterPhysicsTypes();
    SceneUseList::RegisterTypes();
    WorldMap::RegisterTileTypes();
    auto& r = host::TypeRegistry::Instance();
    r.RegisterComponent<WorldMapNPC, host::ScriptComponent>();
    r.RegisterComponent<WorldMapMainScene, host::ScriptComponent>();
    r.RegisterComponent<WarMapScene, host::ScriptComponent>();
    r.RegisterComponent<PracticeMapScene, host::ScriptComponent>();
    r.RegisterComponent<WorldMap::WorldMapResManager, host::ScriptComponent>();
    r.RegisterComponent<WorldMap::WarMapResManager, host::ScriptComponent>();
    r.RegisterComponent<WorldMap::PracticeMapResManager, host::ScriptComponent>();
    r.RegisterComponent<SetTree, host::ScriptComponent>();
    r.RegisterComponent<SetTreeMain, host::ScriptComponent>();
    r.RegisterComponent<SetTerrain, host::ScriptComponent>();
    r.RegisterComponent<DoubleFingersDis, host::ScriptComponent>();
    r.RegisterComponent<SceneObjSetActive, host::ScriptComponent>();
    r.RegisterComponent<PracticeMapWnd, host::ScriptComponent>();
    r.RegisterComponent<UIMainWorldMapWnd, host::ScriptComponent>();
    return true;
  }();
  (void)done;
}

}  // namespace KVL
