// Process-wide state of the war and practice map scenes and map services that the world map's
// reset empties.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "host/object/ScriptComponent.h"
#include "maps/Module_WorldMapProxy.h"
#include "maps/SceneUseList.h"
#include "maps/world/WarMapResManager.h"

// The scene parts the resource managers reach: the live instance, its manager and its point
// registry. The scenes' own behaviour lives with their builders.
class WarMapScene : public host::ScriptComponent {
  KVL_HOST_TYPE("WarMapScene")

 public:
  static inline std::weak_ptr<WarMapScene> pBuildPackage;
  std::shared_ptr<KVL::WorldMap::WarMapResManager> PWarMapResManager;

  // Forgets the object's point data in the live scene; warns when no scene is live.
  static void RemovePointDataList(const std::shared_ptr<host::GameObject>& obj);

 protected:
  virtual void RemovePointData(const std::shared_ptr<host::GameObject>&) {}
};

class PracticeMapScene : public host::ScriptComponent {
  KVL_HOST_TYPE("PracticeMapScene")

 public:
  static inline std::weak_ptr<PracticeMapScene> pBuildPackage;
  std::shared_ptr<KVL::WorldMap::PracticeMapResManager> PPracticeMapResManager;

  static void RemovePointDataList(const std::shared_ptr<host::GameObject>& obj);

 protected:
  virtual void RemovePointData(const std::shared_ptr<host::GameObject>&) {}
};
