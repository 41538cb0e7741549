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

void RegisterTileTypes() {
  static const bool done = [] {
    host::RegisterRenderTypes();
    MapCellData::Register();
    auto& r = host::TypeRegistry::Instance();
    using SC = host::ScriptComponent;
    r.RegisterComponent<DynamicBuildMap, SC>();
    r.RegisterComponent<DynamicBuildWarMap, SC>();
    r.RegisterComponent<DynamicBuildPracticeMap, SC>();
    r.RegisterComponent<TargetPoint, SC>();
    r.RegisterComponent<MonsterLookTo, SC>();
    r.RegisterComponent<Outline2, SC>();
    r.RegisterComponent<KVL::Outline1, SC>();
    r.RegisterComponent<CountyColor, SC>();
    r.RegisterComponent<Map2DCamera, SC>();
    r.RegisterComponent<MyLineDrawer, SC>();
    r.RegisterComponent<MyLineDrawer3D, SC>();
    r.RegisterComponent<MyLineDrawer3DScene, SC>();
    r.RegisterComponent<SpriteWorldSequence, SC>();
    r.RegisterComponent<UIQuickPositionWnd, SC>();
    r.RegisterComponent<UIResourcPointDetailsWnd, SC>();
    r.RegisterComponent<UIResourcePointAndProductionWnd, SC>();
    r.RegisterComponent<UIWorldTrendWnd, SC>();
    r.RegisterComponent<MoveItemClick, SC>();
    r.RegisterComponent<NewMapMiniTextShow, SC>();
    r.RegisterComponent<Move, SC>();
    r.RegisterComponent<OnMouseDrag, SC>();
    return true;
  }();
  (void)done;
}

}  // namespace KVL::WorldMap
