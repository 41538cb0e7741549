// The war and practice map scenes' shared setup, registries, minimap frame and point state.
#include "maps/war/LogicMapScene.h"

#include <cmath>

#include "host/input/Input.h"
#include "host/render/Renderer.h"
#include "host/system/Log.h"
#include "maps/tile/MyLineDrawer.h"
#include "maps/war/MapPointQueries.h"
#include "util/Map2DCamera.h"
#include "util/PublicFunction.h"

using host::Vector2;
using host::Vector3;
using PicPtr = std::shared_ptr<MapCellData::PointPicData>;

namespace {

// Holds the state the map scenes share and connects it with the tile map of the current manager.
// SetupPoints empties and refills the registries, the point-state setters write into the cell data
// that Cells finds, and the cell queries pass that data on to MapPointQueries. Without a manager
// Cells gives null, so the setters do nothing and the map size reads as 0. Map y grows downwards
// while the world's z runs negative.
constexpr int kReadyContainers = 37;

std::shared_ptr<host::Transform> FindTran(const std::string& path) {
  return KVL::PublicFunction::GetComponentByLocalPath<host::Transform>(nullptr, path);
}

}  // namespace

void LogicMapScene::SetupPoints(const std::shared_ptr<KVL::WorldMap::LogicMapResManager>& man,
                                void (*addPoint)(const ObjPtr&)) {
  if (man) {
    if (auto cells = std::dynamic_pointer_cast<MapCellData>(man->mapCellData)) {
      // This data belongs to the manager rather than the scene, so entries from an earlier setup
      // would otherwise remain. The picture records in mPointPicDataDic are kept, since
      // PointPicData looks names up there.
      cells->mPointDataDic.clear();
      cells->mPointColorDataDic.clear();
      cells->mPointPicKeyDataDic.clear();
      cells->BirthListDic.clear();
    }
  }
  DefendMain = FindTran("DefendMain");
  Defend = FindTran("Defend");
  Safe = FindTran("Safe");
  FortMain = FindTran("FortMain");
  Fort = FindTran("Fort");
  Battle = FindTran("Battle");
  CityMainBuild = FindTran("CityMainBuild");
  CloudFrom = FindTran("FromCloud");
  CloudTo = FindTran("ToCloud");
  if (mPoint) mPoint->GetGameObject()->SetActive(false);
  // Has to come before the loop over PointDataList, which registers the scene's points anew.
  PointDataDic.clear();
  if (!man) return;  // nothing to prepare the pools of
  man->pSaveTargetPointData.clear();
  man->pSaveObjectData.clear();
  man->pSavePointData.clear();
  for (int i = 0; i < kReadyContainers; ++i) {
    auto box = host::GameObject::Create("saveLogicOther");
    box->GetTransform()->SetParent(GetTransform(), false);
    man->pSaveObjectData.push_back(box);
  }
  if (auto list = FindTran("PointDataList")) {
    for (int i = 0; i < list->ChildCount(); ++i) {
      auto child = list->GetChild(i)->GetGameObject();
      addPoint(child);
      man->pSavePointData.push_back(child);
    }
  }
}

void LogicMapScene::ClampMapUI(bool released) {
  host::Vector2 p = MapUITran->GetAnchoredPosition();
  const host::Vector2 size = MapUITran->GetSizeDelta();
  auto* parent = dynamic_cast<host::RectTransform*>(MapUITran->ParentPtr());
  const host::Rect pr = parent ? parent->GetRect() : host::Rect{};
  const host::Vector2 r{pr.width, pr.height};
  if (released) {
    // Slightly more than half the size, so a frame that dragging has pushed against an edge does
    // not start a flight. For a frame 100 wide in a parent 400 wide, dragging clamps x to 50..350,
    // while a flight needs x between 51 and 349.
    const host::Vector2 h = size * 0.51f;
    if (h.x < p.x && p.x < r.x - h.x && h.y - r.y < p.y && p.y < -h.y && MapUIMovIndex != 0) {
      mFlyMove = true;
      // MapUIMovIndex is the number of minimap units per world unit: at 2, a frame at (80, -60)
      // flies to x = 40, z = -30. The test for zero above guards this division.
      mFlyVector3 = {p.x / MapUIMovIndex, 0, p.y / MapUIMovIndex};
    }
    // Sent on every release, whether or not a flight starts.
    ReportMapMoveOver();
    return;
  }
  const host::Vector2 h = size * 0.5f;
  bool fixed = false;
  if (p.x <= h.x) {
    p.x = h.x, fixed = true;
  } else if (p.x >= r.x - h.x) {
    p.x = r.x - h.x, fixed = true;
  }
  // y runs from 0 at the top down to minus the parent's height, so a frame 100 high in a parent
  // 300 high stays between -50 and -250.
  if (p.y >= -h.y) {
    p.y = -h.y, fixed = true;
  } else if (p.y <= h.y - r.y) {
    p.y = h.y - r.y, fixed = true;
  }
  if (fixed) MapUITran->SetAnchoredPosition(p);
  auto go = MapUITran->GetGameObject();
  // The frame is hidden while it is held at an edge and shown again once inside. Equal values mean
  // the current state is the wrong one, so SetActive runs only on a change.
  if (go->ActiveSelf() == fixed) go->SetActive(!fixed);
}

// The rig is the camera's parent; a missing camera or a camera without a parent gives null.
std::shared_ptr<host::Transform> LogicMapScene::Rig() const {
  if (host::Object::IsNull(ScenesCamera)) return nullptr;
  host::Transform* p = ScenesCamera->TransformPtr()->ParentPtr();
  return p ? p->SharedAs<host::Transform>() : nullptr;
}

Vector3 LogicMapScene::Clamp(Vector3 p) const {
  float x = std::max(std::min(p.x, max_xy.x), min_xy.x);
  // The z bounds are swapped compared with x, because min_xy.y is the larger number. With the
  // default bounds, (1200, 7, 0) becomes (990, 0, -5).
  float z = std::min(std::max(p.z, max_xy.y), min_xy.y);
  return {x, 0, z};
}

void LogicMapScene::SetmFlyVector3(float x, float y) {
  if (!host::Object::IsNull(LookNPC)) return;
  // mFlyVector3 keeps the target as given; only the rig's position is clamped.
  mFlyVector3 = {x, 0, -y};
  if (auto rig = Rig()) rig->SetPosition(Clamp(mFlyVector3));
}

void LogicMapScene::BuildNPC(int64_t key, const ObjPtr& obj, const ObjPtr& ui, int32_t colortype) {
  if (host::Object::IsNull(obj)) return;
  // The colour is stored under the outer object, while NPCListDic may hold its "Mod" child, so an
  // object taken from there need not be a key of ColorLine.
  ColorLine[obj] = colortype;
  auto mod = obj->GetTransform()->Find("Mod");
  NPCListDic[key] = mod ? mod->GetGameObject() : obj;
  NPCUIListDic[key] = ui;
}

void LogicMapScene::AddPointTo(const std::shared_ptr<LogicMapScene>& live,
                               const ObjPtr& sPointData) {
  if (host::Object::IsNull(live)) {
    host::Log::Warning("PointDataList == null");
    return;
  }
  if (host::Object::IsNull(sPointData)) return;
  // Adding the same object again replaces its entry, so repeated calls do no harm.
  live->PointDataDic[sPointData] = sPointData->GetComponent<PointData>();
}

void LogicMapScene::RemovePointFrom(const std::shared_ptr<LogicMapScene>& live, const ObjPtr& obj) {
  if (host::Object::IsNull(live)) {
    host::Log::Warning("PointDataList == null");
    return;
  }
  live->RemovePointData(obj);
}

// Works for an object that was never registered too: its PointData is then taken from the object
// itself and cleared.
void LogicMapScene::RemovePointData(const ObjPtr& obj) {
  auto it = PointDataDic.find(obj);
  std::shared_ptr<PointData> point =
      it != PointDataDic.end()
          ? it->second
          : (host::Object::IsNull(obj) ? nullptr : obj->GetComponent<PointData>());
  if (!host::Object::IsNull(point)) point->Clear();
  if (it != PointDataDic.end()) PointDataDic.erase(it);
}

// Gives null both without a manager and when the manager's cell data is of another type, so each
// caller has to test the result.
std::shared_ptr<MapCellData> LogicMapScene::Cells() const {
  auto* man = Manager();
  return man ? std::dynamic_pointer_cast<MapCellData>(man->mapCellData) : nullptr;
}

void LogicMapScene::SetLineRenderer(const ObjPtr& obj, Vector3 from, Vector3 to) {
  if (host::Object::IsNull(obj)) return;
  auto t = obj->GetTransform()->Find("mLine");
  auto line = t ? t->GetGameObject()->GetComponent<MyLineDrawer3D>() : nullptr;
  if (!line) return;
  line->pa = from;
  line->pb = to;
  line->DoShow();
}

void LogicMapScene::SetLineRendererUpdata(const ObjPtr& obj, const ObjPtr& from) {
  if (host::Object::IsNull(obj)) return;
  auto t = obj->GetTransform()->Find("mLine");
  auto line = t ? t->GetGameObject()->GetComponent<MyLineDrawer3D>() : nullptr;
  if (!line) return;
  // A null from detaches the line's start from the object it followed.
  line->fromobj = host::Object::IsNull(from) ? nullptr : from->GetTransform();
  line->DoShow();
}

void LogicMapScene::SetIsSetBirth(bool bol) {
  MapPointQueries::SetIsSetBirth(Cells(), bol);
}

void LogicMapScene::SetColorDataDic(int32_t key, int32_t type) {
  if (auto cells = Cells()) cells->mPointColorDataDic[key] = type;
}

void LogicMapScene::RemoveColorDataDic(int32_t key) {
  if (auto cells = Cells()) cells->mPointColorDataDic.erase(key);
}

void LogicMapScene::SetBirthType(int32_t type) {
  if (auto cells = Cells()) cells->BirthType = type;
}

void LogicMapScene::SetBirthLevelList(const std::vector<int32_t>& list) {
  if (auto cells = Cells()) cells->BirthLevelList = list;
}

PicPtr LogicMapScene::GetPointData(int32_t key) const {
  return MapPointQueries::PointData(Cells(), key);
}

PicPtr LogicMapScene::GetPointPicData(const std::string& name) const {
  return MapPointQueries::PointPicData(Cells(), name);
}

Vector3 LogicMapScene::MousePosition() const {
  const Vector3 m = host::Input::mousePosition();
  // Without the map camera the caller gets the raw screen position, not a world point.
  if (host::Object::IsNull(Map2DCamera::Cam)) return m;
  return Map2DCamera::Cam->ScreenToWorldPoint({m.x, m.y, 0});
}

int32_t LogicMapScene::mapWidth() const {
  auto cells = Cells();
  // With a width of 0, GetPointXYToId returns just the truncated x, and GetIdToPointXY logs an
  // error and returns (0, 0).
  return cells ? cells->mapWidth : 0;
}

int32_t LogicMapScene::mapHeight() const {
  auto cells = Cells();
  return cells ? cells->mapHeight : 0;
}

int32_t LogicMapScene::GetPointXYToId(float x, float y) const {
  return MapPointQueries::PointXYToId(mapWidth(), x, y);
}

Vector2 LogicMapScene::GetIdToPointXY(int32_t id) const {
  return MapPointQueries::IdToPointXY(mapWidth(), id);
}

std::vector<float> LogicMapScene::GetMinXY(float x, float y, const std::vector<int32_t>& lx,
                                           const std::vector<int32_t>& ly) {
  std::vector<float> best{0, 0};
  double bestD = 1000;
  // Candidates without both coordinates are skipped rather than read past the end.
  const size_t n = std::min(lx.size(), ly.size());
  for (size_t i = 0; i < n; ++i) {
    const double dx = static_cast<double>(x) - lx[i], dz = static_cast<double>(y) - ly[i];
    const double d = std::sqrt(dx * dx + dz * dz);
    // The strict comparison keeps the earlier candidate on a tie: from (0, 0), both (3, 4) and (5,
    // 0) are 5 away, and whichever is listed first is returned.
    if (d < bestD) {
      best = {static_cast<float>(lx[i]), static_cast<float>(ly[i])};
      bestD = d;
    }
  }
  return best;
}
