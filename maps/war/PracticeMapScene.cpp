// The practice map scene's setup, registries and frame (camera follow and glide, the minimap
// frame, press, drag and release, labels), its camera flight behind the clouds and troop moves;
// its scripts are called by name.
#include "maps/war/PracticeMapScene.h"

#include <cmath>

#include "host/input/Input.h"
#include "host/input/TouchInput.h"
#include "host/math/Mathf.h"
#include "host/object/Time.h"
#include "host/physics/Physics.h"
#include "host/render/Camera.h"
#include "host/render/Renderer.h"
#include "host/system/Log.h"
#include "host/tween/TransformTweens.h"
#include "host/tween/Tween.h"
#include "host/tween/TweenManager.h"
#include "maps/tile/DynamicBuildWarMap.h"
#include "maps/util/CloudFlight.h"
#include "maps/war/InputCall.h"
#include "script/LuaComponent.h"
#include "util/Map2DCamera.h"
#include "util/PublicFunction.h"

using host::Vector3;
using HostQuarnFramework::Runtime::LuaComponent;

namespace {

// Each frame DoFrame updates the points, settles where the camera rig stands, then places the
// labels and at last looks for a new press. Three things compete for the rig: a followed unit in
// LookNPC, a glide towards mFlyVector3 and a drag measured from the press. Press ends the first
// two, and Release either treats the gesture as a click or starts a new glide. The unit and marker
// registries pair an object or position with its label under one key, so both maps change
// together. InitData must come first, since the static point calls find the scene through
// pBuildPackage.
void Show(const std::shared_ptr<host::Transform>& t, bool show) {
  if (!host::Object::IsNull(t)) t->GetGameObject()->SetActive(show);
}

std::shared_ptr<host::Transform> FindTran(const std::string& path) {
  return KVL::PublicFunction::GetComponentByLocalPath<host::Transform>(nullptr, path);
}

// Without the 2D camera this gives raw screen pixels, so a drag's start and current point must
// both be read here to share one unit.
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
  // Set before SetupPoints, because the AddPointDataList callback handed to it reaches the scene
  // only through this weak pointer.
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
  PPracticeMapResManager = man;
  SetupPoints(man, &PracticeMapScene::AddPointDataList);
  if (!man) return;
  auto cells = std::dynamic_pointer_cast<MapCellData>(man->mapCellData);
  host::Log::Info("加载地图 长 = " + std::to_string(cells ? cells->mapHeight : 0) +
                  "宽 = " + std::to_string(cells ? cells->mapWidth : 0));
}

// A key missing from either map leaves both untouched, so a unit and its label go together or not
// at all.
void PracticeMapScene::RemoveNPC(int64_t key) {
  auto unit = NPCListDic.find(key);
  auto label = NPCUIListDic.find(key);
  if (unit == NPCListDic.end() || label == NPCUIListDic.end()) return;
  // The marker may hang beneath the unit's parent; detaching it keeps it from sharing that
  // hierarchy's fate and lets a later SetLookNPC use it again.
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

void PracticeMapScene::RemoveSynchro(int32_t key) {
  if (!SynchroListDic.count(key) || !SynchroUIListDic.count(key)) return;
  SynchroListDic.erase(key);
  SynchroUIListDic.erase(key);
}

// The second argument is ignored. LookNPC is set before the marker is checked, so following works
// in a scene without WarSign. Own units win over allied ones: isself and isour both true shows
// green, isour alone blue, neither red.
void PracticeMapScene::SetLookNPC(int64_t key, bool, bool isself, bool isour) {
  auto it = NPCListDic.find(key);
  if (it == NPCListDic.end() || host::Object::IsNull(it->second)) return;
  LookNPC = it->second;
  if (host::Object::IsNull(WarSign)) return;
  // "EntWhere" is sought under the unit's parent, as the registered object can be the model child
  // of the whole unit. Without it the marker keeps its current place but is still shown.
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

void PracticeMapScene::SetSendWatch() {
  if (!host::Object::IsNull(mDynamicBuildPracticeMap)) mDynamicBuildPracticeMap->SendWatch = 0.1f;
}

void PracticeMapScene::ClearPracticeMapPoint() {
  if (!host::Object::IsNull(mDynamicBuildPracticeMap))
    mDynamicBuildPracticeMap->ClearPracticeMapPoint();
}

// The order matters: labels are placed after Follow and Drag so that they use this frame's camera,
// and Press comes last, so a drag starts on the frame after the button goes down. Without
// ScenesCamera nothing runs, which lets Drag and TerrainClick use the camera unchecked.
void PracticeMapScene::DoFrame() {
  if (host::Object::IsNull(ScenesCamera)) return;
  if (!PointDataDic.empty()) {
    // Works on a copy, so a DoUpdate that adds or removes points cannot upset the walk over
    // PointDataDic, and each point stays alive until its turn.
    std::vector<std::shared_ptr<PointData>> points;
    for (const auto& [obj, p] : PointDataDic)
      if (!host::Object::IsNull(obj) && !host::Object::IsNull(p)) points.push_back(p);
    for (const auto& p : points)
      if (!host::Object::IsNull(p)) p->DoUpdate();
  }
  Follow();
  const bool released = host::Input::GetMouseButtonUp(0);
  if (!host::Object::IsNull(MapUITran)) ClampMapUI(released);
  if (!host::Object::IsNull(mDynamicBuildPracticeMap)) mDynamicBuildPracticeMap->DoUpdate();
  if (host::Input::GetMouseButton(0))
    Drag();
  else if (released)
    Release();
  KVL::PublicFunction::ShowSelfUpdate(ScenesCamera, SynchroUIListDic, SynchroListDic,
                                      majorDoorplateOffsetsSelf);
  KVL::PublicFunction::ShowSelfUpdate(ScenesCamera, NPCUIListDic, NPCListDic,
                                      majorDoorplateOffsetsSelf);
  // A turning wheel or a two-finger move means zooming; returning here only stops a new press from
  // starting, as all other work of the frame is done.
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

// A followed unit overrides any glide and is not clamped to the map bounds. Its position is also
// stored as the glide target, so the target stays where the unit was last seen.
void PracticeMapScene::Follow() {
  auto rig = Rig();
  if (!rig) return;
  if (!host::Object::IsNull(LookNPC)) {
    const Vector3 p = LookNPC->GetTransform()->GetPosition();
    rig->SetPosition(p);
    mFlyVector3 = p;
    return;
  }
  if (!mFlyMove || IsMoveIng) return;
  const Vector3 at = rig->GetPosition();
  const float d = Vector3::Distance(mFlyVector3, at);
  // A target further than 1000 units away is jumped to instead of glided to.
  if (d > 1000) {
    rig->SetPosition(Clamp(mFlyVector3));
    return;
  }
  // The smoothing time shrinks near the target: 0.4 beyond 10 units, 0.2 beyond 5, else 0.1, so at
  // distance 8 it is 0.2. The velocities must persist between frames for SmoothDamp; yVelocity
  // serves the z axis.
  const float s = d > 10 ? 0.4f : (d > 5 ? 0.2f : 0.1f);
  const float dt = host::Time::DeltaTime();
  const float x = host::Mathf::SmoothDamp(at.x, mFlyVector3.x, xVelocity, s, dt);
  const float z = host::Mathf::SmoothDamp(at.z, mFlyVector3.z, yVelocity, s, dt);
  rig->SetPosition(Clamp({x, 0, z}));
}

// Following and gliding both end here, otherwise Follow would move the rig against the drag on the
// next frame.
void PracticeMapScene::Press() {
  ReMoveLookNPCObj();
  mFlyMove = false;
  mMouseDownTrue = mMouseDown = true;
  auto rig = Rig();
  mMouseDownPosition = rig ? rig->GetPosition() : Vector3{};
  mMouseDownPositionMore = PointerOn2DMap();
}

void PracticeMapScene::Drag() {
  if (!mMouseDown) return;
  auto rig = Rig();
  if (!rig) return;
  // Once the rig has strayed more than 0.15 from its start the gesture is no click any more, even
  // if the pointer returns. The test sees the rig before this frame's move.
  if (Vector3::Distance(rig->GetPosition(), mMouseDownPosition) > 0.15f) mMouseDownTrue = false;
  // The offset is taken from the press point, not the last frame, so errors do not add up. A
  // pointer going from x 10 to 7 gives d.x = 3 and pushes the rig towards positive x; a field of
  // view of 35 halves the movement.
  const Vector3 d = mMouseDownPositionMore - PointerOn2DMap();
  const float f = ScenesCamera->fieldOfView / 70;
  rig->SetPosition(
      Clamp(mMouseDownPosition + Vector3{d.x * MouseSpeedX * f, 0, d.y * MouseSpeedY * f}));
}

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
  if (!click && (ax != 0 || ay != 0) && rig) {
    // Speed left from an earlier glide would otherwise carry into this one. The target lies
    // against the pointer's motion, as in Drag: a "Mouse X" of 2 puts it 2 * DampingSpeed towards
    // negative x.
    xVelocity = yVelocity = 0;
    mFlyMove = true;
    mFlyVector3 = Clamp(rig->GetPosition() + Vector3{-ax * DampingSpeed, 0, -ay * DampingSpeed});
  }
  mMouseDownTrue = false;
}

// Hits on other objects are passed over, so something in front of the terrain does not block the
// click. The first terrain hit in the list is reported, once.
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

void PracticeMapScene::AddPointDataList(const ObjPtr& sPointData) {
  AddPointTo(pBuildPackage.lock(), sPointData);
}

void PracticeMapScene::RemovePointDataList(const std::shared_ptr<host::GameObject>& obj) {
  RemovePointFrom(pBuildPackage.lock(), obj);
}

void PracticeMapScene::ReportMapMoveOver() {
  LuaComponent::CallMethod("UIPracticeMapMiniWnd", "MapMoveOver", {});
}

void PracticeMapScene::GetFromAndTo(Vector3 from, Vector3 to) {
  auto rig = Rig();
  if (!rig) return;
  KVL::WorldMap::CloudFlight<PracticeMapScene>(
      SharedAs<PracticeMapScene>(), rig, from, to, nullptr,
      [](PracticeMapScene& me) { me.ReportMapMoveOver(); });
}

// The two vectors are ignored; the start and end come from the objects. The end is read once, so a
// target that moves later is not chased.
void PracticeMapScene::SetTweener(const std::shared_ptr<host::GameObject>& moveobj,
                                  const std::shared_ptr<host::GameObject>& toobj, Vector3, Vector3,
                                  float time, const std::string& callback) {
  if (host::Object::IsNull(moveobj) || host::Object::IsNull(toobj)) return;
  auto t = moveobj->GetTransform();
  t->LookAt(toobj->GetTransform()->GetPosition());
  // Numbers the moves of one troop, starting at 1. If a second move raises the count to 2, a
  // completion still carrying 1 finds the mismatch and stays silent.
  const int32_t number = ++objindexUp[moveobj];
  host::TweenManager::Instance().Kill(moveobj.get());
  host::TweenManager::Instance().Kill(t.get());
  // Weak pointers keep a running tween from holding the scene or the troop alive.
  std::weak_ptr<PracticeMapScene> self = SharedAs<PracticeMapScene>();
  std::weak_ptr<host::GameObject> mover = moveobj;
  host::DOMove(t, toobj->GetTransform()->GetPosition(), time)
      ->SetEase(host::Ease::Linear)
      .OnComplete([self, mover, number, callback] {
        auto me = self.lock();
        auto obj = mover.lock();
        if (host::Object::IsNull(me) || callback.empty() || host::Object::IsNull(obj)) return;
        auto it = me->objindexUp.find(obj);
        if (it == me->objindexUp.end() || it->second != number) return;
        // Erased before the script call, so a new move that the script starts from its callback
        // keeps its own fresh count.
        me->objindexUp.erase(it);
        LuaComponent::CallMethod(
            "UIPracticeMapWnd", callback,
            {LuaComponent::Arg::FromObject(std::static_pointer_cast<host::Object>(obj))});
      });
}
