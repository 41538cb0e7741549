// The war map scene's frame: camera follow and fly-to, the minimap frame, press, drag and
// release on the map, labels, and tweened troop moves.
#include <cmath>

#include "host/input/Input.h"
#include "host/input/TouchInput.h"
#include "host/math/Mathf.h"
#include "host/object/Time.h"
#include "host/physics/Physics.h"
#include "host/render/Camera.h"
#include "host/tween/TransformTweens.h"
#include "host/tween/Tween.h"
#include "host/tween/TweenManager.h"
#include "maps/MapSceneState.h"
#include "maps/tile/DynamicBuildWarMap.h"
#include "maps/war/BridgeReport.h"
#include "maps/war/InputCall.h"
#include "script/LuaComponent.h"
#include "util/Map2DCamera.h"
#include "util/PublicFunction.h"

using host::Vector3;

namespace {

void Show(const std::shared_ptr<host::Transform>& t, bool show) {
  if (!host::Object::IsNull(t)) t->GetGameObject()->SetActive(show);
}

// The wheel turning, or a pinch under way: neither starts nor continues a press.
bool ZoomGesture() {
  // Desktop is decided by the wheel alone and touches are not read there; elsewhere only the first
  // two fingers count.
  if (host::Input::IsDesktop()) return host::Input::GetAxis("Mouse ScrollWheel") != 0;
  if (host::TouchInput::touchCount() < 2) return false;
  return host::TouchInput::GetTouch(0).phase == host::TouchPhase::Moved ||
         host::TouchInput::GetTouch(1).phase == host::TouchPhase::Moved;
}

template <class T>
HostQuarnFramework::Runtime::LuaComponent::Arg AsArg(const std::shared_ptr<T>& p) {
  return HostQuarnFramework::Runtime::LuaComponent::Arg::FromObject(
      std::static_pointer_cast<host::Object>(p));
}

// Screen pixels are the fallback without a 2D camera, which changes the size of the step that Drag
// computes.
Vector3 PointerOn2DMap() {
  const Vector3 m = host::Input::mousePosition();
  if (host::Object::IsNull(Map2DCamera::Cam)) return m;
  return Map2DCamera::Cam->ScreenToWorldPoint({m.x, m.y, 0});
}

}  // namespace

// Points step first, then the camera, then input, then labels, so labels are placed after any drag
// of this frame. Without a camera none of it runs, the points included.
void WarMapScene::DoFrame() {
  if (host::Object::IsNull(ScenesCamera)) return;
  // Points may unregister themselves from their step; walk a snapshot.
  if (!PointDataDic.empty()) {
    std::vector<std::shared_ptr<PointData>> points;
    for (const auto& [obj, p] : PointDataDic)
      if (!host::Object::IsNull(obj) && !host::Object::IsNull(p)) points.push_back(p);
    for (const auto& p : points)
      if (!host::Object::IsNull(p)) p->DoUpdate();
  }
  bool endFrame = false;
  Follow(endFrame);
  // A flight began in this frame; leaving here keeps a drag from moving the rig at the same
  // moment.
  if (endFrame) return;
  std::vector<int64_t> gone;
  for (const auto& [key, ui] : SynchroUIListDic) {
    (void)ui;
    auto it = SynchroListDic.find(key);
    if (it == SynchroListDic.end() || host::Object::IsNull(it->second)) gone.push_back(key);
  }
  // Reported only after the walk above is over, since a script that answers with RemoveSynchro
  // changes the map that was walked.
  for (int64_t key : gone) BridgeReport("UI.WarMapWnd", "RemoveSynchro", key);
  const bool released = host::Input::GetMouseButtonUp(0);
  // The minimap comes after Follow, so a target chosen on release is first acted on in the next
  // frame.
  if (!host::Object::IsNull(MapUITran)) MinimapFrame(released);
  if (!host::Object::IsNull(mDynamicBuildWarMap)) mDynamicBuildWarMap->DoUpdate();
  if (host::Input::GetMouseButton(0))
    Drag();
  else if (released)
    Release();
  KVL::PublicFunction::ShowSelfUpdate(ScenesCamera, SynchroUIListDic, SynchroListDic,
                                      majorDoorplateOffsetsSelf);
  KVL::PublicFunction::ShowSelfUpdate(ScenesCamera, NPCUIListDic, NPCListDic,
                                      majorDoorplateOffsetsSelf);
  // A zoom stops only the start of a new press here; one already under way is ended by Drag.
  if (ZoomGesture()) return;
  if (host::Input::GetMouseButtonDown(0) && !KVL::PublicFunction::IsPointerOverGameObject())
    Press();
}

// Three cases in order: a followed unit sets the rig directly, an idle or flying camera is left
// alone, and otherwise the rig travels to mFlyVector3 by a way that depends on the distance.
void WarMapScene::Follow(bool& endFrame) {
  auto rig = Rig();
  if (!rig) return;
  if (!host::Object::IsNull(LookNPC)) {
    const Vector3 p = LookNPC->GetTransform()->GetPosition();
    rig->SetPosition(p);
    mFlyVector3 = p;
    return;
  }
  // mFlyMove is the request and IsMoveIng the flight in progress; a new step needs the first
  // without the second.
  if (!mFlyMove || IsMoveIng) return;
  const Vector3 at = rig->GetPosition();
  const float d = Vector3::Distance(mFlyVector3, at);
  if (d > 1000) {
    rig->SetPosition(Clamp(mFlyVector3));
  } else if (d > 10) {
    GetFromAndTo(at, Clamp(mFlyVector3));
    endFrame = true;
  } else {
    const float s = d > 5 ? 0.2f : 0.1f;
    const float dt = host::Time::DeltaTime();
    // Only x and z are smoothed. The speeds live in members so that each frame goes on from the
    // last one.
    const float x = host::Mathf::SmoothDamp(at.x, mFlyVector3.x, xVelocity, s, dt);
    const float z = host::Mathf::SmoothDamp(at.z, mFlyVector3.z, yVelocity, s, dt);
    rig->SetPosition(Clamp({x, 0, z}));
  }
}

// Positions are measured from the parent's top left corner: x runs from 0 to the width and y from
// 0 down to minus the height. While the button is not being released the frame is held inside; on
// release its place becomes a fly target.
void WarMapScene::MinimapFrame(bool released) {
  host::Vector2 p = MapUITran->GetAnchoredPosition();
  const host::Vector2 size = MapUITran->GetSizeDelta();
  host::Transform* parentT = MapUITran->ParentPtr();
  auto* parent = dynamic_cast<host::RectTransform*>(parentT);
  // Without a rectangle as parent the size is 0 by 0, so the release test below cannot pass and no
  // target is set.
  const host::Rect pr = parent ? parent->GetRect() : host::Rect{};
  const host::Vector2 r{pr.width, pr.height};
  if (released) {
    // Slightly more than half the size, so a frame pushed against the edge is refused. For a frame
    // 100 wide in a parent 400 wide, clamping stops at 50, but a release needs x between 51 and
    // 349.
    const host::Vector2 h = size * 0.51f;
    if (h.x < p.x && p.x < r.x - h.x && h.y - r.y < p.y && p.y < -h.y && MapUIMovIndex != 0) {
      mFlyMove = true;
      // Turns minimap units into world units. With MapUIMovIndex at 2, (200, -100) becomes x 100,
      // z -50. The test above has ruled out a division by zero.
      mFlyVector3 = {p.x / MapUIMovIndex, 0, p.y / MapUIMovIndex};
    }
    // Sent on any release, whether or not a target was accepted.
    BridgeReport("UI.WarMapMiniWnd", "MapMoveOver");
    return;
  }
  const host::Vector2 h = size * 0.5f;
  bool fixed = false;
  // For a frame 100 wide in a parent 400 wide, x 20 becomes 50 and x 390 becomes 350. Standing
  // exactly on the limit also counts as fixed.
  if (p.x <= h.x) {
    p.x = h.x, fixed = true;
  } else if (p.x >= r.x - h.x) {
    p.x = r.x - h.x, fixed = true;
  }
  // The same limits with the sign turned: at a parent height of 300 and a frame height of 100, y
  // -10 becomes -50 and y -290 becomes -250.
  if (p.y >= -h.y) {
    p.y = -h.y, fixed = true;
  } else if (p.y <= h.y - r.y) {
    p.y = h.y - r.y, fixed = true;
  }
  if (fixed) MapUITran->SetAnchoredPosition(p);
  auto go = MapUITran->GetGameObject();
  // The frame is hidden while it is at a limit and shown while it is inside. SetActive is called
  // only when the state has to change.
  if (go->ActiveSelf() == fixed) go->SetActive(!fixed);
}

void WarMapScene::Press() {
  BridgeReport("UI.WarMapWnd", "StartMove");
  ReMoveLookNPCObj();
  mFlyMove = false;
  // mMouseDown marks a press under way; mMouseDownTrue means it can still end as a click.
  mMouseDownTrue = mMouseDown = true;
  auto rig = Rig();
  mMouseDownPosition = rig ? rig->GetPosition() : Vector3{};
  mMouseDownPositionMore = PointerOn2DMap();
}

void WarMapScene::Drag() {
  if (ZoomGesture()) {
    // Must be cleared before Release, which would otherwise treat the start of a zoom as a click
    // on the terrain.
    mMouseDownTrue = false;
    Release();
    return;
  }
  if (!mMouseDown) return;
  auto rig = Rig();
  if (!rig) return;
  // Travel of up to 0.15 still counts as a click, which allows for a slightly unsteady finger.
  if (Vector3::Distance(rig->GetPosition(), mMouseDownPosition) > 0.15f) mMouseDownTrue = false;
  // Start minus present, so with positive speeds the rig moves against the pointer and the map
  // seems to stick to it.
  const Vector3 d = mMouseDownPositionMore - PointerOn2DMap();
  const float f = ScenesCamera->fieldOfView / 70;
  rig->SetPosition(
      Clamp(mMouseDownPosition + Vector3{d.x * MouseSpeedX * f, 0, d.y * MouseSpeedY * f}));
}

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
  // Applies to drags only; a click keeps the stored speeds.
  if (!click && (host::Input::GetAxis("Mouse X") != 0 || host::Input::GetAxis("Mouse Y") != 0))
    xVelocity = yVelocity = 0;
  mMouseDownTrue = false;
}

// The hit point is sent as world x and z with no change of sign, unlike SetLookNPC, which sends
// minus z.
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

// Flies in two short legs with a hidden jump between them. For a distance of 100 the rig glides
// from 0 to 10, jumps to 90 and glides to 100, so the time is the same for any distance.
void WarMapScene::GetFromAndTo(Vector3 from, Vector3 to) {
  auto rig = Rig();
  if (!rig) return;
  const Vector3 u = to - from;
  const float l = u.Magnitude();
  // The cloud offsets divide by the length: equal points are a plain placement.
  if (!(l > 0) || !std::isfinite(l)) {
    if (std::isfinite(to.x) && std::isfinite(to.z)) rig->SetPosition(to);
    mFlyMove = false;
    return;
  }
  // Keeps Follow away from the rig until the last tween has finished.
  IsMoveIng = true;
  const Vector3 a = from + u * (10 / l);
  const Vector3 b = from + u * (1 - 10 / l);
  const Vector3 cloudToEnd = from + u * (1 - 30 / l);
  // The clouds move against the rig. Over a distance of 100 the first goes from 30 back to 10,
  // where the rig is heading, and the second later goes from 90 back to 70.
  if (!host::Object::IsNull(CloudFrom)) CloudFrom->SetPosition(from + u * (30 / l));
  if (!host::Object::IsNull(CloudTo)) CloudTo->SetPosition(b);
  Show(CloudFrom, true);
  Show(CloudTo, true);
  if (!host::Object::IsNull(CloudFrom))
    host::DOMove(CloudFrom, a, 0.4f)->SetEase(host::Ease::InQuint).SetUpdate(true);
  std::weak_ptr<WarMapScene> self = SharedAs<WarMapScene>();
  host::DOMove(rig, a, 0.4f)
      ->SetEase(host::Ease::InQuint)
      .OnComplete([self, rig, to, b, cloudToEnd] {
        auto me = self.lock();
        if (host::Object::IsNull(me) || host::Object::IsNull(rig)) return;
        if (!host::Object::IsNull(me->CloudTo))
          host::DOMove(me->CloudTo, cloudToEnd, 0.2f)->SetEase(host::Ease::InQuint);
        // The long jump happens here, between the two legs, while the clouds are showing.
        rig->SetPosition(b);
        host::DOMove(rig, to, 0.4f)
            ->SetEase(host::Ease::OutQuint)
            .SetUpdate(true)
            .OnComplete([self] {
              auto me = self.lock();
              if (host::Object::IsNull(me)) return;
              Show(me->CloudFrom, false);
              Show(me->CloudTo, false);
              // Clearing both flags ends the flight: Follow may act again but has no request left
              // to act on.
              me->IsMoveIng = false;
              BridgeReport("UI.WarMapMiniWnd", "MapMoveOver");
              me->mFlyMove = false;
            });
      });
}

// Both vectors are unused; the path is read from the two objects at the moment of the call.
void WarMapScene::SetTweener(const ObjPtr& moveobj, const ObjPtr& toobj, Vector3, Vector3,
                             float time, const std::string& callback) {
  if (host::Object::IsNull(moveobj) || host::Object::IsNull(toobj)) return;
  auto t = moveobj->GetTransform();
  t->LookAt(toobj->GetTransform()->GetPosition());
  // Raised before the old tween is killed, so even a completion run by that kill would carry an
  // outdated number and stay silent.
  const int32_t number = ++objindexUp[moveobj];
  host::TweenManager::Instance().Kill(t.get());
  std::weak_ptr<WarMapScene> self = SharedAs<WarMapScene>();
  std::weak_ptr<host::GameObject> mover = moveobj;
  host::DOMove(t, toobj->GetTransform()->GetPosition(), time)
      ->SetEase(host::Ease::Linear)
      .OnComplete([self, mover, number, callback] {
        auto me = self.lock();
        auto obj = mover.lock();
        if (host::Object::IsNull(me) || callback.empty() || host::Object::IsNull(obj)) return;
        auto it = me->objindexUp.find(obj);
        // Only the latest move gets past this. Its entry is then erased, so the object's next move
        // counts from 1 again.
        if (it == me->objindexUp.end() || it->second != number) return;
        me->objindexUp.erase(it);
        BridgeReport("UI.WarMapWnd", callback, AsArg(obj));
      });
}
