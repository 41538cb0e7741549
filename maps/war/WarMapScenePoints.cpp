// The war map scene's point state, point pictures and route lines, as the scripts set them.
#include "host/input/Input.h"
#include "host/render/Camera.h"
#include "host/system/Log.h"
#include "maps/MapSceneState.h"
#include "maps/tile/MyLineDrawer.h"
#include "util/Map2DCamera.h"

using host::Vector3;
using PicPtr = std::shared_ptr<MapCellData::PointPicData>;

std::shared_ptr<MapCellData> WarMapScene::Cells() const {
  return PWarMapResManager ? std::dynamic_pointer_cast<MapCellData>(PWarMapResManager->mapCellData)
                           : nullptr;
}

void WarMapScene::SetLineRenderer(const ObjPtr& obj, Vector3 from, Vector3 to) {
  if (host::Object::IsNull(obj)) return;
  auto t = obj->GetTransform()->Find("mLine");
  auto line = t ? t->GetGameObject()->GetComponent<MyLineDrawer3D>() : nullptr;
  if (!line) return;
  line->pa = from;
  line->pb = to;
  line->DoShow();
}

void WarMapScene::SetLineRendererUpdata(const ObjPtr& obj, const ObjPtr& from) {
  if (host::Object::IsNull(obj)) return;
  auto t = obj->GetTransform()->Find("mLine");
  auto line = t ? t->GetGameObject()->GetComponent<MyLineDrawer3D>() : nullptr;
  if (!line) return;
  line->fromobj = host::Object::IsNull(from) ? nullptr : from->GetTransform();
  line->DoShow();
}

void WarMapScene::SetIsSetBirth(bool bol) {
  auto cells = Cells();
  if (!cells) return;
  if (cells->IsSetBirth && !bol) {
    for (const auto& [id, point] : cells->BirthListDic) {
      (void)id;
      if (!host::Object::IsNull(point) && point->colortype == 1) point->SetColorNo = true;
    }
  }
  cells->IsSetBirth = bol;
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
  auto cells = Cells();
  if (!cells) return nullptr;
  auto layer = cells->layerDataDic.find("Logic");
  // A cell index from the scripts is checked against the layer before it is read.
  if (layer == cells->layerDataDic.end() || key < 0 ||
      static_cast<size_t>(key) >= layer->second.size()) {
    host::Log::Error("GetPointData: cell " + std::to_string(key) + " is outside the map");
    return nullptr;
  }
  const int16_t t = layer->second[static_cast<size_t>(key)];
  if (t == 0) return std::make_shared<MapCellData::PointPicData>("", 7, 1);
  auto name = cells->GetSpriteNameByIdx(t);
  return GetPointPicData(name ? *name : std::string());
}

PicPtr WarMapScene::GetPointPicData(const std::string& name) const {
  if (auto cells = Cells()) {
    auto it = cells->mPointPicDataDic.find(name);
    if (it != cells->mPointPicDataDic.end())
      return std::make_shared<MapCellData::PointPicData>(it->second);
  }
  host::Log::Error("没有录入该地图信息 name = " + name);
  return nullptr;
}

Vector3 WarMapScene::MousePosition() const {
  const Vector3 m = host::Input::mousePosition();
  if (host::Object::IsNull(Map2DCamera::Cam)) return m;
  return Map2DCamera::Cam->ScreenToWorldPoint({m.x, m.y, 0});
}
