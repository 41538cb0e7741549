// An obstacle on the navigation mesh. The meshes here are baked whole, so an obstacle carves
// nothing; scripts switch it on and off with the object it belongs to.
#pragma once

#include "host/object/ScriptComponent.h"

namespace host {

class NavMeshObstacle : public ScriptComponent {
  HOST_CLASS(NavMeshObstacle, ScriptComponent, "HostEngine.AI.NavMeshObstacle")
};

}  // namespace host
