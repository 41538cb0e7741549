// The map rigs as scripts hold them: found on the rig object and handed to their scene. They
// carry no members for scripts; the scenes drive them.
#include "bindings/maps/MapScriptTypes.h"
#include "host/lua/ClassBuilder.h"
#include "host/lua/Registrar.h"

namespace MapRigWraps {

void DeclareDynamicBuildMap(lua_State* L) {
  host::lua::Registrar r(L);
  r.BeginModule("");
  r.Class<KVL::WorldMap::DynamicBuildMap>("DynamicBuildMap").End();
  r.EndModule();
}

void DeclareDynamicBuildWarMap(lua_State* L) {
  host::lua::Registrar r(L);
  r.BeginModule("");
  r.Class<KVL::WorldMap::DynamicBuildWarMap>("DynamicBuildWarMap").End();
  r.EndModule();
}

}  // namespace MapRigWraps
