// The practice map scene's setup, registries and frame: camera follow and glide, the minimap
// frame, press, drag and release, and labels; its scripts are called by name.
#include <cmath>

#include "host/input/Input.h"
#include "host/input/TouchInput.h"
#include "host/math/Mathf.h"
#include "host/object/Time.h"
#include "host/physics/Physics.h"
#include "host/render/Camera.h"
#include "host/render/Renderer.h"
#include "host/system/Log.h"
#include "maps/MapSceneState.h"
#include "maps/tile/DynamicBuildWarMap.h"
#include "maps/war/InputCall.h"
#include "script/LuaComponent.h"
#include "util/Map2DCamera.h"
#include "util/PublicFunction.h"

using host::Vector3;
using HostQuarnFramework::Runtime::LuaComponent;

namespace {

// Builds the scene's starting state and then runs its input and camera from frame to frame.
// InitData empties the cell tables and pools, looks up scene objects by path and registers the
// ready-made points; BuildNPC and BuildSynchro later fill the registries whose labels DoFrame
// places. The mouse state passes from Press through Drag to Release, which leaves a glide target
// for Follow. MinimapFrame can set that same target from the minimap. Nearly every camera move
// goes through Rig for the transform to shift and Clamp for the bounds; following a unit skips
// Clamp.
constexpr int kReadyContainers = 37;

void Show(const std::shared_ptr<host::Transform>& t, bool show) {
  if (!host::Object::IsNull(t)) t->GetGameObject()->SetActive(show);
}

std::shared_ptr<host::Transform> FindTran(const std::string& path) {
  return KVL::PublicFunction::GetComponentByLocalPath<host::Transform>(nullptr, path);
}

Vector3 PointerOn2DMap() {
  const Vector3 m = host::Input::mousePosition();
  if (host::Object::IsNull(Map2DCamera::Cam)) return m;
  return Map2DCamera::Cam->ScreenToWorldPoint({m.x, m.y, 0});
}

LuaComponent::Arg AsArg(const std::shared_ptr<host::Object>& p) {
  return LuaComponent::Arg::FromObject(p);
}

}  // namespace

void PracticeMapScene::InitData(const std::shared_ptr<KVL::WorldMap::PracticeMapResManager>& man) {
  // Points, colours, pictures and births from an earlier use of the same manager are dropped
  // before this scene registers its own.
  if (man) {
    if (auto cells = std::dynamic_pointer_cast<MapCellData>(man->mapCellData)) {
      cells->mPointDataDic.clear();
      cells->mPointColorDataDic.clear();
      cells->mPointPicKeyDataDic.clear();
      cells->BirthListDic.clear();
    }
  }
  // Must precede the PointDataList loop below: AddPointDataList is static and, without a live
  // scene here, only logs a warning.
  pBuildPackage = SharedAs<PracticeMapScene>();
  MouseSpeed = 0.05f;
  mDynamicBuildPracticeMap =
      KVL::PublicFunction::GetComponentByLocalPath<KVL::WorldMap::DynamicBuildPracticeMap>(
          nullptr, "CameraWarPath");
  if (mDynamicBuildPracticeMap) ScenesCamera = mDynamicBuildPracticeMap->m_cam;
  mPoint =
      KVL::PublicFunction::GetComponentByLocalPath<host::SpriteRenderer>(nullptr, "PracticePoint");
  NowChoose = FindTran("PracticeNowChoose");
  Model = FindTran("PracticeNPCList/PracticeModel");
  ModelSphere = FindTran("PracticeModelSphere");
  WarMainFlag = FindTran("PracticeMainFlag");
  WarSign = FindTran("PracticeSign");
  PracticeGridList = FindTran("PracticeGridList");
  PracticeGrid = FindTran("PracticeGrid");
  Show(Model, false);
  Show(ModelSphere, false);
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
  PPracticeMapResManager = man;
  // Emptied together with the manager's pools below, so running InitData again on this scene does
  // not pile up old entries.
  PointDataDic.clear();
  if (!man) return;  // nothing to prepare the pools of
  man->pSaveTargetPointData.clear();
  man->pSaveObjectData.clear();
  man->pSavePointData.clear();
  // Containers are made ahead and parented to this scene.
  for (int i = 0; i < kReadyContainers; ++i) {
    auto box = host::GameObject::Create("saveLogicOther");
    box->GetTransform()->SetParent(GetTransform(), false);
    man->pSaveObjectData.push_back(box);
  }
  // Each child goes both into PointDataDic, for its per-frame update, and into the manager's pool.
  if (auto list = FindTran("PointDataList")) {
    for (int i = 0; i < list->ChildCount(); ++i) {
      auto child = list->GetChild(i)->GetGameObject();
      AddPointDataList(child);
      man->pSavePointData.push_back(child);
    }
  }
  auto cells = std::dynamic_pointer_cast<MapCellData>(man->mapCellData);
  host::Log::Info("加载地图 长 = " + std::to_string(cells ? cells->mapHeight : 0) +
                  "宽 = " + std::to_string(cells ? cells->mapWidth : 0));
}

// The rig is the camera's parent; moving it shifts the view and leaves the camera's own local
// offset and tilt alone. Null without a camera or a parent, so callers must check.
std::shared_ptr<host::Transform> PracticeMapScene::Rig() const {
  if (host::Object::IsNull(ScenesCamera)) return nullptr;
  host::Transform* p = ScenesCamera->TransformPtr()->ParentPtr();
  return p ? p->SharedAs<host::Transform>() : nullptr;
}

// Height is always flattened to 0. The z bounds are crossed because map y runs towards negative z:
// max_xy.y is the lower limit and min_xy.y the upper. With -40 and -5 there, z = -60 becomes -40
// and z = 0 becomes -5.
Vector3 PracticeMapScene::Clamp(Vector3 p) const {
  float x = std::max(std::min(p.x, max_xy.x), min_xy.x);
  float z = std::min(std::max(p.z, max_xy.y), min_xy.y);
  return {x, 0, z};
}

// The colour is kept under the whole object, but the unit is registered as its "Mod" child when
// there is one. That is why SetLookNPC searches the parent for the marker's place. A repeated key
// replaces the earlier unit and label.
void PracticeMapScene::BuildNPC(int64_t key, const ObjPtr& obj, const ObjPtr& ui,
                                int32_t colortype) {
  if (host::Object::IsNull(obj)) return;
  ColorLine[obj] = colortype;
  auto mod = obj->GetTransform()->Find("Mod");
  NPCListDic[key] = mod ? mod->GetGameObject() : obj;
  NPCUIListDic[key] = ui;
}

void PracticeMapScene::RemoveNPC(int64_t key) {
  auto unit = NPCListDic.find(key);
  auto label = NPCUIListDic.find(key);
  if (unit == NPCListDic.end() || label == NPCUIListDic.end()) return;
  // Compared by object, not key. The null test comes first so that an empty entry does not match
  // an empty LookNPC.
  if (unit->second && unit->second == LookNPC && !host::Object::IsNull(WarSign)) {
    WarSign->SetParent(nullptr);
    Show(WarSign, false);
  }
  NPCListDic.erase(unit);
  NPCUIListDic.erase(label);
}

void PracticeMapScene::BuildSynchro(int32_t key, Vector3 vec, const ObjPtr& ui) {
  SynchroListDic[key] = vec;
  SynchroUIListDic[key] = ui;
}

// Nothing is erased unless the key has both a position and a label.
void PracticeMapScene::RemoveSynchro(int32_t key) {
  if (!SynchroListDic.count(key) || !SynchroUIListDic.count(key)) return;
  SynchroListDic.erase(key);
  SynchroUIListDic.erase(key);
}

void PracticeMapScene::SetLookNPC(int64_t key, bool, bool isself, bool isour) {
  auto it = NPCListDic.find(key);
  if (it == NPCListDic.end() || host::Object::IsNull(it->second)) return;
  LookNPC = it->second;
  if (host::Object::IsNull(WarSign)) return;
  // A unit registered without a parent gives null here, and the marker is then shown where it
  // already is.
  host::Transform* parent = LookNPC->TransformPtr()->ParentPtr();
  if (auto where = parent ? parent->Find("EntWhere") : nullptr) {
    WarSign->SetParent(where, false);
    WarSign->SetLocalPosition({0, 0, 0});
  }
  Show(WarSign, true);
  const std::string shown = isself ? "green" : (isour ? "blue" : "red");
  for (const char* name : {"green", "blue", "red"})
    if (auto c = WarSign->Find(name)) c->GetGameObject()->SetActive(name == shown);
}

void PracticeMapScene::ReMoveLookNPCObj() {
  if (host::Object::IsNull(WarSign)) {
    host::Log::Info("PracticeMapScene清理数据中");
    return;
  }
  WarSign->SetParent(nullptr);
  Show(WarSign, false);
  LookNPC = nullptr;
}

void PracticeMapScene::ClearData() {
  ReMoveLookNPCObj();
  NPCListDic.clear();
  NPCUIListDic.clear();
  SynchroListDic.clear();
  SynchroUIListDic.clear();
}

// Ignored while a unit is followed, since Follow would overwrite it. Map y becomes negative world
// z: (12, 30) turns into (12, 0, -30). The rig jumps there at once, within the bounds, though the
// stored target stays unclamped.
void PracticeMapScene::SetmFlyVector3(float x, float y) {
  if (!host::Object::IsNull(LookNPC)) return;
  mFlyVector3 = {x, 0, -y};
  if (auto rig = Rig()) rig->SetPosition(Clamp(mFlyVector3));
}

void PracticeMapScene::SetSendWatch() {
  if (!host::Object::IsNull(mDynamicBuildPracticeMap)) mDynamicBuildPracticeMap->SendWatch = 0.1f;
}

void PracticeMapScene::ClearPracticeMapPoint() {
  if (!host::Object::IsNull(mDynamicBuildPracticeMap))
    mDynamicBuildPracticeMap->ClearPracticeMapPoint();
}

void PracticeMapScene::AddPointDataList(const ObjPtr& sPointData) {
  auto scene = pBuildPackage.lock();
  if (host::Object::IsNull(scene)) {
    host::Log::Warning("PointDataList == null");
    return;
  }
  if (host::Object::IsNull(sPointData)) return;
  // An object without a PointData component is still registered, with null; DoFrame passes over
  // such entries.
  scene->PointDataDic[sPointData] = sPointData->GetComponent<PointData>();
}

// The stored component is preferred, so a point can be cleared even when its object is already
// gone. An object that was never registered is still cleared through its own component.
void PracticeMapScene::RemovePointData(const ObjPtr& obj) {
  auto it = PointDataDic.find(obj);
  std::shared_ptr<PointData> point =
      it != PointDataDic.end()
          ? it->second
          : (host::Object::IsNull(obj) ? nullptr : obj->GetComponent<PointData>());
  if (!host::Object::IsNull(point)) point->Clear();
  if (it != PointDataDic.end()) PointDataDic.erase(it);
}

void PracticeMapScene::DoFrame() {
  if (host::Object::IsNull(ScenesCamera)) return;
  if (!PointDataDic.empty()) {
    std::vector<std::shared_ptr<PointData>> points;
    // Entries whose object or component has been destroyed are skipped but stay registered until
    // RemovePointData is called for them.
    for (const auto& [obj, p] : PointDataDic)
      if (!host::Object::IsNull(obj) && !host::Object::IsNull(p)) points.push_back(p);
    for (const auto& p : points)
      if (!host::Object::IsNull(p)) p->DoUpdate();
  }
  Follow();
  const bool released = host::Input::GetMouseButtonUp(0);
  if (!host::Object::IsNull(MapUITran)) MinimapFrame(released);
  if (!host::Object::IsNull(mDynamicBuildPracticeMap)) mDynamicBuildPracticeMap->DoUpdate();
  // On the frame of release the button no longer counts as held, so Release runs instead of Drag
  // and closes the gesture.
  if (host::Input::GetMouseButton(0))
    Drag();
  else if (released)
    Release();
  KVL::PublicFunction::ShowSelfUpdate(ScenesCamera, SynchroUIListDic, SynchroListDic,
                                      majorDoorplateOffsetsSelf);
  KVL::PublicFunction::ShowSelfUpdate(ScenesCamera, NPCUIListDic, NPCListDic,
                                      majorDoorplateOffsetsSelf);
  if (host::Input::IsDesktop()) {
    if (host::Input::GetAxis("Mouse ScrollWheel") != 0) return;
  } else if (host::TouchInput::touchCount() >= 2 &&
             (host::TouchInput::GetTouch(0).phase == host::TouchPhase::Moved ||
              host::TouchInput::GetTouch(1).phase == host::TouchPhase::Moved)) {
    return;
  }
  if (host::Input::GetMouseButtonDown(0) && !KVL::PublicFunction::IsPointerOverGameObject())
    Press();
}

void PracticeMapScene::Follow() {
  auto rig = Rig();
  if (!rig) return;
  if (!host::Object::IsNull(LookNPC)) {
    const Vector3 p = LookNPC->GetTransform()->GetPosition();
    rig->SetPosition(p);
    mFlyVector3 = p;
    return;
  }
  // IsMoveIng suspends the glide without cancelling it; it resumes once the flag drops. Arrival
  // does not clear mFlyMove here, Press does.
  if (!mFlyMove || IsMoveIng) return;
  const Vector3 at = rig->GetPosition();
  const float d = Vector3::Distance(mFlyVector3, at);
  if (d > 1000) {
    rig->SetPosition(Clamp(mFlyVector3));
    return;
  }
  const float s = d > 10 ? 0.4f : (d > 5 ? 0.2f : 0.1f);
  const float dt = host::Time::DeltaTime();
  const float x = host::Mathf::SmoothDamp(at.x, mFlyVector3.x, xVelocity, s, dt);
  const float z = host::Mathf::SmoothDamp(at.z, mFlyVector3.z, yVelocity, s, dt);
  rig->SetPosition(Clamp({x, 0, z}));
}

// Positions are measured from the parent's top left, so y is negative going down, and the marker's
// centre must stay half its size inside each edge. With a marker 40 wide in a parent 200 wide, x
// is held between 20 and 180.
void PracticeMapScene::MinimapFrame(bool released) {
  host::Vector2 p = MapUITran->GetAnchoredPosition();
  const host::Vector2 size = MapUITran->GetSizeDelta();
  auto* parent = dynamic_cast<host::RectTransform*>(MapUITran->ParentPtr());
  const host::Rect pr = parent ? parent->GetRect() : host::Rect{};
  const host::Vector2 r{pr.width, pr.height};
  if (released) {
    // The margin is slightly wider than the 0.5 used for clamping, so a marker resting on an edge
    // starts no glide: at size 40 the limit is 20.4, and one held at 20 fails.
    const host::Vector2 h = size * 0.51f;
    // MapUIMovIndex is the divisor from minimap to world units, so zero must be kept out. With 2,
    // a marker at (100, -60) sends the camera to x 50, z -30.
    if (h.x < p.x && p.x < r.x - h.x && h.y - r.y < p.y && p.y < -h.y && MapUIMovIndex != 0) {
      mFlyMove = true;
      mFlyVector3 = {p.x / MapUIMovIndex, 0, p.y / MapUIMovIndex};
    }
    // Reported on every release, whether or not a target was set.
    LuaComponent::CallMethod("UIPracticeMapMiniWnd", "MapMoveOver", {});
    return;
  }
  const host::Vector2 h = size * 0.5f;
  bool fixed = false;
  if (p.x <= h.x) {
    p.x = h.x, fixed = true;
  } else if (p.x >= r.x - h.x) {
    p.x = r.x - h.x, fixed = true;
  }
  if (p.y >= -h.y) {
    p.y = -h.y, fixed = true;
  } else if (p.y <= h.y - r.y) {
    p.y = h.y - r.y, fixed = true;
  }
  if (fixed) MapUITran->SetAnchoredPosition(p);
  auto go = MapUITran->GetGameObject();
  // The marker is hidden while it is held at an edge and shown again inside. Comparing first
  // avoids calling SetActive when the state already fits.
  if (go->ActiveSelf() == fixed) go->SetActive(!fixed);
}

void PracticeMapScene::Press() {
  ReMoveLookNPCObj();
  mFlyMove = false;
  mMouseDownTrue = mMouseDown = true;
  auto rig = Rig();
  // The rig position and pointer are taken together as the drag's origin; Drag works out each
  // later position from this pair.
  mMouseDownPosition = rig ? rig->GetPosition() : Vector3{};
  mMouseDownPositionMore = PointerOn2DMap();
}

void PracticeMapScene::Drag() {
  if (!mMouseDown) return;
  auto rig = Rig();
  if (!rig) return;
  if (Vector3::Distance(rig->GetPosition(), mMouseDownPosition) > 0.15f) mMouseDownTrue = false;
  const Vector3 d = mMouseDownPositionMore - PointerOn2DMap();
  const float f = ScenesCamera->fieldOfView / 70;
  rig->SetPosition(
      Clamp(mMouseDownPosition + Vector3{d.x * MouseSpeedX * f, 0, d.y * MouseSpeedY * f}));
}

// Releases whose press was not accepted, such as one begun over the interface, end at once. Only a
// real drag closes the script's panels and may glide on; a click leaves the camera still.
void PracticeMapScene::Release() {
  if (!mMouseDown) return;
  const bool click = mMouseDownTrue;
  if (click) {
    TerrainClick();
  } else {
    if (!host::Object::IsNull(mDynamicBuildPracticeMap)) mDynamicBuildPracticeMap->SendWatch = 1.0f;
    LuaComponent::CallMethod("UIPracticeMapWnd", "ClocePointData", {});
    LuaComponent::CallMethod("UIPracticeMapWnd", "OpenNPCData", {false});
  }
  mMouseDown = false;
  const float ax = host::Input::GetAxis("Mouse X"), ay = host::Input::GetAxis("Mouse Y");
  auto rig = Rig();
  // A pointer at rest at the moment of release gives no glide, so the map stays where it was
  // dropped.
  if (!click && (ax != 0 || ay != 0) && rig) {
    xVelocity = yVelocity = 0;
    mFlyMove = true;
    mFlyVector3 = Clamp(rig->GetPosition() + Vector3{-ax * DampingSpeed, 0, -ay * DampingSpeed});
  }
  mMouseDownTrue = false;
}

// Sends the script the hit's world x and z, not a cell id; a ray that misses the terrain calls
// nothing.
void PracticeMapScene::TerrainClick() {
  const host::Ray ray =
      host::Physics::ScreenPointToRay(*ScenesCamera, host::Input::mousePosition());
  for (const auto& hit : RaycastAllHits(ray)) {
    if (hit.gameObject && hit.gameObject->GetName() == "PracticeTerrain") {
      LuaComponent::CallMethod("UIPracticeMapWnd", "OnClickTerrain",
                               {AsArg(NowChoose), hit.point.x, hit.point.z});
      return;
    }
  }
}
