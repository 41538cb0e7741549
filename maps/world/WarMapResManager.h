// The war map's resource manager: its sprites park in the world map's pool.
#pragma once

#include <memory>

#include "maps/world/LogicMapResManager.h"

namespace KVL::WorldMap {

// Fits the shared map loading to the war map: it uses map id 2, passes cell coordinates on without
// wrapping, and hands sprites to the world map's manager. The load flag and the reference to the
// installed copy are static, so the static RemoveCity works without a manager.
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
  // Needs both the war scene and the world scene alive; otherwise it logs a warning and leaves the
  // object where it is.
  void AddpSaveMapData(const std::shared_ptr<host::Transform>& tran, float i,
                       const std::string& tranparentname) override;
  // Destroys the part, so a parked war cell no longer has it.
  void HideSpecialPart(const GameObjectPtr& part) override;
  host::Transform* LiveSceneTransform() const override;
  void RemovePointDataList(const GameObjectPtr& cell) const override;

 private:
  static inline std::weak_ptr<host::GameObject> MapCellDataObj;
};

}  // namespace KVL::WorldMap
