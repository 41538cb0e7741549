// The practice map's resource manager, which keeps a sprite pool of its own.
#pragma once

#include <memory>

#include "maps/world/LogicMapResManager.h"
#include "maps/world/MapSpritePool.h"

namespace KVL::WorldMap {

// Fits the shared map loading to the practice map: it uses map id 3, repeats the map by wrapping
// cell coordinates, and parks sprites in the pool it inherits. The load flag and the reference to
// the installed copy are static, so there is one practice map at a time and RemoveCity can drop it
// without a manager at hand.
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
  // Runs on every Load; an existing template is kept and only put under this manager again.
  void AfterLoadRequest() override { EnsureTemplate(TransformPtr()); }
  void AddpSaveMapData(const std::shared_ptr<host::Transform>& tran, float i,
                       const std::string& tranparentname) override;
  // Scales the part to zero, so it remains on its cell.
  void HideSpecialPart(const GameObjectPtr& part) override;
  // A null result makes CloseAndSaveMapObj leave cells under their layer.
  host::Transform* LiveSceneTransform() const override;
  void RemovePointDataList(const GameObjectPtr& cell) const override;

 private:
  void AddpSaveMapData1(const GameObjectPtr& obj) { ParkSprite(obj); }
  static inline std::weak_ptr<host::GameObject> MapCellDataObj;
};

}  // namespace KVL::WorldMap
