// The war map scene's registries of units, markers and points, its point arithmetic, its setup
// and the war map window's side.
#include <cmath>
#include <limits>

#include "host/math/Mathf.h"
#include "host/render/Renderer.h"
#include "host/system/Log.h"
#include "maps/MapSceneState.h"
#include "maps/tile/DynamicBuildWarMap.h"
#include "maps/tile/MapCellData.h"
#include "maps/war/BridgeReport.h"
#include "maps/war/MapPointQueries.h"
#include "script/LuaComponent.h"
#include "util/PublicFunction.h"

using host::Vector2;
using host::Vector3;
using HostQuarnFramework::Runtime::LuaComponent;

namespace {

void Show(const std::shared_ptr<host::Transform>& t, bool show) {
  if (!host::Object::IsNull(t)) t->GetGameObject()->SetActive(show);
}

std::shared_ptr<host::Transform> FindTran(const std::string& path) {
  return KVL::PublicFunction::GetComponentByLocalPath<host::Transform>(nullptr, path);
}

// The number of empty holder objects InitData creates for the manager's object pool.
constexpr int kReadyContainers = 37;

}  // namespace

// Camera moves go through the camera's parent, which leaves the camera's own local placement
// alone. The result is null without a camera or without a parent, so callers must test it.
std::shared_ptr<host::Transform> WarMapScene::Rig() const {
  if (host::Object::IsNull(ScenesCamera)) return nullptr;
  host::Transform* p = ScenesCamera->TransformPtr()->ParentPtr();
  return p ? p->SharedAs<host::Transform>() : nullptr;
}

// Scene objects are looked up even with a null manager; only the tables, the pools and the point
// registration need one.
void WarMapScene::InitData(const std::shared_ptr<KVL::WorldMap::WarMapResManager>& man) {
  if (man) {
    // These tables exist only on MapCellData, so any other kind of cell data is left as it is.
    // They are emptied before points are registered again.
    if (auto cells = std::dynamic_pointer_cast<MapCellData>(man->mapCellData)) {
      cells->mPointDataDic.clear();
      cells->mPointColorDataDic.clear();
      cells->mPointPicKeyDataDic.clear();
      cells->BirthListDic.clear();
    }
  }
  // This must come before the PointDataList loop below, whose static AddPointDataList reaches the
  // scene through this pointer.
  pBuildPackage = SharedAs<WarMapScene>();
  MouseSpeed = 0.05f;
  mDynamicBuildWarMap =
      KVL::PublicFunction::GetComponentByLocalPath<KVL::WorldMap::DynamicBuildWarMap>(
          nullptr, "CameraWarPath");
  if (mDynamicBuildWarMap) ScenesCamera = mDynamicBuildWarMap->m_cam;
  mPoint = KVL::PublicFunction::GetComponentByLocalPath<host::SpriteRenderer>(nullptr, "WarPoint");
  NowChoose = FindTran("WarNowChoose");
  Model = FindTran("WarNPCList/WarModel");
  ModelY = FindTran("WarNPCList/WarModelY");
  ModelD = FindTran("WarNPCList/WarModelD");
  ModelSphere = FindTran("WarModelSphere");
  WarMainFlag = FindTran("WarMainFlag");
  WarSign = FindTran("WarSign");
  for (const auto& t : {Model, ModelY, ModelD, ModelSphere}) Show(t, false);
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
  PWarMapResManager = man;
  PointDataDic.clear();
  if (!man) return;  // nothing to prepare the pools of
  // Emptied before filling, so a second setup with the same manager ends with 37 holders and not
  // 74.
  man->pSaveTargetPointData.clear();
  man->pSaveObjectData.clear();
  man->pSavePointData.clear();
  for (int i = 0; i < kReadyContainers; ++i) {
    auto box = host::GameObject::Create("saveLogicOther");
    box->GetTransform()->SetParent(GetTransform(), false);
    man->pSaveObjectData.push_back(box);
  }
  if (auto list = FindTran("PointDataList")) {
    // Each child goes to two places: the registry that DoFrame steps and the manager's list of
    // points.
    for (int i = 0; i < list->ChildCount(); ++i) {
      auto child = list->GetChild(i)->GetGameObject();
      AddPointDataList(child);
      man->pSavePointData.push_back(child);
    }
  }
  host::Log::Info("加载地图 长 = " + std::to_string(mapHeight()) +
                  "宽 = " + std::to_string(mapWidth()));
}

// Colour is stored under the outer object, but the unit is stored as its Mod child when it has
// one. That is why RemoveNPC and SetLookNPC look for EntWhere on the unit's parent.
void WarMapScene::BuildNPC(int64_t key, const ObjPtr& obj, const ObjPtr& ui, int32_t colortype) {
  if (host::Object::IsNull(obj)) return;
  ColorLine[obj] = colortype;
  auto mod = obj->GetTransform()->Find("Mod");
  NPCListDic[key] = mod ? mod->GetGameObject() : obj;
  NPCUIListDic[key] = ui;
}

void WarMapScene::RemoveNPC(int64_t key) {
  auto unit = NPCListDic.find(key);
  auto label = NPCUIListDic.find(key);
  if (unit == NPCListDic.end() || label == NPCUIListDic.end()) return;
  if (!host::Object::IsNull(unit->second) && !host::Object::IsNull(WarSign)) {
    host::Transform* parent = unit->second->TransformPtr()->ParentPtr();
    // The marker is detached only when it hangs on this very unit, so removing another unit leaves
    // it in place.
    if (parent && parent->Find("EntWhere/WarSign")) {
      WarSign->SetParent(nullptr);
      Show(WarSign, false);
    }
  }
  NPCListDic.erase(unit);
  NPCUIListDic.erase(label);
}

void WarMapScene::BuildSynchro(int64_t key, const ObjPtr& obj, const ObjPtr& ui) {
  SynchroListDic[key] = obj;
  SynchroUIListDic[key] = ui;
}

// Both maps must hold the key; otherwise nothing is erased.
void WarMapScene::RemoveSynchro(int64_t key) {
  if (!SynchroListDic.count(key) || !SynchroUIListDic.count(key)) return;
  SynchroListDic.erase(key);
  SynchroUIListDic.erase(key);
}

void WarMapScene::SetLookNPC(int64_t key, bool, bool isself, bool isour) {
  auto it = NPCListDic.find(key);
  if (it == NPCListDic.end() || host::Object::IsNull(it->second)) return;
  LookNPC = it->second;
  const Vector3 p = LookNPC->GetTransform()->GetPosition();
  // The row is sent first, as minus z, matching SetmFlyVector3, which stores a row y as z = -y.
  BridgeReport("UI.WarMapWnd", "SendWatch", -p.z, p.x);
  if (host::Object::IsNull(WarSign) || host::Object::IsNull(LookNPC)) return;
  host::Transform* parent = LookNPC->TransformPtr()->ParentPtr();
  auto where = parent ? parent->Find("EntWhere") : nullptr;
  if (where) {
    // The marker is moved under the unit's EntWhere and then zeroed, so it sits exactly on that
    // spot and travels with the unit.
    WarSign->SetParent(where, false);
    WarSign->SetLocalPosition({0, 0, 0});
  }
  Show(WarSign, true);
  const char* shown = isself ? "green" : (isour ? "blue" : "red");
  for (const char* name : {"green", "blue", "red"})
    if (auto c = WarSign->Find(name)) c->GetGameObject()->SetActive(std::string(name) == shown);
}

// Safe to call with no unit followed: the marker is simply detached and hidden again.
void WarMapScene::ReMoveLookNPCObj() {
  if (!host::Object::IsNull(WarSign)) {
    WarSign->SetParent(nullptr);
    Show(WarSign, false);
  }
  LookNPC = nullptr;
}

// World z runs against the map's rows, so max_xy.y is the low limit for z and min_xy.y the high
// one. With min_xy (5, -5) and max_xy (95, -95), the point x 120, z -200 becomes x 95, z -95.
// Height is always set to 0.
Vector3 WarMapScene::Clamp(Vector3 p) const {
  float x = std::max(std::min(p.x, max_xy.x), min_xy.x);
  float z = std::min(std::max(p.z, max_xy.y), min_xy.y);
  return {x, 0, z};
}

// Ignored while a unit is followed, since Follow would overwrite it on the next frame. The input
// (30, 40) becomes x 30, z -40; the target is stored as given and only the rig's place is clamped.
void WarMapScene::SetmFlyVector3(float x, float y) {
  if (!host::Object::IsNull(LookNPC)) return;
  mFlyVector3 = {x, 0, -y};
  if (auto rig = Rig()) rig->SetPosition(Clamp(mFlyVector3));
}

int32_t WarMapScene::mapWidth() const {
  return PWarMapResManager && PWarMapResManager->mapCellData
             ? PWarMapResManager->mapCellData->mapWidth
             : 0;
}

// Height is read from MapCellData, so this needs the cast; another kind of cell data, or none,
// gives 0.
int32_t WarMapScene::mapHeight() const {
  auto cells = PWarMapResManager
                   ? std::dynamic_pointer_cast<MapCellData>(PWarMapResManager->mapCellData)
                   : nullptr;
  return cells ? cells->mapHeight : 0;
}

// Point ids depend on the map's width, so an id is only good for a map of the same width as the
// one that made it.
int32_t WarMapScene::GetPointXYToId(float x, float y) const {
  return MapPointQueries::PointXYToId(mapWidth(), x, y);
}

Vector2 WarMapScene::GetIdToPointXY(int32_t id) const {
  return MapPointQueries::IdToPointXY(mapWidth(), id);
}

// Picks the nearest candidate by straight distance. For (3, 4) with candidates (0, 0) and (3, 5)
// the distances are 5 and 1, so (3, 5) is returned. On a tie the earlier one stays. With no
// candidate nearer than 1000 the answer is (0, 0), which a caller cannot tell from a real match
// there.
std::vector<float> WarMapScene::GetMinXY(float x, float y, const std::vector<int32_t>& lx,
                                         const std::vector<int32_t>& ly) {
  std::vector<float> best{0, 0};
  double bestD = 1000;
  // Candidates without both coordinates are skipped rather than read past the end.
  const size_t n = std::min(lx.size(), ly.size());
  for (size_t i = 0; i < n; ++i) {
    const double dx = static_cast<double>(x) - lx[i], dz = static_cast<double>(y) - ly[i];
    const double d = std::sqrt(dx * dx + dz * dz);
    if (d < bestD) {
      best = {static_cast<float>(lx[i]), static_cast<float>(ly[i])};
      bestD = d;
    }
  }
  return best;
}

// Registering an object again overwrites its entry. An entry may hold a null point, which DoFrame
// passes over.
void WarMapScene::AddPointDataList(const ObjPtr& sPointData) {
  auto scene = pBuildPackage.lock();
  if (host::Object::IsNull(scene)) {
    host::Log::Warning("PointDataList == null");
    return;
  }
  if (host::Object::IsNull(sPointData)) return;
  scene->PointDataDic[sPointData] = sPointData->GetComponent<PointData>();
}

// An object that was never registered still has its point cleared, through its own component. The
// local shared pointer keeps the point alive during Clear.
void WarMapScene::RemovePointData(const ObjPtr& obj) {
  auto it = PointDataDic.find(obj);
  std::shared_ptr<PointData> point =
      it != PointDataDic.end()
          ? it->second
          : (host::Object::IsNull(obj) ? nullptr : obj->GetComponent<PointData>());
  if (!host::Object::IsNull(point)) point->Clear();
  if (it != PointDataDic.end()) PointDataDic.erase(it);
}

// A null manager is logged but does not stop the setup; null is returned only when the component
// cannot be added.
std::shared_ptr<WarMapScene> WarMapWnd::DoInit(
    const std::shared_ptr<KVL::WorldMap::WarMapResManager>& man) {
  if (!man) host::Log::Info("Error!! WarMapResManager = nil");
  auto go = host::GameObject::Create("WarMapScene");
  auto scene = go->AddComponent<WarMapScene>();
  if (!scene) return nullptr;
  scene->InitData(man);
  return scene;
}

void WarMapWnd::Choose() {
  if (host::Object::IsNull(mDropdown)) return;
  const int index = mDropdown->GetValue();
  // The sign is tested before the cast, because a negative index would turn into a huge one. An
  // index outside the list is still sent, with an empty text.
  const std::string text = index >= 0 && index < static_cast<int>(mDropdown->options.size())
                               ? mDropdown->options[static_cast<size_t>(index)].text
                               : std::string();
  LuaComponent::CallMethod("UIWarMapWnd", "SetTimeValue", {index, text});
}

// This also makes obj the current dropdown. A null object leaves none, and Choose then does
// nothing.
void WarMapWnd::ClearOptions(const std::shared_ptr<host::GameObject>& obj) {
  mDropdown = host::Object::IsNull(obj) ? nullptr : obj->GetComponent<host::Dropdown>();
  if (mDropdown) mDropdown->ClearOptions();
}

// Adds one option to those already there, so a list is filled by one ClearOptions and then one
// call per entry.
void WarMapWnd::SetDropdown(const std::shared_ptr<host::GameObject>& obj, const std::string& str) {
  mDropdown = host::Object::IsNull(obj) ? nullptr : obj->GetComponent<host::Dropdown>();
  if (!mDropdown) {
    host::Log::Error("obj have not Dropdown   name = " + (obj ? obj->GetName() : std::string()));
    return;
  }
  mDropdown->AddOptions({str});
}
