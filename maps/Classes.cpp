// The registration of every class this layer declares with HOST_CLASS, compiled once here.
#include "host/object/TypeRegistry.h"
#include "maps/SceneUseList.h"
#include "maps/UIMainWorldMapWnd.h"
#include "maps/WorldMapMainScene.h"
#include "maps/hex/MirrorCamera.h"
#include "maps/hex/NewMapMain.h"
#include "maps/hex/UIExploreCardPackageWnd.h"
#include "maps/hex/WidgetRender.h"
#include "maps/hex/WorldBigMapUI.h"
#include "maps/tile/CountyColor.h"
#include "maps/tile/DynamicBuildMap.h"
#include "maps/tile/DynamicBuildWarMap.h"
#include "maps/tile/MapCellData.h"
#include "maps/tile/MapOutline.h"
#include "maps/tile/MapPanelZoom.h"
#include "maps/tile/MoveItemClick.h"
#include "maps/tile/MyLineDrawer.h"
#include "maps/tile/NewMapMiniTextShow.h"
#include "maps/tile/PointData.h"
#include "maps/tile/SpriteWorldSequence.h"
#include "maps/tile/TargetPoint.h"
#include "maps/tile/UIQuickPositionWnd.h"
#include "maps/tile/UIResourcPointDetailsWnd.h"
#include "maps/war/InputCall.h"
#include "maps/war/InputEvent.h"
#include "maps/war/InputEventLook.h"
#include "maps/war/InputFieldCallBack.h"
#include "maps/war/PracticeMapScene.h"
#include "maps/war/PracticeMapWnd.h"
#include "maps/war/WarMapScene.h"
#include "maps/war/WarMapWnd.h"
#include "maps/world/PracticeMapResManager.h"
#include "maps/world/SetTerrain.h"
#include "maps/world/SetTree.h"
#include "maps/world/WarMapResManager.h"
#include "maps/world/WorldMapNPC.h"
#include "maps/world/WorldMapResManager.h"
#include "maps/world/XX.h"

// The entries stand at global scope, so a class in a namespace is written with its full qualified
// name, such as KVL::WorldMap::DynamicBuildMap or WorldMap::NewMapMain. Each name must be declared
// by one of the headers above, and a header may declare several of the classes, so the two lists
// do not pair up one to one. The entries are sorted by full name, with ":" ahead of letters:
// WorldMap::WidgetRender1 comes before WorldMapMainScene. Keeping that order makes a missing or
// doubled entry easy to spot. When a class is renamed or moved to another namespace, its entry has
// to change with it.
HOST_CLASS_DEFINE(CountyColor)
HOST_CLASS_DEFINE(DoubleFingersDis)
HOST_CLASS_DEFINE(InputCall)
HOST_CLASS_DEFINE(InputEvent)
HOST_CLASS_DEFINE(InputEventLook)
HOST_CLASS_DEFINE(InputFieldCallBack)
HOST_CLASS_DEFINE(KVL::Outline1)
HOST_CLASS_DEFINE(KVL::WorldMap::DynamicBuildMap)
HOST_CLASS_DEFINE(KVL::WorldMap::DynamicBuildPracticeMap)
HOST_CLASS_DEFINE(KVL::WorldMap::DynamicBuildWarMap)
HOST_CLASS_DEFINE(KVL::WorldMap::PracticeMapResManager)
HOST_CLASS_DEFINE(KVL::WorldMap::WarMapResManager)
HOST_CLASS_DEFINE(KVL::WorldMap::WorldMapResManager)
HOST_CLASS_DEFINE(MapCellData)
HOST_CLASS_DEFINE(MapSpriteInfo)
HOST_CLASS_DEFINE(MirrorCamera)
HOST_CLASS_DEFINE(MonsterLookTo)
HOST_CLASS_DEFINE(Move)
HOST_CLASS_DEFINE(MoveItemClick)
HOST_CLASS_DEFINE(MyLineDrawer)
HOST_CLASS_DEFINE(MyLineDrawer3D)
HOST_CLASS_DEFINE(MyLineDrawer3DScene)
HOST_CLASS_DEFINE(NewMapMiniTextShow)
HOST_CLASS_DEFINE(OnMouseDrag)
HOST_CLASS_DEFINE(Outline2)
HOST_CLASS_DEFINE(PointData)
HOST_CLASS_DEFINE(PracticeMapScene)
HOST_CLASS_DEFINE(PracticeMapWnd)
HOST_CLASS_DEFINE(SceneObjSetActive)
HOST_CLASS_DEFINE(SceneUseList)
HOST_CLASS_DEFINE(SetTerrain)
HOST_CLASS_DEFINE(SetTree)
HOST_CLASS_DEFINE(SetTreeMain)
HOST_CLASS_DEFINE(SpriteWorldSequence)
HOST_CLASS_DEFINE(TargetPoint)
HOST_CLASS_DEFINE(UIExploreCardPackageWnd)
HOST_CLASS_DEFINE(UIMainWorldMapWnd)
HOST_CLASS_DEFINE(UIQuickPositionWnd)
HOST_CLASS_DEFINE(UIResourcPointDetailsWnd)
HOST_CLASS_DEFINE(UIResourcePointAndProductionWnd)
HOST_CLASS_DEFINE(UIWorldTrendWnd)
HOST_CLASS_DEFINE(WarMapScene)
HOST_CLASS_DEFINE(WarMapWnd)
HOST_CLASS_DEFINE(WorldBigMapUI)
HOST_CLASS_DEFINE(WorldMap::NewMapMain)
HOST_CLASS_DEFINE(WorldMap::WidgetRender)
HOST_CLASS_DEFINE(WorldMap::WidgetRender1)
HOST_CLASS_DEFINE(WorldMapMainScene)
HOST_CLASS_DEFINE(WorldMapNPC)
HOST_CLASS_DEFINE(XX)
