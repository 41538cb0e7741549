// The battle's camera rig: field of view for the screen, sideways moves with an arrival
// callback, following a troop and shaking; and the parallax of background layers.
#include "battle/scene/BattleCamera.h"

#include <algorithm>
#include <cmath>

#include "battle/roles/BattleRole.h"
#include "battle/scene/BattleSceneSys.h"
#include "battle/scene/BattleSceneSysShared.h"
#include "host/math/Mathf.h"
#include "host/math/Random.h"
#include "host/object/Time.h"
#include "host/object/Transform.h"
#include "host/object/TypeRegistry.h"
#include "host/system/Log.h"
#include "host/system/Screen.h"
#include "script/LuaComponent.h"

using HostQuarnFramework::Runtime::LuaComponent;

namespace {
// Moves the rig sideways in one of two modes, chosen by focusing: a troop's position means its x
// is copied every frame, and -99 means a smoothed move towards MainVector3. Requests store the
// goal, the time and a callback, and Step does the moving later, once InitData has run and while
// the scene exists. Step also refits the field of view, shakes the active camera and switches
// between the two cameras by MoveType. Background layers read the x of the camera's parent and
// shift by a share of it.
std::string PointText(host::Vector3 p) {
  return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}
}  // namespace

std::shared_ptr<host::Camera> BattleCamera::GetNowChooseCamera() const {
  return MoveType ? mCameraMoveShow : mCamera;
}

void BattleCamera::Awake() {
  // The resting position that the shake offsets are added to and that is restored when a shake
  // ends.
  if (!host::Object::IsNull(mCameraMoveShow))
    Startvector3 = mCameraMoveShow->TransformPtr()->GetLocalPosition();
  FitFieldOfView();
}

// Wider screens get a smaller angle, up to 16:9, beyond which it stays constant. With max 80 and
// maxindex 10, a 4:3 screen gives 80 - 13.3 = 66.7 and 16:9 or wider gives about 62.2. Both
// cameras are needed, otherwise neither is changed.
void BattleCamera::FitFieldOfView() {
  if (host::Object::IsNull(mCamera) || host::Object::IsNull(mCameraMoveShow)) return;
  const float aspect =
      static_cast<float>(host::Screen::Width()) / static_cast<float>(host::Screen::Height());
  const float fov =
      static_cast<float>(max) - std::min(aspect, 1.7777778f) * static_cast<float>(maxindex);
  mCamera->fieldOfView = fov;
  mCameraMoveShow->fieldOfView = fov;
}

// The scene is told last, when the rig is centred and ready, because its handler may already ask
// for a move.
void BattleCamera::InitData(const std::shared_ptr<BattleSceneSys>& scene) {
  mCallback = nullptr;
  hasInitData = false;
  focusing = -99;
  mBattleSceneSys = scene;
  auto* tr = TransformPtr();
  host::Vector3 p = tr->GetPosition();
  tr->SetPosition({0, p.y, p.z});
  hasInitData = true;
  if (scene) scene->CameraStartMoveOver();
}

// Stops following and smoothed moves until the next InitData; a pending callback is dropped
// without being called.
void BattleCamera::ClearDate() {
  mCallback = nullptr;
  hasInitData = false;
  focusing = -99;
}

// A new move replaces the pending one, whose callback is then not run.
void BattleCamera::OnMove(host::Vector3 point, Callback callback) {
  MainVector3 = point;
  mCallback = std::move(callback);
  StartMove = true;
}

void BattleCamera::CameraMoveformVec(float time, host::Vector3 point, Callback callback) {
  BattleLogLine(std::string(callback ? "" : "callback is null ") +
                "聚焦坐标 = " + PointText(point));
  focusing = -99;
  // Step skips smoothed moves while MainTime is not positive, so zero or negative times become 0.1
  // to let the move finish.
  MainTime = time > 0 ? time : 0.1f;
  OnMove(point, std::move(callback));
}

void BattleCamera::CameraMoveformVec(float time, host::Vector3 point,
                                     const std::string& callbackName) {
  focusing = -99;
  MainTime = time > 0 ? time : 0.1f;
  // The name is captured by value because the callback runs in a later frame.
  OnMove(point, [callbackName] { LuaComponent::CallMethod("MainBattle", callbackName, {false}); });
}

bool BattleCamera::FollowPoint(int32_t position, host::Vector3& point) {
  auto scene = mBattleSceneSys.lock();
  auto role = scene ? scene->FindRole(position) : nullptr;
  if (!role) {
    host::Log::Error("NPCDic have not " + std::to_string(position));
    return false;
  }
  // Stored before the action is checked, so following stays on while there is no action or no
  // object to follow, and Step tries again on the next frame.
  focusing = position;
  auto action = scene->GetMainBattle();
  if (!action) return false;
  std::shared_ptr<host::GameObject> obj;
  switch (action->rankstypes) {
    case 1:
      obj = role->GetGameObject();
      break;
    case 2:
      obj = role->mObjHero;
      break;
    case 3:
      obj = role->mObjSoldier;
      break;
    default:
      return false;
  }
  if (host::Object::IsNull(obj)) return false;
  point = obj->TransformPtr()->GetPosition();
  return true;
}

// On failure the old goal stays, so the rig holds its x. On success a pending arrival callback is
// discarded.
void BattleCamera::CameraMoveformId(int32_t position) {
  host::Vector3 point;
  if (!FollowPoint(position, point)) return;
  OnMove(point, nullptr);
}

void BattleCamera::Update() {
  Step(host::Time::DeltaTime());
}

void BattleCamera::Step(float dt) {
  FitFieldOfView();
  auto active = GetNowChooseCamera();
  // At battle speed 0 the shake freezes with its remaining time kept.
  if (!host::Object::IsNull(active) && ShakeTime > 0 && UIBattleWndShared::NowSpeed != 0) {
    ShakeTime -= dt;
    auto& rnd = host::Random::Shared();
    auto* tr = active->TransformPtr();
    // Offset from the resting position, not the current one, so the random steps do not add up to
    // a drift.
    tr->SetLocalPosition(Startvector3 + host::Vector3(rnd.Range(-ShakeVelocity, ShakeVelocity),
                                                      rnd.Range(-ShakeVelocity, ShakeVelocity),
                                                      rnd.Range(-ShakeVelocity, ShakeVelocity)));
    if (ShakeTime <= 0) tr->SetLocalPosition(Startvector3);
  }
  auto* rig = TransformPtr();
  if (hasInitData && !mBattleSceneSys.expired()) {
    if (focusing != -99) {
      CameraMoveformId(focusing);
      host::Vector3 p = rig->GetPosition();
      // Following copies x directly without smoothing; height and depth stay the rig's own.
      rig->SetPosition({MainVector3.x, p.y, p.z});
    } else if (MainTime > 0) {
      host::Vector3 p = rig->GetPosition();
      p.x = host::Mathf::SmoothDamp(p.x, MainVector3.x, xVelocity, MainTime, dt);
      rig->SetPosition(p);
      // Arrival is judged by speed, not by distance: below 1 unit per second in either direction.
      // StartMove makes the callback run once per move, and it is cleared first because the
      // callback may set it again.
      if (std::fabs(xVelocity) < 1 && StartMove) {
        StartMove = false;
        // Taken out first: the callback may start the next move.
        Callback cb = std::move(mCallback);
        mCallback = nullptr;
        if (cb) cb();
      }
    }
  }
  const bool showActive = MoveType;
  if (!host::Object::IsNull(mCameraMoveShow)) {
    auto show = mCameraMoveShow->GetGameObject();
    // Before the moving camera is switched on, its parent is brought to the rig's position so that
    // the view starts from there.
    if (showActive && show && !show->ActiveSelf()) {
      if (auto* parent = mCameraMoveShow->TransformPtr()->ParentPtr())
        parent->SetPosition(rig->GetPosition());
    }
    if (show) show->SetActive(showActive);
  }
  if (!host::Object::IsNull(mCamera)) {
    if (auto fixed = mCamera->GetGameObject()) fixed->SetActive(!showActive);
  }
}

void BattleCamera::DeclareFields(host::FieldBuilder<BattleCamera>& f) {
  f.Field("mCamera", &BattleCamera::mCamera)
      .Field("mCameraMoveShow", &BattleCamera::mCameraMoveShow)
      .Field("ShakeVelocity", &BattleCamera::ShakeVelocity)
      .Field("MoveType", &BattleCamera::MoveType)
      .Field("MouseSpeed", &BattleCamera::MouseSpeed)
      .Field("DampingSpeed", &BattleCamera::DampingSpeed)
      .Field("min_x", &BattleCamera::min_x)
      .Field("max_x", &BattleCamera::max_x)
      .Field("max", &BattleCamera::max)
      .Field("maxindex", &BattleCamera::maxindex);
}

// Without a usable scene or camera it fetches the current scene and leaves the layer in place
// until a later frame.
void BattleBGMove::Update() {
  auto scene = mBattleSceneSys.lock();
  auto cam = scene && !host::Object::IsNull(scene) ? scene->ScenesCamera() : nullptr;
  if (!cam) {
    mBattleSceneSys = BattleSceneSys::pBattleSceneSys;
    return;
  }
  auto* parent = cam->TransformPtr()->ParentPtr();
  const float x = parent ? parent->GetLocalPosition().x : 0;
  auto* tr = TransformPtr();
  host::Vector3 p = tr->GetLocalPosition();
  // Computed from the camera's x and not accumulated, so it cannot drift: at speed 0.5 a parent x
  // of 4 puts the layer at 2.
  tr->SetLocalPosition({x * speed, p.y, p.z});
}

void BattleBGMove::DeclareFields(host::FieldBuilder<BattleBGMove>& f) {
  f.Field("speed", &BattleBGMove::speed);
}
