// The war and practice maps' resource managers: one named tile-map asset each, its blocks and
// the parking of blocks that leave the view.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/LoadAssetCallbacks.h"
#include "host/math/VectorInt.h"
#include "host/object/ScriptComponent.h"
#include "maps/world/IMapCellData.h"
#include "maps/world/MapSpritePool.h"

namespace KVL::WorldMap {

// What the two managers share; each class keeps its own class-wide load flag and instance.
class LogicMapResManager : public host::ScriptComponent {
 public:
  using GameObjectPtr = std::shared_ptr<host::GameObject>;

  std::shared_ptr<IMapCellData> mapCellData;
  std::vector<GameObjectPtr> pSaveTargetPointData;
  std::vector<GameObjectPtr> pSaveObjectData;
  std::vector<GameObjectPtr> pSavePointData;

  int32_t GetmapWidth() const;
  void Load(const std::string& name);
  void LoadAssetSuccessCallbackX(const host::ObjectPtr& asset, const std::string& assetName,
                                 int32_t userData);
  void LoadAssetSuccessCallback(const std::string& assetName, const std::any& asset, float duration,
                                const std::any& userData);
  void LoadAssetFailureCallback(const std::string& assetName,
                                QuarnFramework::Resource::LoadResourceStatus status,
                                const std::string& errorMessage, const std::any& userData);
  // Null (logged) before a map is loaded.
  GameObjectPtr LoadTiled(int32_t tileX, int32_t tileY);
  int32_t GetRegionID(int32_t cellX, int32_t cellY);
  void SetRegionInfo(int32_t cellDataID, const std::string& regionInfo);
  void OnLoadTiled(const std::vector<host::Vector2Int>& pos);
  void CloseAndSaveMapObj(const GameObjectPtr& obj);

 protected:
  virtual int32_t MapId() const = 0;
  // Whether block origins and region cells wrap into one asset of 100 x 200 cells.
  virtual bool Wraps() const = 0;
  virtual const char* DataModule() const = 0;
  virtual const char* WndModule() const = 0;
  virtual bool& LoadFlag() const = 0;
  virtual std::weak_ptr<host::GameObject>& Instance() const = 0;
  // Drops the loaded map of this manager's class.
  virtual void DropMap() const = 0;
  virtual void AfterLoadRequest() {}
  // Parks one sprite object of a block.
  virtual void AddpSaveMapData(const std::shared_ptr<host::Transform>& tran, float i,
                               const std::string& tranparentname) = 0;
  // A fort, battle, safe or defend part of a parked logic cell.
  virtual void HideSpecialPart(const GameObjectPtr& part) = 0;
  // The live map scene's transform; null when none is live.
  virtual host::Transform* LiveSceneTransform() const = 0;
  virtual void RemovePointDataList(const GameObjectPtr& cell) const = 0;
  void StoreAsset(const host::ObjectPtr& asset);

 private:
  uint64_t m_generation = 0;
};

class WarMapResManager final : public LogicMapResManager {
  HOST_CLASS(WarMapResManager, host::ScriptComponent, "KVL.WorldMap.WarMapResManager")

 public:
  static inline bool loadSuccess = false;
  static void RemoveCity();

 protected:
  int32_t MapId() const override { return 2; }
  bool Wraps() const override { return false; }
  const char* DataModule() const override { return "WarMapData"; }
  const char* WndModule() const override { return "UIWarMapWnd"; }
  bool& LoadFlag() const override { return loadSuccess; }
  std::weak_ptr<host::GameObject>& Instance() const override { return MapCellDataObj; }
  void DropMap() const override { RemoveCity(); }
  void AddpSaveMapData(const std::shared_ptr<host::Transform>& tran, float i,
                       const std::string& tranparentname) override;
  void HideSpecialPart(const GameObjectPtr& part) override;
  host::Transform* LiveSceneTransform() const override;
  void RemovePointDataList(const GameObjectPtr& cell) const override;

 private:
  static inline std::weak_ptr<host::GameObject> MapCellDataObj;
};

class PracticeMapResManager final : public LogicMapResManager, public MapSpritePool {
  HOST_CLASS(PracticeMapResManager, host::ScriptComponent, "KVL.WorldMap.PracticeMapResManager")

 public:
  using GameObjectPtr = LogicMapResManager::GameObjectPtr;
  static inline bool loadSuccess = false;
  static void RemoveCity();

 protected:
  int32_t MapId() const override { return 3; }
  bool Wraps() const override { return true; }
  const char* DataModule() const override { return "PracticeMapData"; }
  const char* WndModule() const override { return "UIPracticeMapWnd"; }
  bool& LoadFlag() const override { return loadSuccess; }
  std::weak_ptr<host::GameObject>& Instance() const override { return MapCellDataObj; }
  void DropMap() const override { RemoveCity(); }
  void AfterLoadRequest() override { EnsureTemplate(TransformPtr()); }
  void AddpSaveMapData(const std::shared_ptr<host::Transform>& tran, float i,
                       const std::string& tranparentname) override;
  void HideSpecialPart(const GameObjectPtr& part) override;
  host::Transform* LiveSceneTransform() const override;
  void RemovePointDataList(const GameObjectPtr& cell) const override;

 private:
  void AddpSaveMapData1(const GameObjectPtr& obj) { ParkSprite(obj); }
  static inline std::weak_ptr<host::GameObject> MapCellDataObj;
};

}  // namespace KVL::WorldMap
