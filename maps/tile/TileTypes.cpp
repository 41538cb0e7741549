// The tile map components by name.
#include "maps/tile/TileTypes.h"

#include "host/object/TypeRegistry.h"
#include "host/render/Renderer.h"
#include "maps/tile/CountyColor.h"
#include "maps/tile/DynamicBuildMap.h"
#include "maps/tile/DynamicBuildWarMap.h"
#include "maps/tile/MapCellData.h"
#include "maps/tile/MapOutline.h"
#include "maps/tile/MapPanelZoom.h"
#include "maps/tile/MoveItemClick.h"
#include "maps/tile/MyLineDrawer.h"
#include "maps/tile/NewMapMiniTextShow.h"
#include "maps/tile/SpriteWorldSequence.h"
#include "maps/tile/TargetPoint.h"
#include "maps/tile/UIQuickPositionWnd.h"
#include "maps/tile/UIResourcPointDetailsWnd.h"
#include "util/Map2DCamera.h"

namespace KVL::WorldMap {

// Registers the render types and then MapCellData. The work sits in the initialiser of a
// function-local static, so it runs on the first call and later calls return at once. An
// initialiser that throws leaves the static unset, and the next call tries again.
void RegisterTileTypes() {
  static const bool done = [] {
    host::RegisterRenderTypes();
    MapCellData::Register();
    return true;
  }();
  (void)done;
}

}  // namespace KVL::WorldMap
