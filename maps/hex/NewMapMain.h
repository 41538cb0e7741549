// Root component of the 3D hex map scene: the cell set, weather channels, snapshots and trees.
#pragma once

#include <cstdint>
#include <memory>

#include "host/object/GameObject.h"
#include "host/object/ScriptComponent.h"
#include "maps/hex/HexScene.h"

namespace WorldMap {

class NewMapMain : public host::ScriptComponent {
  KVL_HOST_TYPE("WorldMap.NewMapMain")

 public:
  // The last root that woke; empty once that root is gone, so no reader sees a dead scene.
  static inline std::weak_ptr<NewMapMain> mNewMapMain;
  static std::shared_ptr<NewMapMain> Live() { return mNewMapMain.lock(); }

  std::shared_ptr<host::GameObject> point;
  int32_t HexSceneSign = 0;

  std::unique_ptr<HexScene> scene;

 protected:
  void Awake() override;
};

}  // namespace WorldMap
