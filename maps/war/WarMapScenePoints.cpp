// The war map scene's point state, point pictures and route lines, as the scripts set them.
#include "host/input/Input.h"
#include "host/render/Camera.h"
#include "host/system/Log.h"
#include "maps/MapSceneState.h"
#include "maps/tile/MyLineDrawer.h"
#include "maps/war/MapPointQueries.h"
#include "util/Map2DCamera.h"

using host::Vector3;
using PicPtr = std::shared_ptr<MapCellData::PointPicData>;

// Keeps the scripts' point settings in the loaded map's cell data, looks up point pictures there
// and drives route lines on objects handed in. Cells fetches the data through the manager on each
// call and yields null when there is no manager or its component is of another type. The setters
// that write fields themselves then do nothing, while the query calls pass the possibly null
// pointer on to MapPointQueries. The line methods don't use the cell data, only a child named
// "mLine".
std::shared_ptr<MapCellData> WarMapScene::Cells() const {
  return PWarMapResManager ? std::dynamic_pointer_cast<MapCellData>(PWarMapResManager->mapCellData)
                           : nullptr;
}

void WarMapScene::SetLineRenderer(const ObjPtr& obj, Vector3 from, Vector3 to) {
  if (host::Object::IsNull(obj)) return;
  auto t = obj->GetTransform()->Find("mLine");
  auto line = t ? t->GetGameObject()->GetComponent<MyLineDrawer3D>() : nullptr;
  if (!line) return;
  // Both ends are stored before DoShow, so the line is shown with the new pair.
  line->pa = from;
  line->pb = to;
  line->DoShow();
}

void WarMapScene::SetLineRendererUpdata(const ObjPtr& obj, const ObjPtr& from) {
  if (host::Object::IsNull(obj)) return;
  auto t = obj->GetTransform()->Find("mLine");
  auto line = t ? t->GetGameObject()->GetComponent<MyLineDrawer3D>() : nullptr;
  if (!line) return;
  // A null from clears the stored transform, so the line does not keep the one set by an earlier
  // call.
  line->fromobj = host::Object::IsNull(from) ? nullptr : from->GetTransform();
  line->DoShow();
}

void WarMapScene::SetIsSetBirth(bool bol) {
  MapPointQueries::SetIsSetBirth(Cells(), bol);
}

void WarMapScene::SetColorDataDic(int32_t key, int32_t type) {
  if (auto cells = Cells()) cells->mPointColorDataDic[key] = type;
}

void WarMapScene::RemoveColorDataDic(int32_t key) {
  if (auto cells = Cells()) cells->mPointColorDataDic.erase(key);
}

void WarMapScene::SetBirthType(int32_t type) {
  if (auto cells = Cells()) cells->BirthType = type;
}

void WarMapScene::SetBirthLevelList(const std::vector<int32_t>& list) {
  if (auto cells = Cells()) cells->BirthLevelList = list;
}

PicPtr WarMapScene::GetPointData(int32_t key) const {
  return MapPointQueries::PointData(Cells(), key);
}

PicPtr WarMapScene::GetPointPicData(const std::string& name) const {
  return MapPointQueries::PointPicData(Cells(), name);
}

// Without a camera the result stays in screen pixels instead of world units.
Vector3 WarMapScene::MousePosition() const {
  const Vector3 m = host::Input::mousePosition();
  if (host::Object::IsNull(Map2DCamera::Cam)) return m;
  return Map2DCamera::Cam->ScreenToWorldPoint({m.x, m.y, 0});
}
