// The war map's block parking and its live scene.
#include "maps/world/WarMapResManager.h"

#include "host/system/Log.h"
#include "maps/WorldMapMainScene.h"
#include "maps/war/WarMapScene.h"
#include "maps/world/WorldMapResManager.h"

namespace KVL::WorldMap {

void WarMapResManager::RemoveCity() {
  // A broken asset's copy is in place without having loaded; it goes all the same.
  loadSuccess = false;
  if (auto inst = MapCellDataObj.lock()) host::Object::Destroy(inst);
  MapCellDataObj.reset();
}

void WarMapResManager::AddpSaveMapData(const std::shared_ptr<host::Transform>& tran, float,
                                       const std::string&) {
  auto scene = WarMapScene::pBuildPackage.lock();
  if (host::Object::IsNull(scene)) {
    host::Log::Warning("WarMapScene == null");
    return;
  }
  // The war map keeps no pool of its own: its sprites go to the world map's.
  auto world = WorldMapMainScene::pBuildPackage.lock();
  if (host::Object::IsNull(world) || host::Object::IsNull(world->PWorldMapResManager)) {
    host::Log::Warning("WorldMapMainScene == null");
    return;
  }
  if (!host::Object::IsNull(scene->PWarMapResManager))
    tran->SetParent(scene->PWarMapResManager->TransformPtr());
  tran->GetGameObject()->SetName("save");
  world->PWorldMapResManager->AddpSaveMapData(tran->GetGameObject());
}

void WarMapResManager::HideSpecialPart(const GameObjectPtr& part) {
  host::Object::Destroy(part);
}

host::Transform* WarMapResManager::LiveSceneTransform() const {
  auto scene = WarMapScene::pBuildPackage.lock();
  return host::Object::IsNull(scene) ? nullptr : scene->TransformPtr();
}

void WarMapResManager::RemovePointDataList(const GameObjectPtr& cell) const {
  WarMapScene::RemovePointDataList(cell);
}

}  // namespace KVL::WorldMap
