// Process-wide state of the war and practice map scenes and map services that the world map's
// reset empties.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "host/object/ScriptComponent.h"
#include "maps/SceneUseList.h"
#include "script/LuaFunctionRef.h"

class WarMapScene : public host::ScriptComponent {
  KVL_HOST_TYPE("WarMapScene")

 public:
  static inline std::weak_ptr<WarMapScene> pBuildPackage;
};

class PracticeMapScene : public host::ScriptComponent {
  KVL_HOST_TYPE("PracticeMapScene")

 public:
  static inline std::weak_ptr<PracticeMapScene> pBuildPackage;
};

// The script functions through which the world map reports own-army moves, looked up once per
// script start.
class Module_WorldMapProxy {
 public:
  using Ref = HostQuarnFramework::Runtime::LuaFunctionRef;
  static inline bool isinit = false;
  static inline Ref sReqMoveSelfVecStart, sReqMoveSelfVecDo, sReqMoveSelfVecEnd, sUpdataMoveSelfVec,
      sMoveHeadOver, sWorldMapOverMove;

  static void Clear() {
    isinit = false;
    for (Ref* r : {&sReqMoveSelfVecStart, &sReqMoveSelfVecDo, &sReqMoveSelfVecEnd,
                   &sUpdataMoveSelfVec, &sMoveHeadOver, &sWorldMapOverMove})
      r->Reset();
  }
};

namespace KVL::WorldMap {
class WarMapResManager {
 public:
  static inline bool loadSuccess = false;
};
}  // namespace KVL::WorldMap
