// The world map's tile-map assets and the pools of parked map objects.
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/LoadAssetCallbacks.h"
#include "host/math/VectorInt.h"
#include "host/object/ScriptComponent.h"
#include "maps/world/IMapCellData.h"
#include "maps/world/MapSpritePool.h"

namespace KVL::WorldMap {

class WorldMapResManager : public host::ScriptComponent, public MapSpritePool {
  HOST_CLASS(WorldMapResManager, host::ScriptComponent, "KVL.WorldMap.WorldMapResManager")

 public:
  using GameObjectPtr = MapSpritePool::GameObjectPtr;

  bool loadSuccess = false;
  std::vector<GameObjectPtr> pSaveTargetPointData;
  std::vector<GameObjectPtr> pSaveObjectData;

  void Load();
  void LoadAssetSuccessCallbackX(const host::ObjectPtr& asset, const std::string& assetName,
                                 int32_t userData);
  void LoadAssetSuccessCallback(const std::string& assetName, const std::any& asset, float duration,
                                const std::any& userData);
  void LoadAssetFailureCallback(const std::string& assetName,
                                QuarnFramework::Resource::LoadResourceStatus status,
                                const std::string& errorMessage, const std::any& userData);
  // The root of block (tileX, tileY); null (logged) outside the loaded map.
  GameObjectPtr LoadTiled(int32_t tileX, int32_t tileY);
  int32_t GetRegionID(int32_t cellX, int32_t cellY);
  void SetRegionInfo(int32_t cellDataID, const std::string& regionInfo);
  void SetRegionHaveLock(int32_t cellDataID, const std::string& regionInfo);
  void DoNowUnLock(int32_t key);
  void OnLoadTiled(const std::vector<host::Vector2Int>& pos);
  void OnClickMonster(int32_t teamid, int32_t monsterID, int32_t preciousID);
  void OnClickPreciousAlone(int32_t preciousAloneID);
  void AddpSaveMapData(const GameObjectPtr& obj);
  void CloseAndSaveMapObj(const GameObjectPtr& obj);

  // Loaded asset by key (column + 4 row); null when not loaded.
  IMapCellData* CellData(int32_t key) const;
  size_t LoadedCount() const { return mapCellDataDic.size(); }

 private:
  static constexpr int32_t MapBigTiledRow = 4;
  static constexpr int32_t MapBigTiledCol = 4;
  static constexpr int32_t OneTiledRow = 200;
  static constexpr int32_t OneTiledCol = 100;
  static constexpr int32_t ShowCellRow = 10;
  static constexpr int32_t ShowCellCol = 5;

  host::Routine DoLoad(uint64_t generation);
  host::Routine DoLoadAssetSuccessCallback();
  // Stores an instantiated asset; the first time the table fills, starts the completion step.
  void StoreAsset(const host::ObjectPtr& asset, int32_t key);
  // The asset holding global cell (x, y); null for cells outside the map or not loaded.
  IMapCellData* AssetOfCell(int32_t x, int32_t y) const;

  std::map<int32_t, std::shared_ptr<IMapCellData>> mapCellDataDic;
  std::map<std::string, bool> mapbgdic;
  host::RoutineHandle m_loadLoop;
  uint64_t m_generation = 0;
  bool m_completing = false;
};

}  // namespace KVL::WorldMap
