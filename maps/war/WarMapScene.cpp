// The war map scene's setup, its registries of units and followers, its frame (camera follow
// and fly-to, the minimap frame, press, drag and release on the map, labels) and tweened troop
// moves.
#include "maps/war/WarMapScene.h"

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
#include "maps/war/BridgeReport.h"
#include "maps/war/InputCall.h"
#include "script/LuaComponent.h"
#include "util/Map2DCamera.h"
#include "util/PublicFunction.h"

using host::Vector3;

namespace {

// A null transform is skipped, so callers can pass scene objects that were never found.
void Show(const std::shared_ptr<host::Transform>& t, bool show) {
  if (!host::Object::IsNull(t)) t->GetGameObject()->SetActive(show);
}

std::shared_ptr<host::Transform> FindTran(const std::string& path) {
  return KVL::PublicFunction::GetComponentByLocalPath<host::Transform>(nullptr, path);
}

// The wheel turning, or a pinch under way: neither starts nor continues a press.
bool ZoomGesture() {
  if (host::Input::IsDesktop()) return host::Input::GetAxis("Mouse ScrollWheel") != 0;
  // GetTouch(1) below needs a second finger, so fewer than two touches answer false first. Two
  // fingers resting still are no gesture either: one of the first two must be in the Moved phase.
  if (host::TouchInput::touchCount() < 2) return false;
  return host::TouchInput::GetTouch(0).phase == host::TouchPhase::Moved ||
         host::TouchInput::GetTouch(1).phase == host::TouchPhase::Moved;
}

// The upcast to host::Object lets scripts be given any object type through one argument kind; a
// null pointer stays null through the cast.
template <class T>
HostQuarnFramework::Runtime::LuaComponent::Arg AsArg(const std::shared_ptr<T>& p) {
  return HostQuarnFramework::Runtime::LuaComponent::Arg::FromObject(
      std::static_pointer_cast<host::Object>(p));
}

// Press and Drag both read the pointer here, so their difference is in one unit. Without the 2D
// camera that unit is raw screen pixels.
Vector3 PointerOn2DMap() {
  const Vector3 m = host::Input::mousePosition();
  if (host::Object::IsNull(Map2DCamera::Cam)) return m;
  return Map2DCamera::Cam->ScreenToWorldPoint({m.x, m.y, 0});
}

}  // namespace

// The live-scene pointer is set first because AddPointDataList, handed to SetupPoints below, is
// static and finds its scene only through it.
void WarMapScene::InitData(const std::shared_ptr<KVL::WorldMap::WarMapResManager>& man) {
  pBuildPackage = SharedAs<WarMapScene>();
  MouseSpeed = 0.05f;
  mDynamicBuildWarMap =
      KVL::PublicFunction::GetComponentByLocalPath<KVL::WorldMap::DynamicBuildWarMap>(
          nullptr, "CameraWarPath");
  // The camera comes from the tile builder. While ScenesCamera is null, DoFrame returns at once,
  // so nothing in the frame runs.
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
  // Stored before the log line below, because mapWidth reads through this member and answers 0
  // while it is null.
  PWarMapResManager = man;
  SetupPoints(man, &WarMapScene::AddPointDataList);
  if (!man) return;
  host::Log::Info("加载地图 长 = " + std::to_string(mapHeight()) +
                  "宽 = " + std::to_string(mapWidth()));
}

// A key must be in both registries, unit and label, or nothing changes. The marker is dealt with
// before the erase, while the unit can still be reached.
void WarMapScene::RemoveNPC(int64_t key) {
  auto unit = NPCListDic.find(key);
  auto label = NPCUIListDic.find(key);
  if (unit == NPCListDic.end() || label == NPCUIListDic.end()) return;
  if (!host::Object::IsNull(unit->second) && !host::Object::IsNull(WarSign)) {
    // The marker is looked for under the unit's parent, because SetLookNPC hangs it on the
    // parent's EntWhere child and not on the unit itself.
    host::Transform* parent = unit->second->TransformPtr()->ParentPtr();
    if (parent && parent->Find("EntWhere/WarSign")) {
      WarSign->SetParent(nullptr);
      Show(WarSign, false);
    }
  }
  NPCListDic.erase(unit);
  NPCUIListDic.erase(label);
}

// The two maps are filled together under one key, and registering a key again replaces both
// entries.
void WarMapScene::BuildSynchro(int64_t key, const ObjPtr& obj, const ObjPtr& ui) {
  SynchroListDic[key] = obj;
  SynchroUIListDic[key] = ui;
}

// A key missing from either map leaves both as they are.
void WarMapScene::RemoveSynchro(int64_t key) {
  if (!SynchroListDic.count(key) || !SynchroUIListDic.count(key)) return;
  SynchroListDic.erase(key);
  SynchroUIListDic.erase(key);
}

// Storing LookNPC is what starts the following: Follow then puts the rig on the unit each frame
// until ReMoveLookNPCObj clears it. An unknown key or a dead unit leaves the present look
// unchanged.
void WarMapScene::SetLookNPC(int64_t key, bool, bool isself, bool isour) {
  auto it = NPCListDic.find(key);
  if (it == NPCListDic.end() || host::Object::IsNull(it->second)) return;
  LookNPC = it->second;
  const Vector3 p = LookNPC->GetTransform()->GetPosition();
  // Scripts get map coordinates with the row first, and the row is the negated world z. A unit at
  // x 12, z -34 is sent as 34, 12.
  BridgeReport("UI.WarMapWnd", "SendWatch", -p.z, p.x);
  if (host::Object::IsNull(WarSign) || host::Object::IsNull(LookNPC)) return;
  host::Transform* parent = LookNPC->TransformPtr()->ParentPtr();
  auto where = parent ? parent->Find("EntWhere") : nullptr;
  if (where) {
    WarSign->SetParent(where, false);
    WarSign->SetLocalPosition({0, 0, 0});
  }
  Show(WarSign, true);
  // isself wins over isour, so a unit with both flags shows green; one with neither shows red. The
  // loop switches the other two colours off, so no earlier colour stays lit.
  const char* shown = isself ? "green" : (isour ? "blue" : "red");
  for (const char* name : {"green", "blue", "red"})
    if (auto c = WarSign->Find(name)) c->GetGameObject()->SetActive(std::string(name) == shown);
}

// Clearing LookNPC hands the rig back: Follow stops setting it to the unit, so a drag or a fly-to
// can move it.
void WarMapScene::ReMoveLookNPCObj() {
  if (!host::Object::IsNull(WarSign)) {
    WarSign->SetParent(nullptr);
    Show(WarSign, false);
  }
  LookNPC = nullptr;
}

// A width of 0 means that no manager or no cell data is present.
int32_t WarMapScene::mapWidth() const {
  return PWarMapResManager && PWarMapResManager->mapCellData
             ? PWarMapResManager->mapCellData->mapWidth
             : 0;
}

// Locking the weak pointer keeps the scene alive for the length of the call, or passes null when
// no scene is live.
void WarMapScene::AddPointDataList(const ObjPtr& sPointData) {
  AddPointTo(pBuildPackage.lock(), sPointData);
}

void WarMapScene::RemovePointDataList(const std::shared_ptr<host::GameObject>& obj) {
  RemovePointFrom(pBuildPackage.lock(), obj);
}

void WarMapScene::ReportMapMoveOver() {
  BridgeReport("UI.WarMapMiniWnd", "MapMoveOver");
}

// The order matters. Follow moves the camera before the labels are placed, so they match this
// frame's view. Press comes last, so a new press gets its first Drag on the next frame.
void WarMapScene::DoFrame() {
  if (host::Object::IsNull(ScenesCamera)) return;
  // Points may unregister themselves from their step; walk a snapshot.
  if (!PointDataDic.empty()) {
    // The copied shared pointers also keep a point alive when an earlier point's step takes it out
    // of the registry.
    std::vector<std::shared_ptr<PointData>> points;
    for (const auto& [obj, p] : PointDataDic)
      if (!host::Object::IsNull(obj) && !host::Object::IsNull(p)) points.push_back(p);
    for (const auto& p : points)
      if (!host::Object::IsNull(p)) p->DoUpdate();
  }
  bool endFrame = false;
  Follow(endFrame);
  // Follow has just started a cloud flight, so input and labels are skipped for this frame.
  if (endFrame) return;
  // Keys are gathered first and reported afterwards, so no script runs while the map is being
  // walked; RemoveSynchro erases from that same map.
  std::vector<int64_t> gone;
  for (const auto& [key, ui] : SynchroUIListDic) {
    (void)ui;
    auto it = SynchroListDic.find(key);
    if (it == SynchroListDic.end() || host::Object::IsNull(it->second)) gone.push_back(key);
  }
  for (int64_t key : gone) BridgeReport("UI.WarMapWnd", "RemoveSynchro", key);
  const bool released = host::Input::GetMouseButtonUp(0);
  if (!host::Object::IsNull(MapUITran)) ClampMapUI(released);
  if (!host::Object::IsNull(mDynamicBuildWarMap)) mDynamicBuildWarMap->DoUpdate();
  // Drag runs while the button is held and Release only on the frame it goes up. Both do nothing
  // unless Press accepted the start of the press.
  if (host::Input::GetMouseButton(0))
    Drag();
  else if (released)
    Release();
  KVL::PublicFunction::ShowSelfUpdate(ScenesCamera, SynchroUIListDic, SynchroListDic,
                                      majorDoorplateOffsetsSelf);
  KVL::PublicFunction::ShowSelfUpdate(ScenesCamera, NPCUIListDic, NPCListDic,
                                      majorDoorplateOffsetsSelf);
  if (ZoomGesture()) return;
  // A press that begins over the interface is not taken, so the drag and release after it leave
  // the map alone.
  if (host::Input::GetMouseButtonDown(0) && !KVL::PublicFunction::IsPointerOverGameObject())
    Press();
}

// A followed unit takes priority over a fly-to. Only a flight started here sets endFrame.
void WarMapScene::Follow(bool& endFrame) {
  auto rig = Rig();
  if (!rig) return;
  if (!host::Object::IsNull(LookNPC)) {
    const Vector3 p = LookNPC->GetTransform()->GetPosition();
    rig->SetPosition(p);
    // The fly target is kept on the unit, so no older target is left when the following ends.
    mFlyVector3 = p;
    return;
  }
  // IsMoveIng holds this back while a flight runs; otherwise each frame of the flight would start
  // another.
  if (!mFlyMove || IsMoveIng) return;
  const Vector3 at = rig->GetPosition();
  const float d = Vector3::Distance(mFlyVector3, at);
  // The distance picks the way to travel: 1500 jumps straight there, 400 flies behind the clouds,
  // 7 glides with a smoothing time of 0.2 and 3 with 0.1. Exactly 1000 still flies and exactly 10
  // glides.
  if (d > 1000) {
    rig->SetPosition(Clamp(mFlyVector3));
  } else if (d > 10) {
    GetFromAndTo(at, Clamp(mFlyVector3));
    endFrame = true;
  } else {
    const float s = d > 5 ? 0.2f : 0.1f;
    const float dt = host::Time::DeltaTime();
    // The two velocities are members because SmoothDamp carries its speed from one frame to the
    // next. yVelocity holds the speed along z.
    const float x = host::Mathf::SmoothDamp(at.x, mFlyVector3.x, xVelocity, s, dt);
    const float z = host::Mathf::SmoothDamp(at.z, mFlyVector3.z, yVelocity, s, dt);
    rig->SetPosition(Clamp({x, 0, z}));
  }
}

// The look and the fly-to are both cancelled, or Follow would pull the rig away from the drag. The
// rig and pointer positions saved here are the fixed start that Drag measures from.
void WarMapScene::Press() {
  BridgeReport("UI.WarMapWnd", "StartMove");
  ReMoveLookNPCObj();
  mFlyMove = false;
  mMouseDownTrue = mMouseDown = true;
  auto rig = Rig();
  mMouseDownPosition = rig ? rig->GetPosition() : Vector3{};
  mMouseDownPositionMore = PointerOn2DMap();
}

void WarMapScene::Drag() {
  if (ZoomGesture()) {
    // Cleared before Release so that a zoom ends the press as a drag and never as a terrain click.
    // Release also drops mMouseDown, so the rest of this hold does nothing.
    mMouseDownTrue = false;
    Release();
    return;
  }
  if (!mMouseDown) return;
  auto rig = Rig();
  if (!rig) return;
  // This tests the rig before it is moved below, so travel made in one frame ends the click on the
  // next. Once cleared, the flag stays down until a new Press.
  if (Vector3::Distance(rig->GetPosition(), mMouseDownPosition) > 0.15f) mMouseDownTrue = false;
  const Vector3 d = mMouseDownPositionMore - PointerOn2DMap();
  // Scales the drag with the zoom: a field of view of 70 gives 1, and 35 gives 0.5.
  const float f = ScenesCamera->fieldOfView / 70;
  // Working from the press position, not from the current one, keeps rounding and clamping from
  // adding up over a long drag.
  rig->SetPosition(
      Clamp(mMouseDownPosition + Vector3{d.x * MouseSpeedX * f, 0, d.y * MouseSpeedY * f}));
}

// Without an accepted press there is nothing to end, as when the button went down over the
// interface or a zoom already ended it.
void WarMapScene::Release() {
  if (!mMouseDown) return;
  const bool click = mMouseDownTrue;
  if (click) {
    TerrainClick();
  } else {
    if (!host::Object::IsNull(mDynamicBuildWarMap)) mDynamicBuildWarMap->SendWatch = 1.0f;
    BridgeReport("UI.WarMapWnd", "OpenPointData", false);
    BridgeReport("UI.WarMapWnd", "OpenNPCData", false);
  }
  mMouseDown = false;
  // A drag let go while the pointer still moves drops the stored speeds, so the next glide in
  // Follow starts from rest.
  if (!click && (host::Input::GetAxis("Mouse X") != 0 || host::Input::GetAxis("Mouse Y") != 0))
    xVelocity = yVelocity = 0;
  mMouseDownTrue = false;
}

// Hits on other objects are passed over until one named WarTerrain is found; with none, nothing is
// reported. The camera is used without a null test because DoFrame has already made one.
void WarMapScene::TerrainClick() {
  const host::Ray ray =
      host::Physics::ScreenPointToRay(*ScenesCamera, host::Input::mousePosition());
  for (const auto& hit : RaycastAllHits(ray)) {
    if (hit.gameObject && hit.gameObject->GetName() == "WarTerrain") {
      BridgeReport("UI.WarMapWnd", "OnClickTerrain", AsArg(NowChoose), hit.point.x, hit.point.z);
      return;
    }
  }
}

void WarMapScene::SetSendWatch() {
  if (!host::Object::IsNull(mDynamicBuildWarMap)) mDynamicBuildWarMap->SendWatch = 0.1f;
}

void WarMapScene::ClearWarMapPoint() {
  if (!host::Object::IsNull(mDynamicBuildWarMap)) mDynamicBuildWarMap->ClearWarMapPoint();
}

void WarMapScene::GetFromAndTo(Vector3 from, Vector3 to) {
  auto rig = Rig();
  if (!rig) return;
  // The callback captures nothing and is given the scene as its argument, so it holds no ownership
  // of the scene.
  KVL::WorldMap::CloudFlight<WarMapScene>(SharedAs<WarMapScene>(), rig, from, to, nullptr,
                                          [](WarMapScene& me) { me.ReportMapMoveOver(); });
}

// The two unnamed vectors are ignored. The move starts where the mover stands and ends where the
// target stands now; a target that moves later is not followed.
void WarMapScene::SetTweener(const ObjPtr& moveobj, const ObjPtr& toobj, Vector3, Vector3,
                             float time, const std::string& callback) {
  if (host::Object::IsNull(moveobj) || host::Object::IsNull(toobj)) return;
  auto t = moveobj->GetTransform();
  t->LookAt(toobj->GetTransform()->GetPosition());
  // Each move of an object gets the next number, starting at 1. If move 2 starts before move 1
  // ends, a completion of move 1 finds 2 in the map, not its own 1, and reports nothing.
  const int32_t number = ++objindexUp[moveobj];
  // The old tween is stopped so that two do not pull the same transform.
  host::TweenManager::Instance().Kill(t.get());
  // Weak pointers let the scene or the troop go away during the move; the completion then ends
  // quietly.
  std::weak_ptr<WarMapScene> self = SharedAs<WarMapScene>();
  std::weak_ptr<host::GameObject> mover = moveobj;
  host::DOMove(t, toobj->GetTransform()->GetPosition(), time)
      ->SetEase(host::Ease::Linear)
      .OnComplete([self, mover, number, callback] {
        auto me = self.lock();
        auto obj = mover.lock();
        if (host::Object::IsNull(me) || callback.empty() || host::Object::IsNull(obj)) return;
        auto it = me->objindexUp.find(obj);
        if (it == me->objindexUp.end() || it->second != number) return;
        me->objindexUp.erase(it);
        BridgeReport("UI.WarMapWnd", callback, AsArg(obj));
      });
}
