// Wake-up of the hex map root and the widget refresh it drives.
#include "maps/hex/NewMapMain.h"

#include "maps/hex/HexScriptTypes.h"
#include "maps/hex/WidgetRender.h"
#include "script/Module_CallToLua.h"

namespace WorldMap {

void NewMapMain::Awake() {
  Module_CallToLua::DoStart();
  mNewMapMain = SharedAs<NewMapMain>();
  scene = std::make_unique<HexScene>(GetTransform(), HexSceneSign);
}

void NewMapMain::DoWidgetRender(float x, float z) {
  if (mWidgetRender) mWidgetRender->RefreshIfReady(x, z);
  if (mLakeRender) mLakeRender->RefreshIfReady(x, z);
}

}  // namespace WorldMap
