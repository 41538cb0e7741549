// The world map scene's process-wide state, and the reset the root object runs at every start.
#pragma once

#include <cstdint>
#include <memory>

#include "host/object/ScriptComponent.h"

namespace KVL::WorldMap {
class WorldMapResManager;
}

class WorldMapMainScene : public host::ScriptComponent {
  KVL_HOST_TYPE("WorldMapMainScene")

 public:
  // The live world map scene; empty while none is live.
  static inline std::weak_ptr<WorldMapMainScene> pBuildPackage;
  static inline int64_t NowChoose = 0;
  static inline double Do_ReqMoveSelfVecEndSign = 0;

  // The world map's resource manager, handed over by the map window.
  std::shared_ptr<KVL::WorldMap::WorldMapResManager> PWorldMapResManager;

  static int64_t GetKey(int64_t uid, int64_t teamid) { return uid * 16 + teamid; }

  // Forgets the map scenes' cached script functions and live scenes; touches no scene object.
  static void Clear();
};
