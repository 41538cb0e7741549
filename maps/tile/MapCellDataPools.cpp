// Where a block's objects come from: the live resource manager of its map, or pools of the
// asset's own.
#include "maps/MapSceneState.h"
#include "maps/WorldMapMainScene.h"
#include "maps/tile/MapBlockPools.h"
#include "maps/tile/MapCellData.h"
#include "maps/world/WarMapResManager.h"
#include "maps/world/WorldMapResManager.h"

using KVL::WorldMap::MapBlockLists;
using KVL::WorldMap::MapBlockPools;
using ObjPtr = std::shared_ptr<host::GameObject>;

namespace {

// The live manager's cell pool, when it can make a cell object.
std::function<ObjPtr(const ObjPtr&)> SpritePoolOf(KVL::WorldMap::MapSpritePool* pool,
                                                  std::function<ObjPtr(const ObjPtr&)> fallback) {
  if (!pool) return fallback;
  return [pool, fallback](const ObjPtr& parent) {
    ObjPtr obj = pool->GetListObj(parent ? parent->GetTransform() : nullptr);
    return obj ? obj : fallback(parent);
  };
}

}  // namespace

MapBlockLists MapCellData::ResolvePools(int32_t map) {
  if (!m_ownPools) m_ownPools = std::make_shared<MapBlockPools>();
  if (host::Object::IsNull(m_ownPools->spriteTemplate))
    m_ownPools->spriteTemplate = cloneSpriteRenderer;
  auto registered = MapBlockPools::ForMap(map);
  if (registered) {
    if (host::Object::IsNull(registered->spriteTemplate))
      registered->spriteTemplate = cloneSpriteRenderer;
    return registered->View();
  }
  MapBlockLists v = m_ownPools->View();
  auto own = v.getCell;
  auto world = WorldMapMainScene::pBuildPackage.lock();
  KVL::WorldMap::WorldMapResManager* worldMan = world ? world->PWorldMapResManager.get() : nullptr;
  // The world and war maps park their cells in the world manager's pool, the practice map in
  // its own manager's.
  if (map == 1 && worldMan) {
    v.roots = &worldMan->pSaveTargetPointData;
    v.boxes = &worldMan->pSaveObjectData;
    v.points = nullptr;
    v.getCell = SpritePoolOf(worldMan, own);
    v.cellCount = [worldMan] { return worldMan->pSaveMapDataList.size(); };
  } else if (map == 2) {
    auto scene = WarMapScene::pBuildPackage.lock();
    if (auto* man = scene ? scene->PWarMapResManager.get() : nullptr) {
      v.roots = &man->pSaveTargetPointData;
      v.boxes = &man->pSaveObjectData;
      v.points = &man->pSavePointData;
    }
    if (worldMan) {
      v.getCell = SpritePoolOf(worldMan, own);
      v.cellCount = [worldMan] { return worldMan->pSaveMapDataList.size(); };
    }
  } else if (map == 3) {
    auto scene = PracticeMapScene::pBuildPackage.lock();
    if (auto* man = scene ? scene->PPracticeMapResManager.get() : nullptr) {
      v.roots = &man->pSaveTargetPointData;
      v.boxes = &man->pSaveObjectData;
      v.points = &man->pSavePointData;
      v.getCell = SpritePoolOf(man, own);
      v.cellCount = [man] { return man->pSaveMapDataList.size(); };
    }
  }
  return v;
}
