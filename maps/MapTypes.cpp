// The map scenes' component types by name.
#include "maps/MapTypes.h"

#include "host/nav/NavMeshAgent.h"
#include "host/object/TypeRegistry.h"
#include "host/render/Renderer.h"
#include "maps/MapSceneState.h"
#include "maps/WorldMapMainScene.h"
#include "maps/world/WorldMapResManager.h"

namespace KVL {

void RegisterMapTypes() {
  static const bool done = [] {
    host::RegisterRenderTypes();
    host::RegisterNavTypes();
    SceneUseList::RegisterTypes();
    auto& r = host::TypeRegistry::Instance();
    r.RegisterComponent<WorldMapNPC, host::ScriptComponent>();
    r.RegisterComponent<WorldMapMainScene, host::ScriptComponent>();
    r.RegisterComponent<WarMapScene, host::ScriptComponent>();
    r.RegisterComponent<PracticeMapScene, host::ScriptComponent>();
    r.RegisterComponent<WorldMap::WorldMapResManager, host::ScriptComponent>();
    r.RegisterComponent<WorldMap::WarMapResManager, host::ScriptComponent>();
    r.RegisterComponent<WorldMap::PracticeMapResManager, host::ScriptComponent>();
    return true;
  }();
  (void)done;
}

}  // namespace KVL
