// The practice map scene's point state, point pictures and cell arithmetic.
#include "host/input/Input.h"
#include "host/render/Camera.h"
#include "maps/MapSceneState.h"
#include "maps/war/MapPointQueries.h"
#include "util/Map2DCamera.h"

using PicPtr = std::shared_ptr<MapCellData::PointPicData>;

// Reaches the map's cell data through the scene's resource manager and passes point queries and
// cell arithmetic on to MapPointQueries. Cells is the one way in, and it gives null without a
// manager or when the manager's data is of another type. The setters then do nothing, while the
// sizes read as 0.
std::shared_ptr<MapCellData> PracticeMapScene::Cells() const {
  return PPracticeMapResManager
             ? std::dynamic_pointer_cast<MapCellData>(PPracticeMapResManager->mapCellData)
             : nullptr;
}

void PracticeMapScene::SetIsSetBirth(bool bol) {
  MapPointQueries::SetIsSetBirth(Cells(), bol);
}

// Adds the colour or replaces the one already set for that cell.
void PracticeMapScene::SetColorDataDic(int32_t key, int32_t type) {
  if (auto cells = Cells()) cells->mPointColorDataDic[key] = type;
}

void PracticeMapScene::RemoveColorDataDic(int32_t key) {
  if (auto cells = Cells()) cells->mPointColorDataDic.erase(key);
}

void PracticeMapScene::SetBirthType(int32_t type) {
  if (auto cells = Cells()) cells->BirthType = type;
}

void PracticeMapScene::SetBirthLevelList(const std::vector<int32_t>& list) {
  if (auto cells = Cells()) cells->BirthLevelList = list;
}

PicPtr PracticeMapScene::GetPointData(int32_t key) const {
  return MapPointQueries::PointData(Cells(), key);
}

PicPtr PracticeMapScene::GetPointPicData(const std::string& name) const {
  return MapPointQueries::PointPicData(Cells(), name);
}

int32_t PracticeMapScene::mapWidth() const {
  auto cells = Cells();
  return cells ? cells->mapWidth : 0;
}

int32_t PracticeMapScene::mapHeight() const {
  auto cells = Cells();
  return cells ? cells->mapHeight : 0;
}

int32_t PracticeMapScene::GetPointXYToId(float x, float y) const {
  return MapPointQueries::PointXYToId(mapWidth(), x, y);
}

// With no cell data the width is 0, and the answer is then (0, 0).
host::Vector2 PracticeMapScene::GetIdToPointXY(int32_t id) const {
  return MapPointQueries::IdToPointXY(mapWidth(), id);
}

// World position on the 2D map, or plain screen pixels while its camera is absent; callers cannot
// tell the two apart from the result.
host::Vector3 PracticeMapScene::MousePosition() const {
  const host::Vector3 m = host::Input::mousePosition();
  if (host::Object::IsNull(Map2DCamera::Cam)) return m;
  return Map2DCamera::Cam->ScreenToWorldPoint({m.x, m.y, 0});
}
