// The world map's camera rig: following the chosen army, gliding and the cloud transition.
#include <cmath>
#include <optional>

#include "host/math/Mathf.h"
#include "host/object/Time.h"
#include "host/object/Transform.h"
#include "host/system/Log.h"
#include "host/tween/TransformTweens.h"
#include "host/tween/Tween.h"
#include "maps/SceneUseList.h"
#include "maps/WorldMapMainScene.h"
#include "script/LuaBridge.h"

using host::Vector3;

namespace {

// Steers the rig transform towards a target picked by two sets of state. CamChoose other than 0
// makes FollowAndGlide track the army keyed by NowChoose, while mFlyMove makes it head for
// mFlyVector3. In both cases the distance decides between a jump, a cloud flight through
// GetFromAndTo and a damped step through MoveRigSmoothly. A flight runs on tweens and finishes in
// callbacks, with IsMoveIng true in between. Show is the null-tolerant switch used for models and
// clouds.
void Show(const std::shared_ptr<host::Transform>& t, bool show) {
  if (!host::Object::IsNull(t)) t->GetGameObject()->SetActive(show);
}

}  // namespace

void WorldMapMainScene::InitData(
    const std::shared_ptr<UIMainWorldMapWnd>& window,
    const std::shared_ptr<KVL::WorldMap::WorldMapResManager>& manager) {
  // SetmFlyVector3 reaches the scene through this weak pointer and does nothing while it is unset
  // or expired.
  pBuildPackage = SharedAs<WorldMapMainScene>();
  MouseSpeed = 0.1f;
  majorDoorplateOffsetsSelf = {0, 0, 0};
  NowChoose = 0;
  mUIMainWorldMapWnd = window;
  for (const auto& t : {Model, ModelSphere, City, ResourceSpot}) Show(t, false);
  PWorldMapResManager = manager;
  SceneUseList::LoadSprite.clear();
}

void WorldMapMainScene::SetCloseList(bool show) {
  for (const auto& go : CloseList)
    if (!host::Object::IsNull(go) && go->ActiveSelf() != show) go->SetActive(show);
  // Armies are hidden by scaling their "Mod" child to zero, so the army object itself stays
  // active.
  const Vector3 scale = show ? Vector3{1, 1, 1} : Vector3{0, 0, 0};
  for (const auto& [key, army] : PlayerList) {
    if (host::Object::IsNull(army)) continue;
    if (auto mod = army->GetTransform()->Find("Mod")) mod->SetLocalScale(scale);
  }
}

// Flies in two legs with a jump between them. For a flight from x = 0 to x = 100 the rig eases
// from 0 to 10 while CloudFrom comes from 30 to 10, then jumps to 90 and eases to 100 while
// CloudTo goes from 90 to 70.
void WorldMapMainScene::GetFromAndTo(Vector3 from, Vector3 to) {
  host::Transform* rigPtr = Rig();
  if (!rigPtr) return;
  auto rig = rigPtr->SharedAs<host::Transform>();
  const Vector3 u = to - from;
  const float l = u.Magnitude();
  // Scripts may ask for a flight between two equal (or broken) points; the offsets below divide
  // by the distance, so such a flight is a plain placement.
  if (!(l > 0) || !std::isfinite(l)) {
    // A target with a non-finite x or z leaves the rig where it is. The glide request is dropped
    // either way, so FollowAndGlide does not ask for the same flight again.
    if (std::isfinite(to.x) && std::isfinite(to.z)) rig->SetPosition(to);
    mFlyMove = false;
    return;
  }
  // The script UI stays hidden until the second leg completes, where it is shown again and
  // IsMoveIng is cleared.
  LuaBridge::call("UI.WorldMapWnd", "SetUIShow", false);
  IsMoveIng = true;
  const Vector3 end = from + u * (10 / l);
  const Vector3 to1 = from + u * (1 - 10 / l);
  const Vector3 cloudToEnd = from + u * (1 - 30 / l);
  if (!host::Object::IsNull(CloudFrom)) CloudFrom->SetPosition(from + u * (30 / l));
  if (!host::Object::IsNull(CloudTo)) CloudTo->SetPosition(to1);
  Show(CloudFrom, true);
  Show(CloudTo, true);
  if (!host::Object::IsNull(CloudFrom))
    host::DOMove(CloudFrom, end, 0.4f)->SetEase(host::Ease::InQuint).SetUpdate(true);
  // The callbacks hold the scene weakly, so a running tween does not keep it alive, and they stop
  // if it is gone.
  std::weak_ptr<WorldMapMainScene> self = SharedAs<WorldMapMainScene>();
  host::DOMove(rig, end, 0.4f)
      .get()
      ->SetEase(host::Ease::InQuint)
      .OnComplete([self, rig, to, to1, cloudToEnd] {
        auto me = self.lock();
        if (host::Object::IsNull(me) || host::Object::IsNull(rig)) return;
        if (!host::Object::IsNull(me->CloudTo))
          host::DOMove(me->CloudTo, cloudToEnd, 0.2f)->SetEase(host::Ease::InQuint);
        // The middle of the route is skipped here, at the moment the rig and CloudFrom have both
        // reached the same point.
        rig->SetPosition(to1);
        host::DOMove(rig, to, 0.4f)
            ->SetEase(host::Ease::OutQuint)
            .SetUpdate(true)
            .OnComplete([self] {
              auto me = self.lock();
              if (host::Object::IsNull(me)) return;
              Show(me->CloudFrom, false);
              Show(me->CloudTo, false);
              me->IsMoveIng = false;
              LuaBridge::call("UI.WorldMapWnd", "SetUIShow", true);
              me->mFlyMove = false;
            });
      });
}

// CamChoose is cleared first, since FollowAndGlide would otherwise pull the rig to the army and to
// this target in the same call. With now set the rig is placed at once, else FollowAndGlide does
// the move.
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
  // With the rig at z of 0 or less there is no jump here, and the next FollowAndGlide brings it to
  // the army.
  if (rig && rig->GetPosition().z > 0 && !host::Object::IsNull(it->second))
    rig->SetPosition(it->second->GetTransform()->GetPosition());
}

// Returns 0 when there is no chosen army or no rig, the same value as for a rig standing on the
// army.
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

// The caller must have checked that Rig() is not null. xVelocity and yVelocity carry the speed
// from call to call, with yVelocity serving the z axis, and following and gliding share them.
void WorldMapMainScene::MoveRigSmoothly(Vector3 target, float smoothTime) {
  host::Transform* rig = Rig();
  const Vector3 p = rig->GetPosition();
  const float dt = host::Time::DeltaTime();
  const float x = host::Mathf::SmoothDamp(p.x, target.x, xVelocity, smoothTime, dt);
  const float z = host::Mathf::SmoothDamp(p.z, target.z, yVelocity, smoothTime, dt);
  rig->SetPosition(Prooftran({x, 0, z}));
}

// Returns false when it hands the move to GetFromAndTo and true otherwise, also without a rig.
bool WorldMapMainScene::FollowAndGlide() {
  host::Transform* rig = Rig();
  if (!rig) return true;
  if (!PlayerList.empty() && NowChoose != 0) {
    auto it = PlayerList.find(NowChoose);
    if (CamChoose != 0 && it != PlayerList.end() && !host::Object::IsNull(it->second)) {
      const Vector3 army = it->second->GetTransform()->GetPosition();
      const float d = Vector3::Distance(army, rig->GetPosition());
      if (d > 1000) {
        rig->SetPosition(Prooftran(army));
      } else if (d > 30) {
        GetFromAndTo(rig->GetPosition(), Prooftran(army));
        return false;
      } else {
        // The smoothing time depends on the distance left: 12 gives 0.4, 7 gives 0.2 and 3 gives
        // 1.0, so the last stretch is the softest.
        MoveRigSmoothly(army, d > 10 ? 0.4f : d > 5 ? 0.2f : 1.0f);
      }
    }
    // The window gets the rig's local position while the chosen army is loaded, and an empty value
    // when its key is not in PlayerList.
    if (!host::Object::IsNull(mUIMainWorldMapWnd)) {
      if (it != PlayerList.end())
        mUIMainWorldMapWnd->SetAxes(rig->GetLocalPosition());
      else
        mUIMainWorldMapWnd->SetAxes(std::optional<std::string>());
    }
  }
  if (mFlyMove) {
    const float d = Vector3::Distance(mFlyVector3, rig->GetPosition());
    if (d > 1000) {
      rig->SetPosition(mFlyVector3);
    } else if (d > 30) {
      GetFromAndTo(rig->GetPosition(), mFlyVector3);
      return false;
    } else {
      // mFlyMove stays set after this step, so the pull towards mFlyVector3 goes on until
      // something such as a press or CloseFlyMove clears it.
      MoveRigSmoothly(mFlyVector3, 0.3f);
    }
  }
  return true;
}
