// The world map scene: its reset, per-frame report and corner bookkeeping, the camera rig
// (following the chosen army, gliding, the cloud transition and the clamp), the pointer (press,
// drag, fling on release and the click hand-off), army queries and orders to the chosen army.
#include "maps/WorldMapMainScene.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "host/input/Input.h"
#include "host/input/TouchInput.h"
#include "host/math/Mathf.h"
#include "host/object/Engine.h"
#include "host/object/Scene.h"
#include "host/object/Time.h"
#include "host/object/Transform.h"
#include "host/physics/Physics.h"
#include "host/system/Log.h"
#include "host/tween/TransformTweens.h"
#include "host/tween/Tween.h"
#include "maps/Module_WorldMapProxy.h"
#include "maps/SceneUseList.h"
#include "maps/tile/DynamicBuildMap.h"
#include "maps/tile/MapOutline.h"
#include "maps/util/CloudFlight.h"
#include "maps/war/WarMapScene.h"
#include "maps/world/WarMapResManager.h"
#include "script/LuaBridge.h"
#include "script/LuaComponent.h"
#include "util/Map2DCamera.h"
#include "util/PublicFunction.h"

// Drives the world map frame by frame: army reports, corner pruning, held pointer, labels, then
// camera follow or glide, block streaming and new presses. A press records the rig and pointer
// positions, dragging moves the rig from that start, and the release becomes a glide or a click
// handed to the chosen army and the scripts. The parts meet in shared state: NowChoose is the army
// that takes orders, a non-zero CamChoose lets the camera follow it, and mFlyMove marks a glide.
// InitData must run before SetmFlyVector3, which goes through the live scene pointer.
void WorldMapMainScene::Clear() {
  Module_WorldMapProxy::Clear();
  Do_ReqMoveSelfVecEndSign = 0;
  NowChoose = 0;
  pBuildPackage.reset();
  WarMapScene::pBuildPackage.reset();
  KVL::WorldMap::WarMapResManager::loadSuccess = false;
  SceneUseList::Clear();
}

void WorldMapMainScene::Awake() {
  Module_WorldMapProxy::DoStart();
}

host::Transform* WorldMapMainScene::Rig() const {
  if (host::Object::IsNull(ScenesCamera)) return nullptr;
  host::Transform* cam = ScenesCamera->TransformPtr();
  return cam ? cam->ParentPtr() : nullptr;
}

host::Vector3 WorldMapMainScene::Prooftran(host::Vector3 v) const {
  // A non-finite target would leave the rig at NaN for good: keep it where it is.
  if (!std::isfinite(v.x) || !std::isfinite(v.z)) {
    host::Transform* rig = Rig();
    return rig ? rig->GetPosition() : host::Vector3{min_xy.x, 0, min_xy.y};
  }
  // Rows run towards negative z, so max_xy.y (-495) is the lower bound and min_xy.y (-5) the upper
  // one. With the default bounds {1200, 7, 3} becomes {990, 0, -5}.
  return {std::clamp(v.x, min_xy.x, max_xy.x), 0, std::clamp(v.z, max_xy.y, min_xy.y)};
}

void WorldMapMainScene::Update() {
  if (host::Object::IsNull(ScenesCamera)) return;
  // From 1 upward this value counts seconds: set to 1, it reaches 2 about a second later, makes
  // the end call once and goes back to 0. Below 1 it is idle.
  if (Do_ReqMoveSelfVecEndSign >= 1) {
    Do_ReqMoveSelfVecEndSign += host::Time::DeltaTime();
    if (Do_ReqMoveSelfVecEndSign >= 2) {
      Do_ReqMoveSelfVecEndSign = 0;
      Module_WorldMapProxy::Do_ReqMoveSelfVecEnd();
    }
  }
  ReportOwnArmies();
  RefreshCorners();
  HandlePointer();
  // BuildNPC registers an army without adding a PlayerUIList entry, so the two counts can differ
  // for a while. The labels are left alone in such frames.
  if (PlayerUIList.size() == PlayerList.size())
    KVL::PublicFunction::ShowSelfUpdate(ScenesCamera, PlayerUIList, PlayerList,
                                        majorDoorplateOffsetsSelf);
  if (MoveCityUIList.size() == MoveCityList.size())
    KVL::PublicFunction::ShowSelfUpdate(ScenesCamera, MoveCityUIList, MoveCityList, {0, 0, 0});
  // During a cloud flight the frame only streams blocks, so the follow and the glide cannot pull
  // the rig away from the flight.
  if (IsMoveIng) {
    Stream();
    return;
  }
  // False means a flight has just started, so streaming waits until the next frame and no new
  // press is taken.
  if (!FollowAndGlide()) return;
  Stream();
  HandleClicks();
}

void WorldMapMainScene::RefreshCorners() {
  for (int64_t key : SelfPlayerList) {
    auto it = ScornersDataDic.find(key);
    if (it == ScornersDataDic.end() || !it->second || it->second->empty()) continue;
    auto& first = it->second->front();
    // Own armies get their first corner's time pulled up once it lags by more than 5: at SeverTime
    // 101 a time of 95 becomes 101, while 96 stays.
    if (SeverTime - first.time > 5) first.time = SeverTime;
  }
  // Corner 0 is always the last corner already passed.
  for (auto& [key, list] : ScornersDataDic) {
    if (!list || list->size() < 2) continue;
    const size_t n = list->size();
    // The bound n is the size before erasing, hence the size check on each pass. Times 10, 20, 30
    // at SeverTime 25 lose the 10 and keep 20 and 30; the last corner is never dropped, even when
    // its time is over.
    for (size_t k = 0; k < n; ++k)
      if (list->size() >= 2 && SeverTime > (*list)[1].time) list->erase(list->begin());
  }
}

void WorldMapMainScene::ReportOwnArmies() {
  if (SelfPlayerList.empty()) return;
  // The timer starts at 5, so the first report needs no wait. After a report it has to climb from
  // 0 to 5 seconds again.
  if (GetNPCTime < 5) {
    GetNPCTime += host::Time::DeltaTime();
    return;
  }
  for (int64_t key : SelfPlayerList) {
    auto corners = ScornersDataDic.find(key);
    if (corners == ScornersDataDic.end() || !corners->second || corners->second->empty()) continue;
    auto army = Army(key);
    if (!army) continue;
    const host::Vector3 p = army->TransformPtr()->GetPosition();
    // An army within 7 units of its last reported position is skipped; one without a saved
    // position is always reported.
    if (auto saved = selfSaveVec.find(key);
        saved != selfSaveVec.end() && host::Vector3::Distance(p, saved->second) <= 7)
      continue;
    // The first army reported in a pass opens the batch and zeroes the timer, so later armies in
    // the same pass find 0 and join the open batch.
    if (GetNPCTime > 0) Module_WorldMapProxy::ReqMoveSelfVecStart();
    GetNPCTime = 0;
    selfSaveVec[key] = p;
    const auto& c = corners->second->back();
    // World z is the negated map row, so both z values change sign on the way out. The last corner
    // serves as the destination.
    Module_WorldMapProxy::ReqMoveSelfVecDo(
        army->PlayerRanksId, WorldMapNPC::RoundEven(p.x), WorldMapNPC::RoundEven(-p.z),
        WorldMapNPC::RoundEven(c.scorners.x), WorldMapNPC::RoundEven(-c.scorners.z), c.time);
  }
  // Zero here means that at least one army was sent, so the batch is closed. If none was, the
  // timer stays at 5 or more and the check runs again next frame.
  if (GetNPCTime == 0) Module_WorldMapProxy::ReqMoveSelfVecEnd();
}

void WorldMapMainScene::ReClearData() {
  if (host::Object::IsNull(mDynamicBuildMap)) return;
  // The streamer's own "nothing built" key, so the block under the camera counts as new even
  // when it is block 0.
  mDynamicBuildMap->LatticeOld = KVL::WorldMap::MapRig::kNothingBuilt;
  mDynamicBuildMap->ReSendData();
}

using host::Vector3;

namespace {

void Show(const std::shared_ptr<host::Transform>& t, bool show) {
  if (!host::Object::IsNull(t)) t->GetGameObject()->SetActive(show);
}

}  // namespace

void WorldMapMainScene::InitData(
    const std::shared_ptr<UIMainWorldMapWnd>& window,
    const std::shared_ptr<KVL::WorldMap::WorldMapResManager>& manager) {
  pBuildPackage = SharedAs<WorldMapMainScene>();
  MouseSpeed = 0.1f;
  majorDoorplateOffsetsSelf = {0, 0, 0};
  NowChoose = 0;
  mUIMainWorldMapWnd = window;
  // Model and ModelSphere are templates: BuildNPC copies them and switches its army copy on
  // itself, so hiding them here does not hide later armies.
  for (const auto& t : {Model, ModelSphere, City, ResourceSpot}) Show(t, false);
  PWorldMapResManager = manager;
  SceneUseList::LoadSprite.clear();
}

void WorldMapMainScene::SetCloseList(bool show) {
  for (const auto& go : CloseList)
    if (!host::Object::IsNull(go) && go->ActiveSelf() != show) go->SetActive(show);
  // Armies are hidden by scaling their Mod child to zero. The army object itself stays active, so
  // its component is not switched off along with the picture.
  const Vector3 scale = show ? Vector3{1, 1, 1} : Vector3{0, 0, 0};
  for (const auto& [key, army] : PlayerList) {
    if (host::Object::IsNull(army)) continue;
    if (auto mod = army->GetTransform()->Find("Mod")) mod->SetLocalScale(scale);
  }
}

void WorldMapMainScene::GetFromAndTo(Vector3 from, Vector3 to) {
  host::Transform* rigPtr = Rig();
  if (!rigPtr) return;
  // The map's own window hides while the rig is behind the clouds.
  KVL::WorldMap::CloudFlight<WorldMapMainScene>(
      SharedAs<WorldMapMainScene>(), rigPtr->SharedAs<host::Transform>(), from, to,
      [] { LuaBridge::call("UI.WorldMapWnd", "SetUIShow", false); },
      [](WorldMapMainScene&) { LuaBridge::call("UI.WorldMapWnd", "SetUIShow", true); });
}

// Acts on the live scene, which need not be this object, and does nothing when there is none.
// Clearing CamChoose first keeps the follow from dragging the rig back to the army.
void WorldMapMainScene::SetmFlyVector3(Vector3 target, bool now) {
  auto live = pBuildPackage.lock();
  if (host::Object::IsNull(live)) return;
  live->CamChoose = 0;
  live->mFlyVector3 = target;
  if (now) {
    if (host::Transform* rig = live->Rig()) rig->SetPosition(target);
  } else {
    live->mFlyMove = true;
  }
}

void WorldMapMainScene::CloseFlyMove() {
  mFlyMove = false;
  for (int64_t key : SelfPlayerList)
    if (auto npc = Army(key)) npc->ChangePlayerState();
}

void WorldMapMainScene::OnClickRanks(uint32_t uid, int32_t teamid) {
  const int64_t key = GetKey(uid, teamid);
  auto it = PlayerList.find(key);
  if (it == PlayerList.end()) {
    host::Log::Info("队伍未加载key = " + std::to_string(key));
    return;
  }
  NowChoose = key;
  CamChoose = key;
  host::Transform* rig = Rig();
  // A z above 0 lies outside the range Prooftran allows, so the rig is not over the map yet and is
  // put straight on the army. Otherwise FollowAndGlide brings it there in the next frames.
  if (rig && rig->GetPosition().z > 0 && !host::Object::IsNull(it->second))
    rig->SetPosition(it->second->GetTransform()->GetPosition());
}

// Returns 0 when no distance can be measured, so 0 alone does not prove that the camera has
// reached the army.
double WorldMapMainScene::GetNPCDistance() const {
  auto it = PlayerList.find(NowChoose);
  host::Transform* rig = Rig();
  if (it == PlayerList.end() || host::Object::IsNull(it->second) || !rig) return 0;
  return Vector3::Distance(it->second->GetTransform()->GetPosition(), rig->GetPosition());
}

void WorldMapMainScene::UpDateNPC(const host::ObjectPtr& data) {
  host::Log::Info("同步镜头周边玩家数据" + (data ? data->GetName() : std::string("null")));
}

host::Routine WorldMapMainScene::WillBuildMap() {
  co_await host::NextFrame{};
  SceneUseList::LoadSprite.clear();
}

// The caller must have checked the rig. SmoothDamp keeps its speed in xVelocity and yVelocity (the
// latter for z), which follow and glide share, so the motion carries on from frame to frame.
void WorldMapMainScene::MoveRigSmoothly(Vector3 target, float smoothTime) {
  host::Transform* rig = Rig();
  const Vector3 p = rig->GetPosition();
  const float dt = host::Time::DeltaTime();
  const float x = host::Mathf::SmoothDamp(p.x, target.x, xVelocity, smoothTime, dt);
  const float z = host::Mathf::SmoothDamp(p.z, target.z, yVelocity, smoothTime, dt);
  rig->SetPosition(Prooftran({x, 0, z}));
}

bool WorldMapMainScene::FollowAndGlide() {
  host::Transform* rig = Rig();
  if (!rig) return true;
  if (!PlayerList.empty() && NowChoose != 0) {
    auto it = PlayerList.find(NowChoose);
    if (CamChoose != 0 && it != PlayerList.end() && !host::Object::IsNull(it->second)) {
      const Vector3 army = it->second->GetTransform()->GetPosition();
      const float d = Vector3::Distance(army, rig->GetPosition());
      // Distance picks the way to travel: above 1000 the rig jumps, above 30 a cloud flight covers
      // the trip, and from 30 down the rig eases in.
      if (d > 1000) {
        rig->SetPosition(Prooftran(army));
      } else if (d > 30) {
        GetFromAndTo(rig->GetPosition(), Prooftran(army));
        return false;
      } else {
        // The smoothing time depends on how near the army is: 12 units give 0.4, 7 give 0.2, and 5
        // or less give 1.0, so the last stretch is the gentlest.
        MoveRigSmoothly(army, d > 10 ? 0.4f : d > 5 ? 0.2f : 1.0f);
      }
    }
    if (!host::Object::IsNull(mUIMainWorldMapWnd)) {
      // With the chosen army registered, the window shows the rig's own position, not the army's.
      // Once the army is gone it gets an empty value instead.
      if (it != PlayerList.end())
        mUIMainWorldMapWnd->SetAxes(rig->GetLocalPosition());
      else
        mUIMainWorldMapWnd->SetAxes(std::optional<std::string>());
    }
  }
  // Reaching the target does not end the glide here: mFlyMove stays set and holds the rig at the
  // target until a press or CloseFlyMove clears it.
  if (mFlyMove) {
    const float d = Vector3::Distance(mFlyVector3, rig->GetPosition());
    if (d > 1000) {
      rig->SetPosition(mFlyVector3);
    } else if (d > 30) {
      GetFromAndTo(rig->GetPosition(), mFlyVector3);
      return false;
    } else {
      MoveRigSmoothly(mFlyVector3, 0.3f);
    }
  }
  return true;
}

using host::Input;

namespace {

std::string ActiveSceneName() {
  host::Engine* e = host::Engine::Current();
  auto scene = e ? e->GetActiveScene() : nullptr;
  return scene ? scene->GetName() : std::string();
}

// The war and practice maps share the scene's pointer but take none of its handling.
bool OnOtherMap() {
  const std::string name = ActiveSceneName();
  return name == "WarMap" || name == "PracticeMap";
}

bool TwoFingersMoving() {
  // The count is checked first because touches 0 and 1 are both read below.
  if (host::TouchInput::touchCount() < 2) return false;
  return host::TouchInput::GetTouch(0).phase == host::TouchPhase::Moved ||
         host::TouchInput::GetTouch(1).phase == host::TouchPhase::Moved;
}

}  // namespace

bool WorldMapMainScene::PointerWorld(Vector3& out) const {
  if (host::Object::IsNull(Map2DCamera::Cam)) return false;
  out = Map2DCamera::Cam->ScreenToWorldPoint(Input::mousePosition());
  return true;
}

void WorldMapMainScene::OutlineOff() {
  if (!host::Object::IsNull(lastClickOutline)) lastClickOutline->SetEnabled(false);
  lastClickOutline.reset();
}

void WorldMapMainScene::Stream() {
  if (!host::Object::IsNull(mDynamicBuildMap)) mDynamicBuildMap->DoUpdate();
}

void WorldMapMainScene::HandlePointer() {
  if (Input::GetMouseButton(0)) OnClickMouseDrag();
  if (Input::GetMouseButtonUp(0)) OnClickMouseUp();
}

bool WorldMapMainScene::HandleClicks() {
  if (ActiveSceneName() == "WarMap") return false;
  if (!Input::IsDesktop() && host::TouchInput::touchCount() >= 2) {
    OnClickMouseUp();
    return false;
  }
  if (Input::IsDesktop() && Input::GetAxis("Mouse ScrollWheel") != 0) return false;
  if (!Input::GetMouseButtonDown(0)) return false;
  // A press on the interface clears the outline but records no map press, so the drag and release
  // handlers have nothing to act on.
  if (KVL::PublicFunction::IsPointerOverGameObject()) {
    OutlineOff();
    return false;
  }
  return OnClickMouseDown();
}

bool WorldMapMainScene::OnClickMouseDown() {
  if (OnOtherMap()) return false;
  host::Transform* rig = Rig();
  // A rig also proves that ScenesCamera exists, which the ray below dereferences.
  if (!rig) return false;
  if (!host::Object::IsNull(mUIMainWorldMapWnd)) mUIMainWorldMapWnd->HidePanels();
  host::RaycastHit under;
  if (host::Physics::Raycast(host::Physics::ScreenPointToRay(*ScenesCamera, Input::mousePosition()),
                             under) &&
      !host::Object::IsNull(under.gameObject)) {
    const std::string& name = under.gameObject->GetName();
    // Only objects whose names start with one of these prefixes are outlined. The outline is
    // remembered so that a drag or the release can switch it off.
    for (const char* prefix :
         {"Monster_", "PreciousAlone_", "City_", "World_City", "Res_", "Card_"}) {
      if (!name.starts_with(prefix)) continue;
      if (auto outline = under.gameObject->GetComponent<KVL::Outline1>()) {
        lastClickOutline = outline;
        outline->SetEnabled(true);
      }
      break;
    }
  }
  // Touching the map stops a running glide. The follow of an army goes on until the pointer has
  // really been dragged.
  mFlyMove = false;
  // mMouseDown says that a press is held; mMouseDownTrue says that it still counts as a click. A
  // drag clears the second long before the release clears the first.
  mMouseDownTrue = true;
  mMouseDown = true;
  mMouseDownPosition = rig->GetPosition();
  if (!PointerWorld(mMouseDownPositionMore)) mMouseDownPositionMore = {};
  IsMouseDrag = false;
  Module_WorldMapProxy::WorldMapOverMove();
  return true;
}

bool WorldMapMainScene::OnClickMouseDrag() {
  const bool cancel =
      Input::IsDesktop() ? Input::GetAxis("Mouse ScrollWheel") != 0 : TwoFingersMoving();
  if (cancel) {
    // Cleared before the release runs, so a zoom gesture is not passed to the chosen army as a
    // click.
    mMouseDownTrue = false;
    OnClickMouseUp();
    return false;
  }
  if (OnOtherMap() || !mMouseDown) return false;
  host::Transform* rig = Rig();
  Vector3 now;
  if (!rig || !PointerWorld(now)) return false;
  // Start minus current moves the rig against the pointer, so the map appears to follow it. The
  // offset is added to the rig position saved at the press, so nothing accumulates from frame to
  // frame.
  const Vector3 delta = mMouseDownPositionMore - now;
  // A field of view of 15 gives a factor of 1 and 30 gives 2: with speeds of 1, a delta x of 2
  // then moves the rig by 4.
  const float fov = ScenesCamera->fieldOfView / 15;
  rig->SetPosition(Prooftran(mMouseDownPosition +
                             Vector3{delta.x * MouseSpeedX * fov, 0, delta.y * MouseSpeedY * fov}));
  // Measured after the clamp, so pushing against the map edge without moving the rig does not turn
  // a click into a drag.
  const float moved = Vector3::Distance(rig->GetPosition(), mMouseDownPosition);
  // With the defaults, 0.25 is not yet a drag and returns before the second limit is tested. Past
  // 0.3 IsMouseDrag stays set until the next press, and from then on the 0.2 limit is checked as
  // well.
  if (moved > MoveDownPositionIndex1)
    IsMouseDrag = true;
  else if (!IsMouseDrag)
    return false;
  if (moved > MoveDownPositionIndex2) {
    lastClickItemName.clear();
    mMouseDownTrue = false;
    // Drops the follow, which would otherwise pull the rig back. NowChoose is kept, so the army
    // still takes orders.
    CamChoose = 0;
    if (!host::Object::IsNull(mUIMainWorldMapWnd)) mUIMainWorldMapWnd->HidePanels();
    OutlineOff();
  }
  return true;
}

bool WorldMapMainScene::OnClickMouseUp() {
  if (OnOtherMap() || !mMouseDown) return false;
  // Cleared at once because several paths end a press; a second call for the same press returns
  // early.
  mMouseDown = false;
  float ax = Input::GetAxis("Mouse X"), ay = Input::GetAxis("Mouse Y");
  // The vertical bound follows the sign of the horizontal value.
  if (ax < 0) {
    ax = std::max(ax, -MaxMouseX);
    ay = std::max(ay, -MaxMouseY);
  } else {
    ax = std::min(ax, MaxMouseX);
    ay = std::min(ay, MaxMouseY);
  }
  host::Transform* rig = Rig();
  if (!mMouseDownTrue && (ax != 0 || ay != 0) && rig) {
    // Speed left from an earlier follow or glide is dropped so that the fling starts from rest.
    // With DampingSpeed 1, a rig at x 500 and a horizontal value of 3 glides to 497.
    xVelocity = yVelocity = 0;
    mFlyMove = true;
    mFlyVector3 =
        Prooftran(rig->GetPosition() + Vector3{-ax * DampingSpeed, 0, -ay * DampingSpeed});
  }
  bool result = true;
  if (NowChoose != 0 && mMouseDownTrue) {
    if (auto npc = Army(NowChoose)) {
      if (!host::Object::IsNull(ObjFindWayArrow)) ObjFindWayArrow->SetActive(false);
      lastClickItemName.clear();
      // The chosen army sees the click first, and its answer decides whether the region lookup
      // below still runs. After a drag, or with no army chosen, result stays true.
      result = npc->GetMouseButtonDown(ScenesCamera);
    }
  }
  mMouseDownTrue = false;
  OutlineOff();
  if (!host::Object::IsNull(mDynamicBuildMap) && result) {
    const Vector3 at = mDynamicBuildMap->TransformPtr()->GetPosition();
    HostQuarnFramework::Runtime::LuaComponent::CallMethod(
        "WorldMapData", "GetRegionIDZZ",
        {at.x, at.z,
         HostQuarnFramework::Runtime::LuaComponent::Arg::FromObject(
             std::static_pointer_cast<host::Object>(mDynamicBuildMap->GetGameObject())),
         CamChoose != 0});
  }
  return false;
}

Vector3 WorldMapMainScene::GetSelfVec3(uint32_t ssuid, int32_t ssteam) const {
  auto it = PlayerList.find(GetKey(ssuid, ssteam));
  if (it == PlayerList.end() || host::Object::IsNull(it->second)) return {};
  return it->second->GetTransform()->GetPosition();
}

// Falls back to the scene's own transform when the army is unknown, so a returned transform does
// not prove that the army exists.
WorldMapMainScene::TransformPtr WorldMapMainScene::GetSelfTransform(int64_t key) const {
  auto it = PlayerList.find(key);
  if (it != PlayerList.end() && !host::Object::IsNull(it->second))
    return it->second->GetTransform();
  return GetTransform();
}

bool WorldMapMainScene::IsBuildModel(uint32_t ssuid, int32_t ssteam) const {
  return PlayerList.count(GetKey(ssuid, ssteam)) > 0;
}

void WorldMapMainScene::UpdataScornersDataDic() {
  for (int64_t key : SelfPlayerList) {
    auto it = ScornersDataDic.find(key);
    if (it == ScornersDataDic.end() || !it->second || it->second->size() <= 1) continue;
    auto npc = Army(key);
    if (!npc) continue;
    // Only armies with more than one corner left get here. The end point is the last corner,
    // unless islong is set, in which case Oldlong replaces it.
    const Vector3 to = npc->islong ? npc->Oldlong : it->second->back().scorners;
    LuaBridge::call("UI.BigMapWnd", "UpdataScornersData", std::to_string(key),
                    npc->TransformPtr()->GetPosition(), to);
  }
}

void WorldMapMainScene::ClearScornersDataDic(int64_t key) {
  auto it = ScornersDataDic.find(key);
  if (it == ScornersDataDic.end() || !it->second) return;
  auto& list = *it->second;
  // Keeps only the last corner: A, B, C becomes C. The list itself stays registered.
  if (list.size() > 1) list.erase(list.begin(), list.end() - 1);
}

void WorldMapMainScene::DoStartFindOver(uint32_t ssuid, int32_t ssteam) {
  auto npc = Army(GetKey(ssuid, ssteam));
  if (!npc || FindWayList.empty()) return;
  // The points are handed over in the reverse of the order they were added, as a copy, so
  // FindWayList keeps its contents until ClearFindWayList.
  std::vector<Vector3> reversed(FindWayList.rbegin(), FindWayList.rend());
  npc->DoStartFindOver(reversed, false);
}

void WorldMapMainScene::SetLastClickItem(float x, float z, int32_t Sign, int32_t id) {
  if (NowChoose == 0) return;
  auto npc = Army(NowChoose);
  if (!npc) return;
  // The incoming z has twice the world scale and the opposite sign: 40 becomes -20.
  const Vector3 point{x, 0, z * -0.5f};
  npc->StartPathfinding(point);
  npc->SetLastClickItem(point, Sign, id);
}

void WorldMapMainScene::SetObjPathfinding(Vector3 v) {
  if (auto npc = Army(NowChoose)) npc->StartPathfinding(v);
}

void WorldMapMainScene::StopObjPathfinding() {
  // The army is stopped by ordering it to walk to the spot where it already stands.
  if (auto npc = Army(NowChoose)) npc->DoStartPathfinding(npc->TransformPtr()->GetPosition());
}

// Empties the registries without destroying any object itself, unlike RemoveNPC. NowChoose and
// selfSaveVec are left as they are.
void WorldMapMainScene::ClearData() {
  ScornersDataDic.clear();
  PlayerList.clear();
  PlayerUIList.clear();
  MoveCityList.clear();
  MoveCityUIList.clear();
  SelfPlayerList.clear();
  CamChoose = 0;
}
