// Registers the battle scene, camera rig, name plate and troop components by name.
#include "battle/scene/BattleSceneTypes.h"

#include "battle/anim/AnimTypes.h"
#include "battle/roles/BattleRole.h"
#include "battle/scene/BattleCamera.h"
#include "battle/scene/BattleLoading.h"
#include "battle/scene/BattleSceneSys.h"
#include "battle/scene/UIBattleHPWnd.h"
#include "battle/scene/UIBattleWnd.h"
#include "host/object/TypeRegistry.h"
#include "host/render/Camera.h"
#include "host/ui/Slider.h"

void RegisterBattleSceneTypes() {
  static const bool done = [] {
    RegisterAnimTypes();
    host::RegisterCameraType();
    host::RegisterSliderType();
    return true;
  }();
  (void)done;
}
