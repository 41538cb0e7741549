// Overview map input: wheel and pinch zoom, taps under the pointer, camera jumps and moves.
#include "host/input/Input.h"
#include "host/input/TouchInput.h"
#include "host/system/Log.h"
#include "host/tween/TransformTweens.h"
#include "host/ui/RectTransformUtility.h"
#include "host/ui/ScrollRect.h"
#include "maps/WorldMapMainScene.h"
#include "maps/hex/WorldBigMapUI.h"
#include "maps/world/WorldMapNPC.h"
#include "script/LuaComponent.h"
#include "util/Map2DCamera.h"

using host::Vector2;
using host::Vector3;

namespace {

// Turns wheel, pinch and taps into zoom steps, marker moves and script calls. Update refreshes the
// army markers, then lets a self-running zoom go first, and reads the wheel or the fingers only
// when none is active. Taps place the "Go" marker under the pointer and read its picture position
// back as a scene point. The camera jump and the path request take picture positions and convert
// them the same way.
std::shared_ptr<WorldMapMainScene> LiveScene() {
  auto s = WorldMapMainScene::pBuildPackage.lock();
  return host::Object::IsNull(s) ? nullptr : s;
}

host::Transform* Rig(const std::shared_ptr<WorldMapMainScene>& s) {
  return s && s->ScenesCamera ? s->ScenesCamera->TransformPtr()->ParentPtr() : nullptr;
}

}  // namespace

// Sets the marker in world space, so callers can then read its anchored position as a picture
// position. On failure the marker stays where it was.
bool WorldBigMapUI::GoUnderPointer() {
  if (!mObjGo || !Map2DCamera::canvas) return false;
  auto canvasRect = Map2DCamera::canvas->GetGameObject()->GetComponent<host::RectTransform>();
  const Vector3 mouse = host::Input::mousePosition();
  Vector3 world;
  if (!host::RectTransformUtility::ScreenPointToWorldPointInRectangle(
          canvasRect, {mouse.x, mouse.y}, Map2DCamera::Cam, world))
    return false;
  mObjGo->SetPosition(world);
  return true;
}

void WorldBigMapUI::WantDoBtnOnWorldMap() {
  if (!GoUnderPointer()) return;
  const Vector3 p = GetPositionFormMap(mObjGo->GetAnchoredPosition());
  // The scripts get z with its sign flipped: a tap on picture position (0, 0) is scene (400, -200)
  // and arrives as 400, 200.
  HostQuarnFramework::Runtime::LuaComponent::CallMethod("UIBigMapWnd", "WantDoBtnOnWorldMap",
                                                        {p.x, -p.z});
}

void WorldBigMapUI::WantDoBtnOnCity(int32_t city) {
  if (!GoUnderPointer()) return;
  const Vector3 p = GetPositionFormMap(mObjGo->GetAnchoredPosition());
  HostQuarnFramework::Runtime::LuaComponent::CallMethod("UIBigMapWnd", "WantDoBtnOnCity",
                                                        {city, p.x, -p.z});
}

// With bol false the marker goes under the pointer and x and z are ignored; with true they are a
// scene point, z not flipped. A running camera flight is closed in both cases.
void WorldBigMapUI::DoBtnOnWorldMap(bool bol, float x, float z) {
  auto scene = LiveScene();
  if (!scene) return;
  scene->CloseFlyMove();
  if (!bol) {
    GoUnderPointer();
  } else if (mObjGo) {
    mObjGo->SetAnchoredPosition(GetPositionFormUI(x, z));
  }
}

// Takes a picture position in x and y; its z is ignored. The flight target and the camera's parent
// get the same point.
void WorldBigMapUI::SetmFlyVector3(Vector3 vec) {
  auto scene = LiveScene();
  if (!scene) return;
  const Vector3 p = GetPositionFormMap({vec.x, vec.y});
  scene->CamChoose = 0;
  scene->mFlyVector3 = p;
  if (host::Transform* rig = Rig(scene)) rig->SetPosition(p);
}

// A missing army is logged, while an army without a WorldMapNPC is passed over silently.
void WorldBigMapUI::SetPathfinding(Vector3 mObjGoVec) {
  auto scene = LiveScene();
  if (!scene) return;
  auto army = scene->PlayerList.find(WorldMapMainScene::NowChoose);
  if (army == scene->PlayerList.end() || host::Object::IsNull(army->second)) {
    host::Log::Error("WorldBigMapUI.SetPathfinding: no selected army " +
                     std::to_string(WorldMapMainScene::NowChoose));
    return;
  }
  if (auto npc = army->second->GetComponent<WorldMapNPC>())
    npc->StartPathfinding(GetPositionFormMap({mObjGoVec.x, mObjGoVec.y}));
}

void WorldBigMapUI::DOMove(const std::shared_ptr<host::Transform>& obj,
                           const std::shared_ptr<host::Transform>& to, float time,
                           const std::string& Callback) {
  if (host::Object::IsNull(obj) || host::Object::IsNull(to)) return;
  // The target is read once here, so moving it later does not bend the tween.
  auto t = host::DOMove(obj, to->GetPosition(), time);
  t->SetEase(host::Ease::Linear);
  if (!Callback.empty())
    t->OnComplete([Callback] {
      HostQuarnFramework::Runtime::LuaComponent::CallMethod("UIBigMapWnd", Callback);
    });
}

void WorldBigMapUI::Update() {
  // Stays idle until InitOpen has found these parts.
  if (host::Object::IsNull(mObjGo) || host::Object::IsNull(Move) ||
      host::Object::IsNull(mRectContent))
    return;
  UpDatamSelfTransformList();
  // While a zoom runs by itself the wheel and the fingers are not read, so input cannot reverse it
  // inside the fade.
  if (AtMoveIndex == 2) {
    SetCamPos(true);
  } else if (AtMoveIndex == 1) {
    SetCamPos(false);
  } else if (host::Input::IsDesktop()) {
    const float wheel = host::Input::GetAxis("Mouse ScrollWheel");
    if (wheel > 0)
      SetCamPos(true);
    else if (wheel < 0)
      SetCamPos(false);
    else
      UpdataRect();
  } else {
    // Without a zoom step the position still has to be clamped, since dragging can carry the
    // content past its bounds.
    PinchOrRange();
  }
}

void WorldBigMapUI::PinchOrRange() {
  // One finger drags the view; two belong to the pinch.
  if (mScrollView)
    if (auto sr = mScrollView->GetGameObject()->GetComponent<host::ScrollRect>())
      sr->SetEnabled(host::TouchInput::touchCount() < 2);
  if (host::TouchInput::touchCount() >= 2) {
    const host::Touch t0 = host::TouchInput::GetTouch(0), t1 = host::TouchInput::GetTouch(1);
    if (t0.phase == host::TouchPhase::Moved || t1.phase == host::TouchPhase::Moved) {
      // Compares with the stored positions before they are overwritten below; the other order
      // would always find an equal distance.
      SetCamPos(IsEnlarge(oldPosition1, oldPosition2, t0.position, t1.position));
      oldPosition1 = t0.position;
      oldPosition2 = t1.position;
      return;
    }
  }
  UpdataRect();
}
