// The map scenes' point registries as the resource managers reach them.
#include "maps/MapSceneState.h"

#include "host/system/Log.h"

// Forwards the removal of a point's data to the live scene of the class. Each static call locks
// its own weak pBuildPackage, so a missing or destroyed scene gives a warning and nothing is
// removed.
void WarMapScene::RemovePointDataList(const std::shared_ptr<host::GameObject>& obj) {
  auto scene = pBuildPackage.lock();
  if (host::Object::IsNull(scene)) {
    host::Log::Warning("PointDataList == null");
    return;
  }
  scene->RemovePointData(obj);
}

void PracticeMapScene::RemovePointDataList(const std::shared_ptr<host::GameObject>& obj) {
  auto scene = pBuildPackage.lock();
  if (host::Object::IsNull(scene)) {
    host::Log::Warning("PointDataList == null");
    return;
  }
  scene->RemovePointData(obj);
}
