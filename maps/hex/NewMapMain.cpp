// Wake-up of the hex map root and its per-frame follow of the camera rig.
#include "maps/hex/NewMapMain.h"

#include "maps/hex/HexScriptTypes.h"
#include "script/Module_CallToLua.h"

namespace WorldMap {

void NewMapMain::Awake() {
  Module_CallToLua::DoStart();
  mNewMapMain = SharedAs<NewMapMain>();
  scene = std::make_unique<HexScene>(GetTransform(), HexSceneSign);
}

}  // namespace WorldMap
