// The practice map's block parking and its live scene.
#include "maps/world/PracticeMapResManager.h"

#include "host/system/Log.h"
#include "maps/war/PracticeMapScene.h"

namespace KVL::WorldMap {

void PracticeMapResManager::RemoveCity() {
  // A broken asset's copy is in place without having loaded; it goes all the same.
  loadSuccess = false;
  if (auto inst = MapCellDataObj.lock()) host::Object::Destroy(inst);
  MapCellDataObj.reset();
}

void PracticeMapResManager::AddpSaveMapData(const std::shared_ptr<host::Transform>& tran, float,
                                            const std::string&) {
  auto scene = PracticeMapScene::pBuildPackage.lock();
  if (host::Object::IsNull(scene)) {
    host::Log::Warning("PracticeMapScene == null");
    return;
  }
  if (!host::Object::IsNull(scene->PPracticeMapResManager))
    tran->SetParent(scene->PPracticeMapResManager->TransformPtr());
  tran->GetGameObject()->SetName("save");
  AddpSaveMapData1(tran->GetGameObject());
}

void PracticeMapResManager::HideSpecialPart(const GameObjectPtr& part) {
  part->GetTransform()->SetLocalScale({0, 0, 0});
}

host::Transform* PracticeMapResManager::LiveSceneTransform() const {
  auto scene = PracticeMapScene::pBuildPackage.lock();
  return host::Object::IsNull(scene) ? nullptr : scene->TransformPtr();
}

void PracticeMapResManager::RemovePointDataList(const GameObjectPtr& cell) const {
  PracticeMapScene::RemovePointDataList(cell);
}

}  // namespace KVL::WorldMap
